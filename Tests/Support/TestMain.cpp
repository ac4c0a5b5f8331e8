#include <gmock/gmock.h>

#include <cstdio>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"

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
