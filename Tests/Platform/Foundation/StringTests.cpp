#include <gtest/gtest.h>

#include "Platform/Foundation/NSRange.h"
#include "Platform/Foundation/String.h"

namespace {

TEST(StringTest, CountsAndCutsUserPerceivedCharacters) {
  struct Case {
    const char* text;
    std::size_t count;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"e\u0301", 1},                     // e + combining acute
      {"\U0001F1E6\U0001F1FA", 1},        // a flag: two regional indicators
      {"\U0001F469\u200D\U0001F4BB", 1},  // a zero-width-joined emoji
      {"\U0001F44D\U0001F3FD", 1},        // a thumb with a skin tone
      {"\r\n", 1},
      {"日本語", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(characterCount(c.text), c.count) << c.text;

  EXPECT_EQ(prefixCharacters("he\u0301llo", 2), "he\u0301");
  EXPECT_EQ(prefixCharacters("a\U0001F1E6\U0001F1FAb", 2), "a\U0001F1E6\U0001F1FA");
  EXPECT_EQ(prefixCharacters("short", 10), "short");
  EXPECT_EQ(prefixCharacters("abc", 0), "");
  EXPECT_EQ(suffixCharacters("he\u0301llo", 3), "llo");
  EXPECT_EQ(characters("ae\u0301"), (std::vector<std::string>{"a", "e\u0301"}));
}

TEST(StringTest, MapsCaseWithTheLocalesRules) {
  EXPECT_EQ(uppercased("straße"), "STRASSE");
  EXPECT_EQ(uppercased("istanbul", Locale("tr_TR")), "İSTANBUL");
  EXPECT_EQ(uppercased("istanbul", Locale("en_US")), "ISTANBUL");
  EXPECT_EQ(lowercased("TITLE", Locale("tr_TR")), "tıtle");
  EXPECT_EQ(lowercased("ÉCOLE"), "école");
  EXPECT_EQ(capitalized("hello wORLD", Locale("en_US")), "Hello World");
  EXPECT_TRUE(caseInsensitiveEquals("Straße", "STRASSE"));
  EXPECT_TRUE(localizedCaseInsensitiveContains("Senior Developer", "DEVELOP"));
  EXPECT_FALSE(localizedCaseInsensitiveContains("Senior Developer", "manager"));
}

TEST(StringTest, ComposesCanonicallyEquivalentTexts) {
  const std::string decomposed = "Cafe\u0301";  // "e" and a combining acute accent
  EXPECT_EQ(precomposedStringWithCanonicalMapping(decomposed), "Caf\u00E9");
  EXPECT_EQ(precomposedStringWithCanonicalMapping("plain text"), "plain text");
  EXPECT_TRUE(canonicallyEquals(decomposed, "Caf\u00E9"));
  EXPECT_FALSE(canonicallyEquals("Caf\u00E9", "caf\u00E9"));  // letter case counts
  EXPECT_FALSE(canonicallyEquals("Cafe", "Caf\u00E9"));
}

TEST(StringTest, TrimsCharactersOfASet) {
  auto space = CharacterSet::whitespacesAndNewlines();
  EXPECT_EQ(trimmingCharacters("  \t hello world \n", space), "hello world");
  EXPECT_EQ(trimmingCharacters("\u00A0\u2003text\u3000", space), "text");  // Unicode spaces
  EXPECT_EQ(trimmingCharacters("   ", space), "");
  EXPECT_EQ(trimmingCharacters("", space), "");
  EXPECT_EQ(trimmingCharacters("--a-b--", CharacterSet::charactersIn("-")), "a-b");
}

TEST(StringTest, PercentEncodesOutsideTheAllowedSet) {
  auto lettersAndSafe = CharacterSet::alphanumerics().unioned(CharacterSet::charactersIn("-._*"));
  struct Case {
    const char* text;
    const char* encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"über café", "über%20café"},
      {"a+b&c=d@e/f~g", "a%2Bb%26c%3Dd%40e%2Ff%7Eg"},
      {"-._*", "-._*"},
      {"日本", "日本"},
      {"\U0001F600", "%F0%9F%98%80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(addingPercentEncoding(c.text, lettersAndSafe), c.encoded);
    EXPECT_EQ(removingPercentEncoding(c.encoded), c.text);
  }
  EXPECT_EQ(addingPercentEncoding("mail.example.com", CharacterSet::urlHostAllowed()),
            "mail.example.com");
  EXPECT_EQ(addingPercentEncoding("bad host", CharacterSet::urlHostAllowed()), "bad%20host");
  EXPECT_FALSE(addingPercentEncoding("\xFF", lettersAndSafe).has_value());
  for (const char* bad : {"%", "%4", "%ZZ", "%FF"}) {
    EXPECT_FALSE(removingPercentEncoding(bad).has_value()) << bad;
  }
}

TEST(StringTest, SplitsReplacesAndChecksText) {
  EXPECT_EQ(componentsSeparatedBy("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(componentsSeparatedBy("", ","), (std::vector<std::string>{""}));
  EXPECT_EQ(replacingOccurrences("(02) 9876-5432", " ", ""), "(02)9876-5432");
  EXPECT_EQ(replacingOccurrences("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replacingOccurrences("abc", "", "x"), "abc");
  EXPECT_TRUE(isValidUTF8("grüß"));
  EXPECT_FALSE(isValidUTF8("\xC3"));
  EXPECT_FALSE(isValidUTF8("\xED\xA0\x80"));  // an encoded surrogate
}

TEST(StringTest, FindsMarkupNamesInEitherCase) {
  struct Case {
    std::string_view text, target;
    std::size_t from, expected;
  };
  const Case cases[] = {
      {"<p>x</SCRIPT>", "</script", 0, 4},
      {"</Script></script>", "</script", 1, 9},
      {"</scrip", "</script", 0, std::string_view::npos},
      {"abc", "b", 3, std::string_view::npos},
      {"abc", "b", 4, std::string_view::npos},
      // Only ASCII letters fold: bytes of other characters match as they stand.
      {"\xc3\x89t\xc3\xa9", "\xc3\xa9", 0, 3},
      {"[", "{", 0, std::string_view::npos},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(asciiCaseInsensitiveFind(c.text, c.target, c.from), c.expected) << c.text;
  }
}

TEST(StringWithFormatTest, SubstitutesPlaceholdersSafely) {
  struct Case {
    const char* format;
    std::vector<FormatArgument> arguments;
    const char* text;
  };
  const Case cases[] = {
      {"Good morning, %@", {"Ada"}, "Good morning, Ada"},
      {"%d hours", {1234}, "1234 hours"},
      {"%ld, %lld, %i", {std::int64_t{-5}, std::int64_t{9000000000}, 7}, "-5, 9000000000, 7"},
      {"%2$@ then %1$@", {"first", "second"}, "second then first"},
      {"%1$@ and %1$@", {"again"}, "again and again"},
      {"100%%", {}, "100%"},
      {"%.1f / %.2f / %f", {2.0, 12.345, 0.5}, "2.0 / 12.35 / 0.500000"},
      {"%5d|%-5d|%05d", {42, 42, 42}, "   42|42   |00042"},
      {"%x %X %#x %o", {255, 255, 255, 8}, "ff FF 0xff 10"},
      {"%e %g", {12345.678, 0.0001}, "1.234568e+04 0.0001"},
      {"%+d % d", {5, 5}, "+5  5"},
      {"%s", {"text"}, "text"},
      {"%u", {-1}, "4294967295"},
      // Missing values leave the placeholder as written; extra values are ignored.
      {"%@ and %@", {"one"}, "one and %@"},
      {"%3$@", {"a", "b"}, "%3$@"},
      {"%@", {"a", "b"}, "a"},
      // A value of another kind than its placeholder is converted.
      {"%d items", {"many"}, "many items"},
      {"%@ items", {3}, "3 items"},
      {"%d", {2.9}, "2"},
      // Anything printf would read memory for is plain text here.
      {"%n %p %*d %", {}, "%n %p %*d %"},
      {"50% off %q", {}, "50% off %q"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stringWithFormat(c.format, c.arguments), c.text) << c.format;
  }
  EXPECT_EQ(stringWithFormat("%@: %d", {"count", 3}), "count: 3");
}

TEST(StringWithFormatTest, LongConversionsAreWrittenWhole) {
  // The largest double has 309 integer digits; with 400 fraction digits the
  // text is far longer than any fixed buffer.
  std::string text = stringWithFormat("%.400f", {1.7976931348623157e308});
  ASSERT_EQ(text.size(), 309u + 1 + 400);
  EXPECT_EQ(text.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.substr(309), "." + std::string(400, '0'));
  EXPECT_EQ(stringWithFormat("%.400f", {0.5}), "0.5" + std::string(399, '0'));
  EXPECT_EQ(stringWithFormat("%.999e", {-1.0}), "-1." + std::string(999, '0') + "e+00");
  std::string longest = stringWithFormat("%.999999f", {1e308});
  EXPECT_EQ(longest.size(), 309u + 1 + 999999);
  EXPECT_EQ(longest.find_first_not_of("0123456789."), std::string::npos);
}

TEST(NSRangeTest, ConvertsBetweenUTF16RangesAndUTF8Text) {
  std::string text = "a\U0001F600bé";  // 1 + 2 + 1 + 1 UTF-16 units
  EXPECT_EQ(utf16Count(text), 5);
  EXPECT_EQ(substring(text, NSMakeRange(1, 2)), "\U0001F600");
  EXPECT_EQ(substring(text, NSMakeRange(3, 2)), "bé");
  EXPECT_FALSE(substring(text, NSMakeRange(2, 1)).has_value());  // half a surrogate pair
  EXPECT_FALSE(substring(text, NSMakeRange(4, 5)).has_value());
  EXPECT_EQ(utf16Range(text, 1, 5), NSMakeRange(1, 2));
  EXPECT_EQ(fullRange(text), NSMakeRange(0, 5));
}

}  // namespace
