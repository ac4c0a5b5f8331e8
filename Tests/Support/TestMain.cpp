#include <gmock/gmock.h>

#include <cstdio>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"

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

namespace {

// After each test: run what the test left on the main queue (so nothing
// leaks into the next test), then drop timers and anything still queued.
class MainLoopReset : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    RunLoop::main().runUntilIdle();
    RunLoop::main().reset();
  }
};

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
  return RUN_ALL_TESTS();
}
