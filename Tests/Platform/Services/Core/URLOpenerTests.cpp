#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

const XdgURLOpener::HandlerQuery noHandlers = [](const std::string&) { return false; };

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

// Stand-ins for xdg-open: shell scripts that write their arguments, one per
// line, to a file.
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
  XdgURLOpener urls(opener.string(), noHandlers);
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
  XdgURLOpener urls(opener.string(), noHandlers);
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
  XdgURLOpener urls("false", noHandlers);
  bool answered = false, success = true;
  urls.open(url("https://example.com"), [&](bool ok) {
    answered = true;
    success = ok;
  });
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered; }));
  EXPECT_FALSE(success);

  XdgURLOpener missing((folder / "no-such-program").string(), noHandlers);
  answered = false;
  success = true;
  missing.open(url("https://example.com"), [&](bool ok) {
    answered = true;
    success = ok;
  });
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered; }));
  EXPECT_FALSE(success);
}

// The desktop's answers as a test sets them: every query is noted with the
// thread it ran on, and waits while the gate is closed.
struct GatedHandlers {
  std::mutex mutex;
  std::condition_variable changed;
  bool closed = true;
  std::set<std::string> installed;
  std::vector<std::string> queries;
  std::set<std::thread::id> threads;
  std::size_t ended = 0;
  // The most queries under way at once in the background (on threads other
  // than the test's, whose questions may ask too).
  std::thread::id test = std::this_thread::get_id();
  std::size_t inBackground = 0;
  std::size_t mostAtOnce = 0;

  XdgURLOpener::HandlerQuery query() {
    return [this](const std::string& scheme) {
      std::unique_lock lock(mutex);
      queries.push_back(scheme);
      threads.insert(std::this_thread::get_id());
      const bool background = std::this_thread::get_id() != test;
      if (background) mostAtOnce = std::max(mostAtOnce, ++inBackground);
      changed.wait(lock, [&] { return !closed; });
      if (background) --inBackground;
      ++ended;
      return installed.count(scheme) > 0;
    };
  }
  void set(bool isClosed) {
    std::lock_guard lock(mutex);
    closed = isClosed;
    changed.notify_all();
  }
  template <typename Value>
  Value read(Value GatedHandlers::*member) {
    std::lock_guard lock(mutex);
    return this->*member;
  }
};

// Polls for up to 20 seconds.
bool eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 400; ++i) {
    if (condition()) return true;
    ::usleep(50'000);
  }
  return condition();
}

TEST_F(XdgURLOpenerTest, AnswersFromTheDesktopsHandlersLearntInTheBackground) {
  // Outlives the opener and the test: queries still waiting at exit hold it
  // (never destroyed, so a failed check cannot leave the exit waiting).
  static GatedHandlers& desktop = *new GatedHandlers;
  desktop.installed = {"tel"};
  desktop.queries.clear();
  desktop.set(true);
  XdgURLOpener urls("false", desktop.query());

  // Made, it asks nothing; asked to learn the handlers while the desktop does not answer, it
  // queries in the background, not on the caller's thread.
  EXPECT_TRUE(desktop.read(&GatedHandlers::queries).empty());
  urls.queryHandlers();
  ASSERT_TRUE(eventually([&] { return !desktop.read(&GatedHandlers::queries).empty(); }));
  EXPECT_EQ(desktop.read(&GatedHandlers::threads).count(std::this_thread::get_id()), 0u);

  // Once it answers, every allowed scheme has been asked about, one scheme
  // to a query, and a question waits for its scheme's answer.
  desktop.set(false);
  EXPECT_TRUE(urls.canOpenURL(url("TEL://0400123456")));
  EXPECT_FALSE(urls.canOpenURL(url("sms://0400123456")));
  EXPECT_FALSE(urls.canOpenURL(url("file:///etc/passwd")));
  // The mail app's scheme is the mail client's: no desktop handles message:.
  std::set<std::string> desktopSchemes = URLOpener::allowedSchemes();
  desktopSchemes.erase("message");
  ASSERT_TRUE(eventually([&] {
    const auto queries = desktop.read(&GatedHandlers::queries);
    return std::set<std::string>(queries.begin(), queries.end()) == desktopSchemes &&
           desktop.read(&GatedHandlers::ended) == queries.size();
  }));
  // The schemes were asked about one after another, not each on a thread.
  EXPECT_EQ(desktop.read(&GatedHandlers::mostAtOnce), 1u);

  // Later questions take the last answer while the desktop is asked again:
  // the handler, gone meanwhile, is missed only once that query has ended.
  desktop.set(true);
  {
    std::lock_guard lock(desktop.mutex);
    desktop.installed.clear();
  }
  EXPECT_TRUE(urls.canOpenURL(url("tel://0400123456")));
  desktop.set(false);
  EXPECT_TRUE(eventually([&] { return !urls.canOpenURL(url("tel://0400123456")); }));

  // A question before any query asks about its scheme there and then.
  XdgURLOpener failing("false", noHandlers);
  EXPECT_FALSE(failing.canOpenURL(url("tel://0400123456")));
}

