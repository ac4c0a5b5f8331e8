#include "Platform/Dispatch/ClosingGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

// A close waits for the pieces inside (but the caller's own), refuses later
// ones but for work within one inside, and gives up waiting after its time.
TEST(ClosingGateTest, ACloseWaitsForThePiecesInsideAndRefusesLaterOnes) {
  ClosingGate gate;
  ASSERT_TRUE(gate.enter());
  ASSERT_TRUE(gate.enter());
  std::promise<void> release;
  std::thread piece([&] {
    release.get_future().wait();
    gate.leave();
  });
  std::atomic<bool> closed{false};
  std::thread closer([&] {
    gate.close(1);  // one is the closer's own
    closed = true;
  });
  // The piece stays inside until the close waits for it (or returned without).
  while (gate.waitingCloses() == 0 && !closed) std::this_thread::yield();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(gate.isClosed());
  EXPECT_FALSE(gate.enter());
  EXPECT_TRUE(gate.enter(/*withinOneInside=*/true));
  gate.leave();
  release.set_value();
  piece.join();
  closer.join();
  EXPECT_TRUE(closed);
  EXPECT_EQ(gate.inside(), 1);
  EXPECT_EQ(gate.waitingCloses(), 0);

  ClosingGate stuck;
  ASSERT_TRUE(stuck.enter());
  stuck.close(0, std::chrono::milliseconds(0));
  EXPECT_TRUE(stuck.isClosed());
  EXPECT_EQ(stuck.inside(), 1);
}
