/*
 * Checks how attributedText turns a platform attributed string into a declarative Text, run by
 * run. Each test builds an NSAttributedString, converts it and passes the result through
 * shownRuns, so indexes count only the runs with characters. The tests cover plain text, two
 * differently styled runs, underline and strikethrough, and attributes that must leave no mark.
 * The run count is asserted before runs are indexed, because runs[0] on an empty vector would be
 * undefined behaviour.
 */
#include "VellomarMobile/Configuration/AttributedText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Key = NSAttributedString::Key;

// The runs that show characters (the result starts from an empty text).
std::vector<Text::Run> shownRuns(const Text& text) {
  std::vector<Text::Run> runs;
  for (const Text::Run& run : text.runs()) {
    // Without this filter a leading empty run would shift the indexes, and "plain text" would no
    // longer be runs[0].
    if (!run.string.empty()) runs.push_back(run);
  }
  return runs;
}

TEST(AttributedTextTests, EmptyAndPlainTexts) {
  EXPECT_EQ(attributedText(NSAttributedString()).string(), "");
  EXPECT_TRUE(shownRuns(attributedText(NSAttributedString())).empty());

  const auto runs = shownRuns(attributedText(NSAttributedString("plain text")));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].string, "plain text");
  // Unset is not the same as zero: a baselineOffset holding 0 would count as set and fail here.
  EXPECT_FALSE(runs[0].font || runs[0].color || runs[0].kerning || runs[0].baselineOffset);
  EXPECT_FALSE(runs[0].underline || runs[0].strikethrough);
}

TEST(AttributedTextTests, EachAttributeRunBecomesAStyledRunInOrder) {
  // A mandatory field title: the title, then a small raised red star.
  const UIFont titleFont = UIFont::systemFont(14);
  const UIFont starFont = UIFont::systemFont(9);
  NSMutableAttributedString title(
      "Name",
      {{Key::font, titleFont}, {Key::foregroundColor, UIColor::gray()}, {Key::kern, CGFloat(1.5)}});
  title.append(NSAttributedString("*", {{Key::font, starFont},
                                        {Key::foregroundColor, UIColor::red()},
                                        {Key::baselineOffset, CGFloat(3)}}));

  // The two parts carry different attributes, so they must stay separate: characters 0 to 3 form
  // the first run and character 4 the second.
  const Text text = attributedText(title);
  EXPECT_EQ(text.string(), "Name*");
  const auto runs = shownRuns(text);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].string, "Name");
  EXPECT_EQ(runs[0].font, Font(titleFont));
  EXPECT_EQ(runs[0].color, Color(UIColor::gray()));
  EXPECT_EQ(runs[0].kerning, 1.5);
  // The star's offset of 3 must not leak back into the title's run.
  EXPECT_EQ(runs[0].baselineOffset, std::nullopt);
  EXPECT_EQ(runs[1].string, "*");
  EXPECT_EQ(runs[1].font, Font(starFont));
  EXPECT_EQ(runs[1].color, Color(UIColor::red()));
  EXPECT_EQ(runs[1].baselineOffset, 3);
}

TEST(AttributedTextTests, LinesAreSingleAndOnlyWhenTheStyleIsSet) {
  struct Case {
    NSAttributedString::Attributes attributes;
    bool underline;
    std::optional<Color> underlineColor;
    bool strikethrough;
    std::optional<Color> strikethroughColor;
  };
  // A style stored as none still puts the key in the dictionary, so the first case shows that the
  // key's presence alone draws no line.
  const int none = NSUnderlineStyle::none().rawValue;
  for (const Case& c : {
           Case{{{Key::underlineStyle, none}, {Key::strikethroughStyle, none}},
                false,
                {},
                false,
                {}},
           Case{{{Key::underlineStyle, NSUnderlineStyle::double_().rawValue}}, true, {}, false, {}},
           Case{{{Key::underlineStyle, NSUnderlineStyle::thick().rawValue},
                 {Key::underlineColor, UIColor::blue()}},
                true,
                Color(UIColor::blue()),
                false,
                {}},
           Case{{{Key::strikethroughStyle, NSUnderlineStyle::single().rawValue},
                 {Key::strikethroughColor, UIColor::red()}},
                false,
                {},
                true,
                Color(UIColor::red())},
           // A line colour of another type leaves the line in the text's colour.
           Case{{{Key::strikethroughStyle, 1}, {Key::strikethroughColor, CGFloat(1)}},
                false,
                {},
                true,
                {}},
       }) {
    // One character with one set of attributes gives exactly one run. A failed ASSERT ends the
    // whole test, so later cases are then not tried.
    const auto runs = shownRuns(attributedText(NSAttributedString("x", c.attributes)));
    ASSERT_EQ(runs.size(), 1u);
    // The result is a plain yes or no: double and thick both come out as true, just as single
    // does, and the pattern is lost.
    EXPECT_EQ(runs[0].underline, c.underline);
    EXPECT_EQ(runs[0].underlineColor, c.underlineColor);
    EXPECT_EQ(runs[0].strikethrough, c.strikethrough);
    EXPECT_EQ(runs[0].strikethroughColor, c.strikethroughColor);
  }
}

// Two kinds of attribute are mixed here: keys with no counterpart checked in the result, and known
// keys whose value has the wrong type, such as a colour stored under the font key.
TEST(AttributedTextTests, OtherAttributesAndMistypedValuesAreIgnored) {
  NSParagraphStyle centred;
  centred.alignment = NSTextAlignment::center;
  const NSAttributedString text("link", {{Key::paragraphStyle, centred},
                                         {Key::link, std::string("https://example.com")},
                                         {Key::backgroundColor, UIColor::green()},
                                         {Key::foregroundColor, CGFloat(1)},
                                         {Key::font, UIColor::red()},
                                         {Key::kern, std::string("wide")}});
  const auto runs = shownRuns(attributedText(text));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].string, "link");
  // A mistyped value leaves its field unset instead of putting a default there, and does not stop
  // the text from being converted.
  EXPECT_FALSE(runs[0].color || runs[0].font || runs[0].kerning);
}

}  // namespace