// The phone's URLs as a desktop reads them: the mail app is there when a
// mail client handles mailto:, and calls and texts go over as tel: and sms:.
TEST_F(XdgURLOpenerTest, SpeaksToTheDesktopInItsOwnForms) {
  std::mutex mutex;
  std::vector<std::string> asked;
  auto handlers = [&](std::set<std::string> installed) {
    return [&, installed](const std::string& scheme) {
      std::lock_guard lock(mutex);
      asked.push_back(scheme);
      return installed.count(scheme) > 0;
    };
  };
  EXPECT_TRUE(XdgURLOpener("false", handlers({"mailto"})).canOpenURL(url("message://")));
  EXPECT_FALSE(XdgURLOpener("false", handlers({"message"})).canOpenURL(url("message://")));
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "message"), 0);

  fs::path opener = script("open", "printf '%s\\n' \"$1\" >> '" + (folder / "args").string() + "'");
  XdgURLOpener urls(opener.string(), noHandlers);
  const std::pair<const char*, const char*> cases[] = {
      {"tel://+447700900301", "tel:+447700900301"},
      {"TEL://0400123456", "tel:0400123456"},
      {"tel:0400123456", "tel:0400123456"},
      {"sms://0400123456?body=Hi", "sms:0400123456?body=Hi"},
      {"message://", "mailto:"},
      {"mailto:ann@example.com?subject=&body=", "mailto:ann@example.com?subject=&body="},
      {"https://example.com/a", "https://example.com/a"},
  };
  std::string expected;
  int answers = 0;
  for (const auto& [given, handed] : cases) {
    // One at a time, so the file keeps their order.
    const int before = answers;
    urls.open(url(given), [&](bool) { ++answers; });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return answers > before; })) << given;
    expected += std::string(handed) + "\n";
  }
  EXPECT_EQ(recorded("args"), expected);
}

// The desktop's own records: an application in the user's folder, made the
// scheme's handler the way `xdg-mime default` makes it. Run in a process of
// its own (GLib reads the XDG folders once a process).
TEST_F(XdgURLOpenerTest, ReadsTheDesktopsApplications) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fs::create_directories(folder / "data" / "applications");
  fs::create_directories(folder / "config");
  fs::create_directories(folder / "system");
  std::ofstream(folder / "data" / "applications" / "vellomar-dialer.desktop")
      << "[Desktop Entry]\nType=Application\nName=Dialer\nExec=true %u\n"
      << "MimeType=x-scheme-handler/tel;\n";
  std::ofstream(folder / "config" / "mimeapps.list")
      << "[Default Applications]\nx-scheme-handler/tel=vellomar-dialer.desktop\n";
  const std::vector<std::pair<const char*, fs::path>> folders = {
      {"XDG_DATA_HOME", folder / "data"},
      {"XDG_DATA_DIRS", folder / "system"},
      {"XDG_CONFIG_HOME", folder / "config"},
      {"XDG_CONFIG_DIRS", folder / "system"}};
  std::vector<std::optional<std::string>> before;
  for (const auto& [name, path] : folders) {
    const char* value = std::getenv(name);
    before.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    ::setenv(name, path.c_str(), 1);
  }
  EXPECT_EXIT(
      std::exit(XdgURLOpener::desktopHasHandler("tel") && !XdgURLOpener::desktopHasHandler("sms")
                    ? 0
                    : 1),
      testing::ExitedWithCode(0), "");
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (before[i]) {
      ::setenv(folders[i].first, before[i]->c_str(), 1);
    } else {
      ::unsetenv(folders[i].first);
    }
  }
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
