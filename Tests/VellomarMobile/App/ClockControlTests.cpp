#include "VellomarMobile/App/ClockControl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/DateClock.h"
#include "Tests/Support/TestSupport.h"

namespace {

std::string since1970(Date date) {
  return std::to_string(date.timeIntervalSince1970());
}

// Each test starts the clock at a known instant and gives the system's back.
class ClockControlTest : public ::testing::Test {
 protected:
  const Date start = Date::fromTimeIntervalSince1970(1798761000);  // 31 Dec 2026, 23:50 UTC
  void SetUp() override { DateClock::startAt(start); }
  void TearDown() override {
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    DateClock::startAt(
        Date::fromTimeIntervalSince1970(std::chrono::duration<double>(system).count()));
  }
};

TEST_F(ClockControlTest, AMoveAheadFiresTheTimersDueByThenAndRefusesTheRest) {
  RunLoop& loop = RunLoop::main();
  loop.useVirtualClock();
  std::vector<std::string> fired;
  auto midnight = Timer::scheduledTimer(600.5, false, [&](Timer&) { fired.push_back("midnight"); });
  auto later = Timer::scheduledTimer(3600, false, [&](Timer&) { fired.push_back("later"); });

  EXPECT_EQ(ClockControl::moveTo(since1970(start + 605)), std::nullopt);
  EXPECT_GE(Date::now(), start + 605);
  EXPECT_LT(Date::now(), start + 610);
  loop.runUntilIdle();
  EXPECT_EQ(fired, std::vector<std::string>{"midnight"});

  for (const auto& [line, reason] : std::vector<std::pair<std::string, std::string>>{
           {since1970(start), "the clock moves only ahead, not back to " + since1970(start)},
           {"tomorrow", "\"tomorrow\" is not seconds since 1970"},
           {"", "\"\" is not seconds since 1970"},
           {"inf", "\"inf\" is not seconds since 1970"},
           {"nan", "\"nan\" is not seconds since 1970"},
           {"1e400", "\"1e400\" is not seconds since 1970"},
           {"-1e300", "the clock moves only ahead, not back to -1e300"},
           // Further than the run loop's deadlines can be brought closer.
           {"2e10",
            "the clock moves at most 4611686018 seconds (146 years) ahead at once, not to 2e10"},
           {"1e300",
            "the clock moves at most 4611686018 seconds (146 years) ahead at once, not to 1e300"},
           {since1970(start + 605 + 4611686019.0),
            "the clock moves at most 4611686018 seconds (146 years) ahead at once, not to " +
                since1970(start + 605 + 4611686019.0)}}) {
    EXPECT_EQ(ClockControl::moveTo(line), reason);
  }
  loop.runUntilIdle();
  EXPECT_GE(Date::now(), start + 605);
  EXPECT_EQ(fired, std::vector<std::string>{"midnight"});

  // As far as it goes: what was due fires once.
  const Date farthest = Date::now() + 4611686017.0;
  EXPECT_EQ(ClockControl::moveTo(since1970(farthest)), std::nullopt);
  EXPECT_GE(Date::now(), farthest);
  loop.runUntilIdle();
  EXPECT_EQ(fired, (std::vector<std::string>{"midnight", "later"}));
}

TEST_F(ClockControlTest, TheLinesWrittenToThePipeMoveTheClock) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "vellomar-clock-control";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string pipe = (folder / "clock").string();
  ASSERT_EQ(ClockControl::listen(pipe), std::nullopt);
  // Two writers one after the other: the pipe is read on after the first leaves.
  for (const Date moment : {start + 60, start + 120}) {
    const int fd = ::open(pipe.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const std::string line = since1970(moment) + "\n";
    ASSERT_EQ(::write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    ::close(fd);
    EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return Date::now() >= moment; }))
        << "the clock was not moved to " << line;
  }
}

// A pipe the clock does not take, made in a folder of the test program's own.
struct Refused {
  const char* what;
  std::function<void(const std::string&)> make;
  std::string reason;  // after the path
};

std::filesystem::path refusedFolder() {
  return std::filesystem::path(::testing::TempDir()) /
         ("vellomar-clock-refused-" + std::to_string(::getpid()));
}

std::string refusedPipe(const Refused& refused) {
  const auto folder = refusedFolder();
  std::filesystem::create_directories(folder);
  const std::string path = (folder / refused.what).string();
  std::filesystem::remove_all(path);
  refused.make(path);
  return path;
}

void makePipe(const std::string& path, mode_t mode) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// Each is refused at once: none is opened waiting for a writer.
TEST(ClockControlPipeTest, APipeOthersMayWriteToOrNoPipeIsRefused) {
  const std::string own = (refusedFolder() / "own").string();
  std::vector<Refused> table = {
      {"plain", [](const std::string& path) { std::ofstream(path) << "1798761060\n"; },
       " is not a named pipe"},
      {"folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       " is not a named pipe"},
      {"everyone's", [](const std::string& path) { makePipe(path, 0666); },
       " may be written by others than its owner (mode 0666)"},
      {"group's", [](const std::string& path) { makePipe(path, 0620); },
       " may be written by others than its owner (mode 0620)"},
      {"others'", [](const std::string& path) { makePipe(path, 0602); },
       " may be written by others than its owner (mode 0602)"},
      {"link",
       [&](const std::string& path) {
         std::filesystem::remove(own);
         makePipe(own, 0600);
         std::filesystem::create_symlink(own, path);
       },
       " is a symbolic link, not a named pipe"},
  };
  // Only root can give a pipe to another user: one of another user's is
  // refused even when only its owner may write to it.
  if (::geteuid() == 0) {
    table.push_back({"another user's",
                     [](const std::string& path) {
                       makePipe(path, 0600);
                       ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
                     },
                     " belongs to another user (uid 65534)"});
  }
  for (const auto& refused : table) {
    const std::string path = refusedPipe(refused);
    EXPECT_EQ(ClockControl::listen(path), "the clock control " + path + refused.reason)
        << refused.what;
  }
  std::filesystem::remove_all(refusedFolder());
}

}  // namespace
