/*
 * Pins down the text helpers with tables of inputs and expected results: form encoding, meeting
 * and map links, link and video id extraction, truncation, defaults and small edits. The table
 * loops print the input on failure, which identifies the failing row. Much of the value lies in
 * the edge rows, such as empty text, invalid bytes and unusual letter case.
 */
#include <gtest/gtest.h>

#include "VellomarMobile/Foundation/StringHelpers.h"

namespace {

TEST(StringHelpersTest, PercentEncodesFormValues) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  // Non-ASCII letters such as "ü" pass through unencoded, as do "-", ".", "_" and "*", whereas "~"
  // becomes "%7E" and a space becomes "%20", not "+".
  const Case cases[] = {
      {"", ""},         {"über", "über"},
      {"a b", "a%20b"}, {"+&=@/~", "%2B%26%3D%40%2F%7E"},
      {"-._*", "-._*"}, {"ada+test@example.com", "ada%2Btest%40example.com"},
      {"\xFF", ""},  // not text: nothing to encode
  };
  for (const Case& c : cases) EXPECT_EQ(String::percentEncoded(c.text), c.encoded) << c.text;
}

TEST(StringHelpersTest, TurnsALocationIntoAMeetingLinkOrAMapsQuery) {
  struct Case {
    const char* location;
    std::string direction;
  };
  const std::string maps(String::mapsAddress);
  // Recognised meeting links end up with an https scheme, added or upgraded where needed. Other
  // text is percent-encoded and appended to the maps address, so an empty location leaves that
  // address alone.
  const Case cases[] = {
      {"http://zoom.us/j/123", "https://zoom.us/j/123"},
      {"https://teams.microsoft.com/l/meetup", "https://teams.microsoft.com/l/meetup"},
      {"zoom.us/j/123", "https://zoom.us/j/123"},
      {"HTTP://zoom.us/j/1", "https://HTTP://zoom.us/j/1"},  // a capitalised scheme is not one
      {"1 Main St, Sydney", maps + "1%20Main%20St%2C%20Sydney"},
      {"", maps},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(String::locationDirection(c.location), c.direction) << c.location;
  }
  // The slash, spaces and ampersand in this address must not stop the result from parsing as a
  // URL.
  EXPECT_TRUE(URL::fromString(String::addressDirection("Level 3/12 Smith & Co")).has_value());
}

TEST(StringHelpersTest, FindsTheLastLinkAndTheVideoId) {
  // With two links in the text, the later one wins.
  EXPECT_EQ(String::link("first https://a.example/1 then https://b.example/2")->absoluteString(),
            "https://b.example/2");
  EXPECT_EQ(String::link("profile: www.example.com/ada")->absoluteString(),
            "http://www.example.com/ada");
  EXPECT_FALSE(String::link("no link at all").has_value());

  struct Case {
    const char* text;
    std::optional<std::string> id;
  };
  // The id ends before "&", and "EMBED" matches in capitals while the id "Caps" keeps its own
  // case.
  const Case cases[] = {
      {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=x", "dQw4w9WgXcQ"},
      {"https://youtu.be/abc_DEF-12", "abc_DEF-12"},
      {"https://www.youtube.com/embed/xyz", "xyz"},
      {"https://youtube.com/shorts/s1", "s1"},
      {"https://www.youtube.com/EMBED/Caps", "Caps"},
      {"https://example.com/video", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(String::youtubeID(c.text), c.id) << c.text;
}

TEST(StringHelpersTest, TruncatesTitlesByCharacters) {
  std::string exact(500, 'a');
  EXPECT_EQ(String::truncated(exact), exact);
  // The limit is 500 characters: a 501st is cut off, and exactly 500 stay as they are.
  EXPECT_EQ(String::truncated(exact + "b"), exact);
  std::string accents;
  // An "e" with a combining accent is one character but three bytes in UTF-8, so 500 of them take
  // 1500 bytes. Counting bytes or code points would cut too early.
  for (int i = 0; i < 501; ++i) accents += "e\u0301";
  EXPECT_EQ(String::truncated(accents), accents.substr(0, 500 * 3));
  std::string emoji;
  for (int i = 0; i < 501; ++i) emoji += "\U0001F44D";
  EXPECT_EQ(String::truncated(emoji).size(), 500u * 4);
}

TEST(StringHelpersTest, DefaultsEditsAndEmptiness) {
  EXPECT_EQ(String::withDefault("", "n/a"), "n/a");
  // A single space is not empty, so the default is not used.
  EXPECT_EQ(String::withDefault(" ", "n/a"), " ");
  EXPECT_EQ(Optional::withDefault(std::nullopt, "n/a"), "n/a");
  EXPECT_EQ(Optional::withDefault(std::string(), "n/a"), "n/a");
  EXPECT_EQ(Optional::withDefault(std::string("x"), "n/a"), "x");
  EXPECT_TRUE(Optional::isNilOrEmpty(std::optional<std::vector<int>>()));
  EXPECT_TRUE(Optional::isNilOrEmpty(std::optional<std::vector<int>>(std::vector<int>{})));
  EXPECT_FALSE(Optional::isNilOrEmpty(std::optional<std::vector<int>>(std::vector<int>{1})));
  EXPECT_TRUE(String::isNotEmpty(" "));
  EXPECT_FALSE(String::isNotEmpty(""));

  // The two expected literals join into "+610298765432".
  EXPECT_EQ(String::filter("+61 (02) 9876-5432", {" ", "-", "(", ")"}),
            "+61029876543"
            "2");
  EXPECT_EQ(String::replacingFirstOccurrence("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(String::replacingFirstOccurrence("abc", "x", "y"), "abc");
  EXPECT_EQ(String::quoted("hi"), "\"hi\"");
  EXPECT_EQ(String::preLayout, "DUMMY");
  EXPECT_EQ(d1(12.36), "12.4");
  EXPECT_EQ(d1(2), "2.0");
  // The double nearest to 0.05 lies slightly above it, so one decimal gives -0.1.
  EXPECT_EQ(d1(-0.05), "-0.1");
}

}  // namespace
