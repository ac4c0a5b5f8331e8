/*
 * Exercises fatalError through the replaceable closure in FatalErrorWrapper. ReplacedStop installs
 * a closure that throws Stopped, which lets a test catch the stop and look at what was passed. The
 * death tests cover what cannot be caught: the default closure, its return after restore, and a
 * closure that returns instead of stopping.
 */
#include "VellomarMobile/Foundation/FatalError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {
struct Stopped {
  std::string message;
  std::string file;
  int line;
};

struct ReplacedStop : testing::Test {
  void SetUp() override {
    FatalErrorWrapper::replace([](const std::string& message, const std::string& file, int line) {
      // Throwing leaves fatalError by unwinding, so the test process survives the call.
      throw Stopped{message, file, line};
    });
  }
  // The closure is shared by the whole process, so it must be put back or later tests would get
  // the throwing one.
  void TearDown() override { FatalErrorWrapper::restore(); }
};
}  // namespace

TEST_F(ReplacedStop, PassesMessageFileAndLineToTheStopClosure) {
  // The + 2 reaches from this statement to the fatalError call, so the spacing between them must
  // stay as it is.
  int line = __LINE__ + 2;
  try {
    fatalError("broken state");
    FAIL() << "fatalError returned";
  } catch (const Stopped& s) {
    EXPECT_EQ(s.message, "broken state");
    EXPECT_NE(s.file.find("FatalErrorTests.cpp"), std::string::npos);
    EXPECT_EQ(s.line, line);
  }
}

TEST_F(ReplacedStop, EvaluatesALazyMessageOnlyWhenItRuns) {
  int evaluations = 0;
  auto message = [&] {
    ++evaluations;
    return std::string("late");
  };
  EXPECT_EQ(evaluations, 0);
  try {
    fatalError(std::function<std::string()>(message));
  } catch (const Stopped& s) {
    EXPECT_EQ(s.message, "late");
  }
  EXPECT_EQ(evaluations, 1);
}

TEST_F(ReplacedStop, TheStopGoesToTheClosureInPlaceBeforeTheMessageIsMade) {
  bool laterClosureRan = false;
  auto message = [&] {
    // Making the message swaps the closure. The fixture's closure must still receive the stop,
    // which requires fatalError to pick its closure before it evaluates the message.
    FatalErrorWrapper::replace(
        [&](const std::string&, const std::string&, std::uint32_t) { laterClosureRan = true; });
    return std::string("made late");
  };
  try {
    fatalError(std::function<std::string()>(message));
  } catch (const Stopped& s) {
    EXPECT_EQ(s.message, "made late");
  }
  EXPECT_FALSE(laterClosureRan);
}

TEST(FatalErrorDeathTest, RestoreBringsBackTheStoppingDefault) {
  // In this style the child process runs the test afresh, and closures replaced inside the death
  // statement do not affect the parent.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        FatalErrorWrapper::replace(
            [](const std::string&, const std::string&, std::uint32_t) { throw Stopped{}; });
        FatalErrorWrapper::restore();
        fatalError("after restore");
      },
      "Fatal error: after restore");
}

TEST(FatalErrorDeathTest, TheStartUpClosureStopsWithTheReport) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(fatalError("bad"), "Fatal error: bad: file .*FatalErrorTests.cpp, line");
}

TEST(FatalErrorDeathTest, AClosureThatReturnsStillStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The empty pattern accepts whatever is printed; only the end of the process is checked.
  EXPECT_DEATH(
      {
        FatalErrorWrapper::replace([](const std::string&, const std::string&, int) {});
        fatalError("ignored");
      },
      "");
}
