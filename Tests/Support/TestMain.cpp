#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Dispatch/WorkerThreads.h"

// Libraries that keep state for the life of the process and never free it;
// the leak checker of sanitizer builds reads its suppressions from this hook.
// (It lives beside main so that every test program links it.)
// - Fontconfig (under Pango) keeps its font configuration.
// - sphinxbase's JSGF parser, used by the speech tests' grammars, keeps what
//   it allocates while reading a grammar.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libsphinxbase.so\n";
}

// ThreadSanitizer builds: libstdc++ is not built with the sanitizer, so the
// atomic count that the copies of an exception_ptr share is invisible to it,
// and the release of the last copy (freeing the exception, on whichever
// thread) reads as a race with every earlier use of the exception on
// another thread.
extern "C" const char* __tsan_default_suppressions() {
  return "race:std::__exception_ptr::exception_ptr::_M_release\n";
}

namespace {

// After each test: run what the test left on the main queue (so nothing
// leaks into the next test), then drop timers and anything still queued.
class MainLoopReset : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    RunLoop::main().runUntilIdle();
    RunLoop::main().reset();
  }
};

// Under CI (CI=true in the environment) a program passes only when it ran
// a test, and when none of its tests skipped but those whose skip is the
// point (testsupport::skipByDesign()): a case that skips for want of a tool
// or a service is a check CI did not make. Prints each such skip with its
// reason; returns whether CI may count the run as passed.
bool passesUnderCI(const testing::UnitTest& unit) {
  const char* ci = std::getenv("CI");
  if (ci == nullptr || std::string_view(ci) != "true") return true;
  if (GTEST_FLAG_GET(list_tests)) return true;  // test discovery lists, runs none
  if (unit.test_to_run_count() == 0) {
    std::fprintf(stderr, "CI: no test ran (does the filter match any?)\n");
    return false;
  }
  bool passes = true;
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& info = *suite.GetTestInfo(t);
      const testing::TestResult& result = *info.result();
      if (!info.should_run() || !result.Skipped()) continue;
      bool byDesign = false;
      for (int p = 0; p < result.test_property_count(); ++p) {
        const testing::TestProperty& property = result.GetTestProperty(p);
        byDesign |= std::string_view(property.key()) == "skip" &&
                    std::string_view(property.value()) == "by design";
      }
      if (byDesign) continue;
      std::string_view reason;
      for (int r = 0; r < result.total_part_count(); ++r) {
        if (result.GetTestPartResult(r).skipped()) reason = result.GetTestPartResult(r).message();
      }
      std::fprintf(stderr, "CI: %s.%s skipped, which fails CI: %.*s\n", suite.name(), info.name(),
                   static_cast<int>(reason.size()), reason.data());
      passes = false;
    }
  }
  return passes;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (!DispatchQueue::isMainThread()) {
    std::fprintf(stderr, "the tests must run on the process's main thread\n");
    return 1;
  }
  // The main queue is bound to this thread's run loop.
  RunLoop::main();
  testing::UnitTest::GetInstance()->listeners().Append(new MainLoopReset);
  int status = RUN_ALL_TESTS();
  // As the app's end: no worker thread ends during the exit's leak check
  // (one that the last tests' blocks left idle would end a moment later).
  WorkerThreads::stayUntilExit();
  if (!passesUnderCI(*testing::UnitTest::GetInstance())) return 1;
  return status;
}
