#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/URLOpener.h"

namespace {

namespace fs = std::filesystem;

struct AllowCase {
  const char* url;
  bool allowed;
  friend void PrintTo(const AllowCase& c, std::ostream* os) { *os << c.url; }
};

class URLOpenerAllowed : public testing::TestWithParam<AllowCase> {};

URL url(const std::string& text) {
  auto made = URL::fromString(text);
  EXPECT_TRUE(made.has_value()) << text;
  return made.value_or(*URL::fromString("about:blank"));
}

// Texts that are no URL at all can never reach an opener.
TEST_P(URLOpenerAllowed, HandsOverOnlyTheAppsSchemes) {
  auto made = URL::fromString(GetParam().url);
  EXPECT_EQ(made && URLOpener::isAllowed(*made), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, URLOpenerAllowed,
    testing::Values(AllowCase{"https://vellomar.com/app", true},
                    AllowCase{"HTTP://example.com", true},
                    AllowCase{"mailto:ann@example.com", true}, AllowCase{"tel://0400123456", true},
                    AllowCase{"sms://0400123456", true},
                    AllowCase{"zoomphonecall://0400123456", true},
                    AllowCase{"googlegmail://co?to=ann@example.com", true},
                    AllowCase{"ms-outlook://compose?to=ann@example.com", true},
                    AllowCase{"message://", true}, AllowCase{"app-settings:", true},
                    AllowCase{"file:///etc/passwd", false}, AllowCase{"javascript:alert(1)", false},
                    AllowCase{"/usr/share/applications/x.desktop", false},
                    AllowCase{"x.desktop", false}, AllowCase{"-https://example.com", false},
                    AllowCase{"about:blank", false}, AllowCase{"https://example.com/a b", false}));

// Stand-ins for xdg-open and xdg-mime: shell scripts that write their
// arguments, one per line, to a file.
class XdgURLOpenerTest : public testing::Test {
 protected:
  void SetUp() override {
    RunLoop::main().reset();
    folder =
        fs::temp_directory_path() / ("vellomar-opener-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override {
    RunLoop::main().reset();
    fs::remove_all(folder);
  }

  fs::path script(const std::string& name, const std::string& body) {
    fs::path path = folder / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }

  std::string recorded(const std::string& name) {
    std::ifstream file(folder / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path folder;
};

TEST_F(XdgURLOpenerTest, HandsTheURLOverAsOneArgumentWithoutAShell) {
  fs::path opener = script("open", "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                                       (folder / "args").string() + "'; done");
  XdgURLOpener urls(opener.string(), "false");
  // In a shell, this would run `touch <marker>` and `id`.
  const std::string text = "tel:0400;touch$IFS" + (folder / "marker").string() + ";$(id)";
  bool answered = false, success = false;
  urls.open(url(text), [&](bool ok) {
    answered = true;
    success = ok;
  });
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered; }));
  EXPECT_TRUE(success);
  EXPECT_EQ(recorded("args"), text + "\n");
  EXPECT_FALSE(fs::exists(folder / "marker"));
}

TEST_F(XdgURLOpenerTest, RefusesAFileURLWithoutStartingAnything) {
  fs::path opener = script("open", "touch '" + (folder / "started").string() + "'");
  XdgURLOpener urls(opener.string(), "false");
  bool answered = false, success = true;
  urls.open(url("file:///etc/passwd"), [&](bool ok) {
    answered = true;
    success = ok;
  });
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered; }));
  EXPECT_FALSE(success);
  EXPECT_FALSE(urls.canOpenURL(url("file:///etc/passwd")));
  RunLoop::main().runUntilIdle();
  EXPECT_FALSE(fs::exists(folder / "started"));
}

TEST_F(XdgURLOpenerTest, ReportsAFailedHandOver) {
  XdgURLOpener urls("false", "false");
  bool answered = false, success = true;
  urls.open(url("https://example.com"), [&](bool ok) {
    answered = true;
    success = ok;
  });
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered; }));
  EXPECT_FALSE(success);

  XdgURLOpener missing((folder / "no-such-program").string(), "false");
  answered = false;
  success = true;
  missing.open(url("https://example.com"), [&](bool ok) {
    answered = true;
    success = ok;
  });
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered; }));
  EXPECT_FALSE(success);
}

