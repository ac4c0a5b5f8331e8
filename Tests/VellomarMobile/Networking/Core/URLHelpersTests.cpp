/*
 * Exercises the URL helpers: adding escaped query parameters, looking for a path component, and
 * handing URLs to the system opener. Adding parameters also prints the resulting URL, with its
 * query values masked, so those tests capture stdout. Opening goes through a shared, replaceable
 * opener; the fixture swaps in a recorder and puts the earlier one back afterwards. Texts from
 * records pass a stricter filter than direct calls to open, which the table at the end spells out.
 */
#include "VellomarMobile/Networking/URLHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

URL url(const char* text) {
  return *URL::fromString(text);
}

TEST(AppendingParameters, KeepsTheQueryAndAddsEscapedValues) {
  struct Row {
    const char* base;
    std::optional<HttpParameters> parameters;
    const char* expected;
  };
  // New parameters go behind the existing query and never replace one, so x=1 plus x=2 gives both.
  // The query that was there is written anew as well, which turns a bare "flag" into "flag=".
  // Absent and empty parameters alike leave a lone "?" at the end.
  const Row rows[] = {
      {"https://h/p", HttpParameters{{"a", "1"}}, "https://h/p?a=1"},
      {"https://h/p", HttpParameters{{"a", "1"}, {"b", "2"}}, "https://h/p?a=1&b=2"},
      {"https://h/p?x=1", HttpParameters{{"y", "2"}}, "https://h/p?x=1&y=2"},
      {"https://h/p?flag", HttpParameters{{"y", "2"}}, "https://h/p?flag=&y=2"},
      {"https://h/p?x=1", HttpParameters{{"x", "2"}}, "https://h/p?x=1&x=2"},
      {"https://h/p", HttpParameters{{"v", "a&b=c/d:e f"}}, "https://h/p?v=a%26b%3Dc%2Fd%3Ae%20f"},
      {"https://h/p", HttpParameters{{"hint", "ann+1@mail.example"}},
       "https://h/p?hint=ann%2B1%40mail.example"},
      // Letters outside ASCII stay letters to the encoder; the query takes
      // them as UTF-8 escapes.
      {"https://h/p", HttpParameters{{"name", "Zoë"}}, "https://h/p?name=Zo%C3%AB"},
      {"https://h/p", std::nullopt, "https://h/p?"},
      {"https://h/p", HttpParameters{}, "https://h/p?"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    testing::internal::CaptureStdout();
    EXPECT_EQ(appendingParameters(url(row.base), row.parameters).absoluteString(), row.expected);
    std::string printed = testing::internal::GetCapturedStdout();
    // rfind with position 0 can match at the very start alone, so this is a prefix test.
    EXPECT_EQ(printed.rfind("URL: ", 0), 0u);
    // A single newline means that exactly one line was printed for each call.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
  }
}

TEST(AppendingParameters, PrintsTheURLWithoutItsQueryValues) {
  testing::internal::CaptureStdout();
  appendingParameters(url("https://h/connect/passwordless"),
                      HttpParameters{{"login_hint", "ann@mail.example"}, {"state", "7"}});
  // Names stay readable while each value turns into ***, whatever its length.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "URL: https://h/connect/passwordless?login_hint=***&state=***\n");
}

TEST(PathComponents, MatchWholeComponentsOnly) {
  EXPECT_TRUE(hasPathComponent(url("https://h/v1/documents/1/cv.pdf"), "v1"));
  EXPECT_TRUE(hasPathComponent(url("https://h/files/v2"), "v2"));
  // None of these may match: a longer component, another letter case, a version with a suffix, and
  // "v1" found in the host, the query or the fragment instead of the path.
  for (const char* text : {"https://h/v10/a", "https://h/V2/a", "https://h/v1.1/a",
                           "https://v1.h/a", "https://h/a?v=v1", "https://h/a#v1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(hasPathComponent(url(text), "v1"));
    EXPECT_FALSE(hasPathComponent(url(text), "v2"));
  }
}

class OpenURLTest : public testing::Test {
 protected:
  // The opener is shared by the whole process, so the earlier one is kept and restored in
  // TearDown; otherwise later tests would go on using this recorder. opener_ is already set here,
  // because member initializers run before SetUp.
  void SetUp() override {
    previous_ = sharedURLOpener();
    setSharedURLOpener(opener_);
  }
  void TearDown() override { setSharedURLOpener(previous_); }

  // The set lists the schemes that the recorder treats as having an app to open them.
  std::shared_ptr<RecordingURLOpener> opener_ =
      std::make_shared<RecordingURLOpener>(std::set<std::string>{"tel", "https"});

 private:
  std::shared_ptr<URLOpener> previous_;
};

TEST_F(OpenURLTest, HandsOverWhatAnAppOpensAndIgnoresTheRest) {
  testing::internal::CaptureStdout();
  open(url("tel://0123"));
  open(url("mailto:ann@mail.example"));  // no mail app here
  open(url("unknown-scheme:thing"));
  // A URL that no app takes is dropped without printing anything.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(opener_->openedURLs(), std::vector<URL>{url("tel://0123")});
}

// Links and addresses taken from record data: only web links open, and an
// address opens as a maps query.
TEST_F(OpenURLTest, RecordTextsOpenWebLinksAndMapsAddressesOnly) {
  struct Row {
    // A plain function pointer lets link and address rows share one table.
    void (*open)(std::string_view);
    const char* text;
    const char* opened;  // nullptr: nothing opens
  };
  const Row rows[] = {
      {String::openLink, "see www.x.com and https://y.org", "https://y.org"},
      {String::openLink, "http://example.com/a", "http://example.com/a"},
      {String::openLink, "no link here", nullptr},
      {String::openLink, "", nullptr},
      {String::openLink, "%%:://\x01 ]]", nullptr},
      {String::openLink, "javascript:alert(1)", nullptr},
      {String::openLink, "file:///etc/passwd", nullptr},
      {String::openLink, "tel:0123", nullptr},
      {String::openLink, "ann@mail.example", nullptr},
      // Schemes compare in either case.
      {String::openLink, "HTTPS://y.org/CV", "HTTPS://y.org/CV"},
      {String::openLink, "Http://example.com", "Http://example.com"},
      {String::openLink, "FILE:///etc/passwd", nullptr},
      {String::openLink, "JavaScript:alert(1)", nullptr},
      {String::openAddress, "", nullptr},
      {String::openAddress, "12 Park Row, Leeds",
       "https://maps.apple.com/?address=12%20Park%20Row%2C%20Leeds"},
      {String::openAddress, "Kai & Co/Hof 5",
       "https://maps.apple.com/?address=Kai%20%26%20Co%2FHof%205"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // This recorder accepts file, javascript, tel and mailto too, so an empty list proves that the
    // helper itself refused the text, not that an app was lacking. A new one for each row starts
    // the list from nothing.
    auto opener = std::make_shared<RecordingURLOpener>(
        std::set<std::string>{"http", "https", "file", "javascript", "tel", "mailto"});
    setSharedURLOpener(opener);
    row.open(row.text);
    if (row.opened) {
      // ASSERT guards the front() call below, which is undefined on an empty list.
      ASSERT_EQ(opener->openedURLs().size(), 1u);
      EXPECT_EQ(opener->openedURLs().front().absoluteString(), row.opened);
    } else {
      EXPECT_TRUE(opener->openedURLs().empty());
    }
  }
}

}  // namespace
