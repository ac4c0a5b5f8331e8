/*
 * Runs the regular expression and link detector classes over fixed texts and compares matches,
 * groups, ranges and URLs. Ranges count UTF-16 units while the texts are UTF-8, so substring()
 * turns a range back into text. Patterns that do not compile throw on construction, and text
 * without a match gives an empty result.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSRegularExpression.h"

namespace {

// The look-behinds differ in length, from "v/" to "watch/", and the possessive ++ takes all the
// word characters and hyphens without giving any back. So the id ends at the & before "t=42".
TEST(NSRegularExpressionTest, SupportsVariableLookBehindAndPossessiveQuantifiers) {
  auto expression = std::make_shared<NSRegularExpression>(
      R"(((?<=(v|V)/)|(?<=be/)|(?<=watch/)|(?<=(\?|\&)v=)|(?<=embed/)|(?<=shorts/))([\w-]++))",
      NSRegularExpression::Options::caseInsensitive);
  struct Case {
    const char* text;
    std::optional<std::string> id;
  };
  const Case cases[] = {
      {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=42", "dQw4w9WgXcQ"},
      {"https://youtu.be/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
      {"https://www.youtube.com/embed/abc-123_x", "abc-123_x"},
      {"https://www.youtube.com/SHORTS/Zz9", "Zz9"},
      {"https://example.com/page", std::nullopt},
  };
  for (const Case& c : cases) {
    auto match = expression->firstMatch(c.text);
    std::optional<std::string> id;
    if (match) id = substring(c.text, match->range());
    EXPECT_EQ(id, c.id) << c.text;
  }
  // The four groups are the alternation, (v|V), the ? or & and the id; the look-behinds themselves
  // do not count.
  EXPECT_EQ(expression->numberOfCaptureGroups(), 4u);
}

TEST(NSRegularExpressionTest, ReportsGroupsAndReplaces) {
  NSRegularExpression expression(R"((\d+)-(\d+)?)");
  auto matches = expression.matches("10-20 and 30-");
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches[0].rangeAt(1), NSMakeRange(0, 2));
  // In "30-" the optional second group takes no part, which is reported as notFound and not as an
  // empty range.
  EXPECT_EQ(matches[1].rangeAt(2).location, NSRange::notFound);
  EXPECT_EQ(expression.numberOfMatches("none"), 0u);
  EXPECT_EQ(expression.stringByReplacingMatches("10-20 and 30-", "[$1]"), "[10] and [30]");
  // Ranges count UTF-16 units.
  auto emoji = NSRegularExpression("x").firstMatch("\U0001F600x");
  // The emoji is a surrogate pair of two units, so x starts at 2.
  EXPECT_EQ(emoji->range(), NSMakeRange(2, 1));
  // A range limits the search.
  EXPECT_EQ(expression.matches("10-20 and 30-", NSMakeRange(5, 8)).size(), 1u);
  EXPECT_EQ(NSRegularExpression::escapedPattern("a.b*c"), "a\\.b\\*c");
}

TEST(NSRegularExpressionTest, ABadPatternThrows) {
  EXPECT_THROW(NSRegularExpression("(unclosed"), RegularExpressionError);
  EXPECT_THROW(std::make_shared<NSRegularExpression>("[z-a]"), RegularExpressionError);
}

TEST(NSDataDetectorTest, FindsEveryLink) {
  NSDataDetector detector(NSTextCheckingResult::CheckingType::link);
  struct Case {
    const char* text;
    std::vector<std::string> urls;
  };
  const Case cases[] = {
      {"no links here", {}},
      {"see https://a.example/x and http://b.example/y?q=1.",
       {"https://a.example/x", "http://b.example/y?q=1"}},
      {"Visit www.vellomar.com today", {"http://www.vellomar.com"}},
      {"(https://en.wikipedia.org/wiki/Foo_(bar))", {"https://en.wikipedia.org/wiki/Foo_(bar)"}},
      {"HTTPS://EXAMPLE.COM/Path!", {"HTTPS://EXAMPLE.COM/Path"}},
      {"https://münchen.example/straße", {"https://m%C3%BCnchen.example/stra%C3%9Fe"}},
      {"email me: someone@www.example.com", {}},
      {"just www. and https:// alone", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> urls;
    for (const auto& match : detector.matches(c.text)) {
      EXPECT_EQ(match.resultType, NSTextCheckingResult::CheckingType::link);
      urls.push_back(match.url->absoluteString());
    }
    EXPECT_EQ(urls, c.urls);
  }
  auto first = detector.firstMatch("go to https://a.example now");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(substring("go to https://a.example now", first->range()), "https://a.example");
  EXPECT_THROW((void)NSDataDetector(NSTextCheckingResult::CheckingType::regularExpression),
               RegularExpressionError);
}

TEST(NSDataDetectorTest, LongTextsTakeLinearTime) {
  // Closing brackets after a link are trimmed one by one; counting the
  // brackets afresh for each would take minutes.
  NSDataDetector detector(NSTextCheckingResult::CheckingType::link);
  const std::string tail(400000, ')');
  // With "(x)" the link holds a balanced pair that must outlast the trimming of the 400000
  // brackets behind it.
  for (const std::string& opening : {std::string(), std::string("(x)")}) {
    const std::string text = "see https://a.example/" + opening + tail + " and more";
    const auto matches = detector.matches(text);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].url->absoluteString(), "https://a.example/" + opening);
  }
  // Many links: each is found from where the one before ended.
  std::string many;
  for (int link = 0; link < 100000; ++link)
    many += "www.a" + std::to_string(link % 10) + ".example ";
  const auto links = detector.matches("é " + many);
  ASSERT_EQ(links.size(), 100000u);
  EXPECT_EQ(links.back().url->absoluteString(), "http://www.a9.example");
  // The opening "é " is two units though three bytes, and each link takes 14 units plus a blank.
  // The last one, with 99999 before it, therefore starts at 2 + 99999 * 15.
  EXPECT_EQ(links.back().range(), (NSRange{2 + 99999 * 15, 14}));
  // A bracket the link opened stays; the one after it goes.
  const auto kept = detector.matches("(https://a.example/(b)))] ok");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].url->absoluteString(), "https://a.example/(b)");
}

}  // namespace
