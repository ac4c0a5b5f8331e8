/*
 * Checks a text component whose modifiers each return a changed copy, and the attributed string
 * made from it. Some tests read the component's own attribute map, others the attributes of the
 * finished string; the two differ for a superscript, which is translated only on conversion. The
 * last test joins several components into one string with a run for each.
 */
#include <gtest/gtest.h>

#include "VellomarMobile/Configuration/StringComponent.h"

namespace {

using Key = NSAttributedString::Key;

// The attributes of the whole text (the test texts have one run).
NSAttributedString::Attributes attributesOf(const NSAttributedString& text) {
  // Index 0 speaks for the whole text only while there is a single run; a joined text has to be
  // asked at an index inside each run.
  return text.attributes(0);
}

TEST(StringComponent, PlainComponentHasNoAttributes) {
  const NSAttributedString text = NSAttributedStringText("Title").attributedString();
  EXPECT_EQ(text.string(), "Title");
  EXPECT_TRUE(attributesOf(text).empty());
}

TEST(StringComponent, AbsentFontOrColourRemovesOnlyThatAttribute) {
  const auto styled = NSAttributedStringText("Title")
                          .withFont(UIFont::systemFont(14))
                          .withTextColor(UIColor::red());
  // Passing no value erases the key instead of storing an empty one, so the map shrinks from two
  // entries to one, and then to none once the font goes too.
  const auto withoutColour = styled.withTextColor(std::nullopt);
  EXPECT_EQ(withoutColour.attributes.count(Key::foregroundColor), 0u);
  EXPECT_EQ(withoutColour.attributes.count(Key::font), 1u);
  EXPECT_EQ(withoutColour.withFont(std::nullopt).attributes.size(), 0u);
  // Modifiers leave the receiver as it was.
  EXPECT_EQ(styled.attributes.size(), 2u);
}

TEST(StringComponent, LineStylesKeepAnEarlierColourWhenGivenNone) {
  const auto underlined = NSAttributedStringText("link")
                              .withUnderline(NSUnderlineStyle::single(), UIColor::blue())
                              .withUnderline(NSUnderlineStyle::thick());
  const auto attributes = attributesOf(underlined.attributedString());
  // The style is stored as its raw integer, so it has to be read as an int. The second call
  // replaced this value but brought no colour, which is why the blue of the first call is still
  // there.
  EXPECT_EQ(*NSAttributedString::get<int>(attributes, Key::underlineStyle),
            NSUnderlineStyle::thick().rawValue);
  EXPECT_EQ(*NSAttributedString::get<UIColor>(attributes, Key::underlineColor), UIColor::blue());

  const auto struck = NSAttributedStringText("old").withStrikethrough(NSUnderlineStyle::single());
  const auto struckAttributes = attributesOf(struck.attributedString());
  EXPECT_EQ(*NSAttributedString::get<int>(struckAttributes, Key::strikethroughStyle), 1);
  // No colour was ever given, so the key is absent and the lookup yields null, not some default
  // colour.
  EXPECT_EQ(NSAttributedString::get<UIColor>(struckAttributes, Key::strikethroughColor), nullptr);
}

TEST(StringComponent, SuperscriptBecomesTheBaselineOffset) {
  const auto star = NSAttributedStringText("*").withSuperscript(3);
  EXPECT_EQ(star.attributes.count(NSAttributedStringText::superscript()), 1u);
  const auto attributes = attributesOf(star.attributedString());
  EXPECT_EQ(*NSAttributedString::get<CGFloat>(attributes, Key::baselineOffset), 3);
  // A single attribute in the result shows that the component's own superscript key is replaced by
  // the baseline offset and does not reach the string beside it.
  EXPECT_EQ(attributes.size(), 1u);
  // The raise wins over a baseline offset set as such.
  const auto both = star.withAttribute(Key::baselineOffset, CGFloat{7});
  EXPECT_EQ(
      *NSAttributedString::get<CGFloat>(attributesOf(both.attributedString()), Key::baselineOffset),
      3);
}

TEST(StringComponent, ParagraphSettingsAccumulateInOneStyle) {
  const auto component = NSAttributedStringText("Task")
                             .withTextAlignment(NSTextAlignment::center)
                             .withLineBreakMode(NSLineBreakMode::byTruncatingTail);
  const auto attributes = attributesOf(component.attributedString());
  const auto* style = NSAttributedString::get<NSParagraphStyle>(attributes, Key::paragraphStyle);
  // Both settings share one paragraph style under one key; a modifier that started from a fresh
  // style would lose the centring set before it.
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->alignment, NSTextAlignment::center);
  EXPECT_EQ(style->lineBreakMode, NSLineBreakMode::byTruncatingTail);
}

TEST(StringComponent, BuilderJoinsComponentsInOrder) {
  const NSAttributedString title = NSAttributedStringBuilder::buildBlock(
      NSAttributedStringText("Name").withTextColor(UIColor::gray()),
      NSAttributedStringText("*").withTextColor(UIColor::red()).withSuperscript(3));
  EXPECT_EQ(title.string(), "Name*");
  NSRange range;
  const auto first = title.attributes(0, &range);
  // "Name*" has two runs: indices 0 to 3 in gray and index 4 in red. The effective range at 0 is
  // therefore 4 long, and the raise of the star must not spread into it.
  EXPECT_EQ(range.length, 4);
  EXPECT_EQ(*NSAttributedString::get<UIColor>(first, Key::foregroundColor), UIColor::gray());
  EXPECT_EQ(NSAttributedString::get<CGFloat>(first, Key::baselineOffset), nullptr);
  const auto star = title.attributes(4);
  EXPECT_EQ(*NSAttributedString::get<UIColor>(star, Key::foregroundColor), UIColor::red());
  EXPECT_EQ(*NSAttributedString::get<CGFloat>(star, Key::baselineOffset), 3);

  EXPECT_EQ(NSAttributedStringBuilder::buildBlock().length(), 0);
}

}  // namespace
