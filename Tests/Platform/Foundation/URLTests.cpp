#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/String.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/URLComponents.h"
#include "Platform/Foundation/UUID.h"

namespace {

TEST(URLTest, ParsesItsParts) {
  auto url = URL::fromString(
      "https://user:p%40ss@api.example.com:8443/v1/files/report%20Q1.pdf?x=1&y=two#top");
  ASSERT_TRUE(url.has_value());
  EXPECT_EQ(url->scheme(), "https");
  EXPECT_EQ(url->user(), "user");
  EXPECT_EQ(url->password(), "p@ss");
  EXPECT_EQ(url->host(), "api.example.com");
  EXPECT_EQ(url->port(), 8443);
  EXPECT_EQ(url->path(), "/v1/files/report Q1.pdf");
  EXPECT_EQ(url->pathComponents(), (std::vector<std::string>{"/", "v1", "files", "report Q1.pdf"}));
  EXPECT_EQ(url->lastPathComponent(), "report Q1.pdf");
  EXPECT_EQ(url->pathExtension(), "pdf");
  EXPECT_EQ(url->query(), "x=1&y=two");
  EXPECT_EQ(url->fragment(), "top");

  auto bare = URL::fromString("mailto:someone@example.com");
  EXPECT_EQ(bare->scheme(), "mailto");
  EXPECT_FALSE(bare->host().has_value());
  EXPECT_EQ(bare->path(), "someone@example.com");
  EXPECT_EQ(URL::fromString("http://[::1]:8080/")->host(), "::1");
  EXPECT_EQ(URL::fromString("https://example.com/dir/")->path(), "/dir");
  EXPECT_EQ(URL::fromString("https://example.com")->lastPathComponent(), "");
  EXPECT_EQ(URL::fromString("tel://0298765432")->host(), "0298765432");
}

TEST(URLTest, RefusesTextThatIsNotAURL) {
  for (const char* bad :
       {"", "http://a b.com", "https://example.com/ü", "http://host:port/", "http://host:99999/",
        "100%", "%zz", "http://[::1/", "a#b#c", "https://user:ttps::/a", "http://a:b:80/",
        "path/with space", "1abc:def", "https://exa\"mple.com"}) {
    EXPECT_FALSE(URL::fromString(bad).has_value()) << bad;
  }
  for (const char* good : {"https://example.com", "relative/path", "/absolute", "?q=1", "#frag",
                           "https://maps.example.com/?address=1%20Main%20St"}) {
    EXPECT_TRUE(URL::fromString(good).has_value()) << good;
  }
}

TEST(URLTest, AppendsPathComponentsAndQueryItems) {
  auto base = *URL::fromString("https://api.example.com/v1");
  EXPECT_EQ(base.appendingPathComponent("users").appendingPathComponent("a b").absoluteString(),
            "https://api.example.com/v1/users/a%20b");
  EXPECT_EQ(
      URL::fromString("https://h.example")->appendingPathComponent("graphql").absoluteString(),
      "https://h.example/graphql");
  EXPECT_EQ(base.appendingPathComponent("dir", true).absoluteString(),
            "https://api.example.com/v1/dir/");
  EXPECT_EQ(base.appendingPathComponent("file").appendingPathExtension("json").lastPathComponent(),
            "file.json");
  EXPECT_EQ(base.appendingPathComponent("file.json").deletingPathExtension().absoluteString(),
            "https://api.example.com/v1/file");
  EXPECT_EQ(base.deletingLastPathComponent().absoluteString(), "https://api.example.com/");

  auto withQuery = base.appendingQueryItems({{"q", "a&b=c+d"}, {"flag", std::nullopt}});
  EXPECT_EQ(withQuery.absoluteString(), "https://api.example.com/v1?q=a%26b%3Dc%2Bd&flag");
  EXPECT_EQ(withQuery.appendingQueryItems({{"page", "2"}}).query(), "q=a%26b%3Dc%2Bd&flag&page=2");
}

TEST(URLTest, BuiltPathsNeverBecomeAnAuthorityOrAScheme) {
  struct Case {
    const char* name;
    URL built;
    const char* text;
  };
  auto url = [](const char* text) { return *URL::fromString(text); };
  const Case cases[] = {
      {"escaped dot", url("https://h.example/a%2Eb").deletingPathExtension(),
       "https://h.example/a"},
      {"escaped dot, lower case", url("x:/a.b%2ec/").deletingPathExtension(), "x:/a.b/"},
      {"escaped dot in a folder", url("https://h.example/a%2Eb/c").deletingPathExtension(),
       "https://h.example/a%2Eb/c"},
      {"slashes after a bare scheme", url("x:").appendingPathComponent("//evil.example/a"),
       "x:/evil.example/a"},
      {"slashes after a bare scheme, directory",
       url("x:?q").appendingPathComponent("///evil.example", true), "x:/evil.example/?q"},
      {"deleting down to a double slash", url("x:/.//evil.example/a").deletingLastPathComponent(),
       "x:/.//evil.example/"},
      {"colon in an extension", url("a").appendingPathExtension("b:c"), "./a.b:c"},
      {"colon in a component", url("?q").appendingPathComponent("evil:x"), "./evil:x?q"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.built.absoluteString(), c.text) << c.name;
    auto reread = URL::fromString(c.built.absoluteString());
    ASSERT_TRUE(reread.has_value()) << c.name;
    EXPECT_EQ(reread->host(), c.built.host()) << c.name;
    EXPECT_EQ(reread->scheme(), c.built.scheme()) << c.name;
    EXPECT_EQ(reread->path(), c.built.path()) << c.name;
    EXPECT_NE(reread->host(), "evil.example") << c.name;
  }
}

TEST(URLTest, ResolvesReferencesAndMakesFileURLs) {
  auto base = *URL::fromString("http://a/b/c/d;p?q");
  struct Case {
    const char* reference;
    const char* resolved;
  };
  for (const Case& c :
       {Case{"g", "http://a/b/c/g"}, Case{"../g", "http://a/b/g"}, Case{"/g", "http://a/g"},
        Case{"?y", "http://a/b/c/d;p?y"}, Case{"//other/x", "http://other/x"},
        Case{"../../../g", "http://a/g"}, Case{"https://z/", "https://z/"}}) {
    EXPECT_EQ(URL::fromString(c.reference, base)->absoluteString(), c.resolved) << c.reference;
  }
  URL file = URL::fileURLWithPath("/tmp/my file.txt");
  EXPECT_EQ(file.absoluteString(), "file:///tmp/my%20file.txt");
  EXPECT_TRUE(file.isFileURL());
  EXPECT_EQ(file.path(), "/tmp/my file.txt");
  EXPECT_TRUE(URL::fileURLWithPath("/tmp", true).hasDirectoryPath());
}

// A file's path keeps its bytes whether or not they are UTF-8; only a name
// to show has replacement characters, and no path becomes another one.
TEST(URLTest, FileURLsKeepThePathsBytes) {
  struct Case {
    std::string path;
    bool isDirectory;
    std::string lastComponent, shown;
  };
  const std::vector<Case> cases = {
      {"/home/ann/r\xe9sum\xe9.pdf", false, "r\xe9sum\xe9.pdf", "r\uFFFDsum\uFFFD.pdf"},
      {"/home/ann/r\xc3\xa9sum\xc3\xa9.pdf", false, "r\xc3\xa9sum\xc3\xa9.pdf",
       "r\xc3\xa9sum\xc3\xa9.pdf"},
      {"/home/ann/caf\xe9", true, "caf\xe9", "caf\uFFFD"},
      {"/tmp/\xff\xfe 100%25 #1?.txt", false, "\xff\xfe 100%25 #1?.txt",
       "\uFFFD\uFFFD 100%25 #1?.txt"},
      // A character cut short is one replacement character.
      {"/tmp/a\xe2\x82", false, "a\xe2\x82", "a\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const URL url = URL::fileURLWithPath(c.path, c.isDirectory);
    EXPECT_TRUE(url.isFileURL());
    EXPECT_EQ(url.path(), c.path);
    EXPECT_EQ(url.lastPathComponent(), c.lastComponent);
    EXPECT_EQ(url.hasDirectoryPath(), c.isDirectory);
    EXPECT_TRUE(isValidUTF8(url.absoluteString()));
    EXPECT_EQ(stringDecodingUTF8(url.lastPathComponent()), c.shown);
    EXPECT_TRUE(isValidUTF8(stringDecodingUTF8(url.lastPathComponent())));
    // Read back from its text, it is the same path.
    const auto reread = URL::fromString(url.absoluteString());
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->path(), c.path);
  }
}

TEST(URLComponentsTest, ReadsAndBuildsQueries) {
  auto components = URLComponents::fromString("https://h.example/p?a=1&b=x%20y&c&d=");
  ASSERT_TRUE(components.has_value());
  auto items = components->queryItems();
  ASSERT_TRUE(items.has_value());
  EXPECT_EQ(*items,
            (std::vector<URLQueryItem>{{"a", "1"}, {"b", "x y"}, {"c", std::nullopt}, {"d", ""}}));

  URLComponents built;
  built.setScheme("https");
  built.setHost("api.example.com");
  built.setPath("/connect/passwordless");
  built.setQueryItems(std::vector<URLQueryItem>{{"login_hint", "ada+test@example.com"},
                                                {"redirect_uri", "app://done?x=1"}});
  EXPECT_EQ(built.string(),
            "https://api.example.com/connect/passwordless?login_hint=ada%2Btest@example.com&"
            "redirect_uri=app://done?x%3D1");
  EXPECT_EQ(built.url()->host(), "api.example.com");
  EXPECT_EQ(built.queryItems()->at(0).value, "ada+test@example.com");

  // A query encoded by the caller is kept as it stands.
  built.setPercentEncodedQuery("grant_type=password&username=a%40b.com");
  EXPECT_EQ(built.url()->query(), "grant_type=password&username=a%40b.com");
  built.setQueryItems(std::nullopt);
  EXPECT_EQ(built.string(), "https://api.example.com/connect/passwordless");

  URLComponents broken;
  broken.setHost("h.example");
  broken.setPercentEncodedPath("relative");
  EXPECT_FALSE(broken.url().has_value());
  EXPECT_FALSE(URLComponents::fromString("not a url").has_value());
  // Paths that would read back as an authority or a scheme make no URL.
  for (const char* path : {"//evil.example/a", "evil:x", "evil:x/y"}) {
    URLComponents relative;
    relative.setPath(path);
    EXPECT_FALSE(relative.url().has_value()) << path;
  }
  URLComponents relative;
  relative.setPath("a/b:c");
  EXPECT_EQ(relative.string(), "a/b:c");
}

TEST(DataTest, ConvertsTextAndBase64) {
  Data data = Data::fromString("héllo");
  EXPECT_EQ(data.count(), 6u);
  EXPECT_EQ(data.utf8String(), "héllo");
  EXPECT_FALSE(Data::fromString("\xC3(").utf8String().has_value());
  for (const char* text : {"", "f", "fo", "foo", "foob"}) {
    Data bytes = Data::fromString(text);
    EXPECT_EQ(Data::fromBase64(bytes.base64EncodedString()), bytes) << text;
  }
  EXPECT_EQ(Data::fromString("foob").base64EncodedString(), "Zm9vYg==");
  for (const char* bad : {"Zm9vYg=", "Zm9v!g==", "Zm=vYg==", "Zg"}) {
    EXPECT_FALSE(Data::fromBase64(bad).has_value()) << bad;
  }
}

TEST(UUIDTest, MakesRandomIdentifiersWithAnUpperCaseTextForm) {
  UUID a;
  UUID b;
  EXPECT_NE(a, b);
  std::string text = a.uuidString();
  EXPECT_EQ(text.size(), 36u);
  EXPECT_EQ(text[14], '4');  // version 4
  EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos);
  EXPECT_EQ(UUID::fromString(text), a);
  EXPECT_EQ(UUID::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f")->uuidString(),
            "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
  for (const char* bad :
       {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5G",
        "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0"}) {
    EXPECT_FALSE(UUID::fromString(bad).has_value()) << bad;
  }
}

}  // namespace