// The stand-in for xdg-mime writes its arguments as a line, waits while
// the file "closed" exists, answers a handler for each scheme that has a
// file "has-<scheme>" and notes its end in "ended".
fs::path gatedMime(const fs::path& folder) {
  const std::string at = folder.string() + "/";
  std::ofstream(folder / "mime") << "#!/bin/sh\n"
                                 << "echo \"$*\" >> '" << at << "queries'\n"
                                 << "i=0\n"
                                 << "while [ -e '" << at << "closed' ] && [ $i -lt 400 ]; do\n"
                                 << "  sleep 0.05; i=$((i + 1))\n"
                                 << "done\n"
                                 << "[ -e '" << at
                                 << "has-'\"${3#x-scheme-handler/}\" ] && echo h.desktop\n"
                                 << "echo >> '" << at << "ended'\n"
                                 << "exit 0\n";
  fs::permissions(folder / "mime", fs::perms::owner_all);
  return folder / "mime";
}

std::size_t lineCount(const fs::path& file) {
  std::ifstream in(file);
  std::size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

// Polls for up to 20 seconds.
bool eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 400; ++i) {
    if (condition()) return true;
    ::usleep(50'000);
  }
  return condition();
}

TEST_F(XdgURLOpenerTest, AnswersFromTheDesktopsHandlersLearntInTheBackground) {
  std::ofstream(folder / "closed").close();
  std::ofstream(folder / "has-tel").close();
  XdgURLOpener urls("false", gatedMime(folder).string());

  // Made while every query waits: each allowed scheme is asked about, one
  // scheme to a query, none on the caller's thread.
  ASSERT_TRUE(eventually(
      [&] { return lineCount(folder / "queries") == URLOpener::allowedSchemes().size(); }));
  std::istringstream queries(recorded("queries"));
  std::set<std::string> asked;
  for (std::string line; std::getline(queries, line);) asked.insert(line);
  std::set<std::string> expected;
  for (const std::string& scheme : URLOpener::allowedSchemes()) {
    expected.insert("query default x-scheme-handler/" + scheme);
  }
  EXPECT_EQ(asked, expected);

  // A question before the first answer waits for it.
  fs::remove(folder / "closed");
  EXPECT_TRUE(urls.canOpenURL(url("TEL://0400123456")));
  EXPECT_FALSE(urls.canOpenURL(url("sms://0400123456")));
  EXPECT_FALSE(urls.canOpenURL(url("file:///etc/passwd")));
  ASSERT_TRUE(
      eventually([&] { return lineCount(folder / "ended") == lineCount(folder / "queries"); }));

  // Later questions take the last answer while the desktop is asked again:
  // the handler, gone meanwhile, is missed only once that query has ended.
  std::ofstream(folder / "closed").close();
  fs::remove(folder / "has-tel");
  EXPECT_TRUE(urls.canOpenURL(url("tel://0400123456")));
  fs::remove(folder / "closed");
  EXPECT_TRUE(eventually([&] { return !urls.canOpenURL(url("tel://0400123456")); }));

  XdgURLOpener failing("false", "false");
  EXPECT_FALSE(failing.canOpenURL(url("tel://0400123456")));
}

TEST(RecordingURLOpener, RecordsWhatAnInstalledAppWouldTake) {
  RunLoop::main().reset();
  RecordingURLOpener urls({"tel", "https"});
  EXPECT_TRUE(urls.canOpenURL(url("tel://1")));
  EXPECT_FALSE(urls.canOpenURL(url("sms://1")));
  EXPECT_FALSE(urls.canOpenURL(url("file:///etc/passwd")));

  std::vector<bool> answers;
  for (const char* text : {"tel://1", "sms://1", "file:///etc/passwd"}) {
    urls.open(url(text), [&](bool ok) { answers.push_back(ok); });
  }
  EXPECT_TRUE(answers.empty());  // answered later, on the main queue
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(urls.openedURLs(), std::vector<URL>{url("tel://1")});
}

}  // namespace
