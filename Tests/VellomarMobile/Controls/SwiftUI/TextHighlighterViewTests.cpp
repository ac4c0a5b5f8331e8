#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "OverlayTesting.h"
#include "Platform/Foundation/NSRange.h"
#include "VellomarMobile/Controls/SwiftUI/TextHighlighterView.h"

namespace {

// The emphasised part of the label showing `text`: the range of the
// characters in the emphasis font (none when there are none).
std::optional<NSRange> emphasis(const UILabel& label, const UIFont& font) {
  std::optional<NSRange> found;
  const std::int64_t length = label.attributedText()->length();
  for (std::int64_t i = 0; i < length; ++i) {
    if (!(overlaytesting::fontAt(label, i) == font)) continue;
    if (!found) found = NSRange{i, 0};
    found->length = i + 1 - found->location;
  }
  return found;
}

TEST(TextHighlighterView, EmphasisesThePhraseOnlyWhenItOccursExactlyOnce) {
  struct Case {
    std::string text;
    std::string highlight;
    // Where the emphasised phrase starts, or none for plain text.
    std::optional<std::int64_t> start;
  };
  const Case cases[] = {
      {"abc", "", std::nullopt},         // no phrase
      {"abc", "b", 1},                   // in the middle
      {"abc", "ab", 0},                  // at the start
      {"abc", "bc", 1},                  // at the end
      {"abc", "abc", 0},                 // the whole text
      {"a-a", "a", std::nullopt},        // twice
      {"abab", "ab", std::nullopt},      // repeated back to back
      {"aaa", "aa", 0},                  // occurrences do not overlap: once
      {"Email", "email", std::nullopt},  // letter case counts
      {"Sent to ann@example.com.", "ann@example.com", 8},
  };
  const UIFont emphasisFont = UIFont::boldSystemFont(20);
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.highlight + "\" in \"" + c.text + "\"");
    HostedScreen screen{
        AnyView(TextHighlighterView(c.text, c.highlight, Font(emphasisFont), Color::red()))
            .font(Font::system(12))
            .foregroundColor(Color::black())};
    const auto shown = overlaytesting::label(screen, c.text);
    ASSERT_TRUE(shown) << DeclarativeTesting::dumpTree(*screen.host);
    const auto emphasised = emphasis(*shown, emphasisFont);
    if (!c.start) {
      EXPECT_FALSE(emphasised);
      EXPECT_EQ(overlaytesting::colorAt(*shown, 0), UIColor::black());
      continue;
    }
    ASSERT_TRUE(emphasised);
    EXPECT_EQ(emphasised->location, *c.start);
    EXPECT_EQ(emphasised->length, utf16Count(c.highlight));
    EXPECT_EQ(overlaytesting::colorAt(*shown, *c.start), Color::red().uiColor());
    // The plain parts take the surrounding font and colour.
    const std::int64_t plain = *c.start == 0 ? utf16Count(c.highlight) : 0;
    if (plain < shown->attributedText()->length()) {
      EXPECT_EQ(overlaytesting::fontAt(*shown, plain), Font::system(12).uiFont());
      EXPECT_EQ(overlaytesting::colorAt(*shown, plain), UIColor::black());
    }
  }
}

TEST(TextHighlighterView, DefaultsToTheTitleFontInTheBrandColourAndShowsEmptyTextPlain) {
  HostedScreen screen{
      VStack({TextHighlighterView("We sent a link to ann@example.com", "ann@example.com"),
              AnyView(TextHighlighterView("", "ann")).accessibilityIdentifier("empty")})};
  const auto shown = overlaytesting::label(screen, "We sent a link to ann@example.com");
  ASSERT_TRUE(shown);
  EXPECT_EQ(overlaytesting::fontAt(*shown, 18), DeclarativeFonts::textTitle().uiFont());
  EXPECT_EQ(overlaytesting::colorAt(*shown, 18), DeclarativeColors::brandPrimary().uiColor());

  const auto empty = DeclarativeTesting::descendant(
      DeclarativeTesting::findIdentifier(*screen.host, "empty"), "Text");
  ASSERT_TRUE(empty);
  EXPECT_EQ(DeclarativeTesting::text(empty), "");
}

}  // namespace
