#include "VellomarMobile/App/ClockControl.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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
           {"", "\"\" is not seconds since 1970"}}) {
    EXPECT_EQ(ClockControl::moveTo(line), reason);
  }
  loop.runUntilIdle();
  EXPECT_GE(Date::now(), start + 605);
  EXPECT_EQ(fired, std::vector<std::string>{"midnight"});
  later->invalidate();
}

TEST_F(ClockControlTest, TheLinesWrittenToThePipeMoveTheClock) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "vellomar-clock-control";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string plain = (folder / "plain").string();
  std::ofstream(plain) << since1970(start + 60) << "\n";
  EXPECT_EQ(ClockControl::listen(plain), plain + " is not a named pipe");

  const std::string pipe = (folder / "clock").string();
  ASSERT_EQ(ClockControl::listen(pipe), std::nullopt);
  // Two writers one after the other: the pipe is read again after the first.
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

}  // namespace
