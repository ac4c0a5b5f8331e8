#pragma once

#include <chrono>

// The dispatch library's worker threads as a whole. An idle worker ends a
// while after its last block (a serial queue's soon, the pool's after a few
// seconds), and a new one starts with the next block; so a thread may be
// starting or ending at any moment. Not at the program's end: there the
// exit's clean-ups and checks run (a leak check that stops every thread and
// reads what each holds must not meet one tearing down), and from
// `stayUntilExit` on no worker ends.
class WorkerThreads {
 public:
  // From now on no worker ends: idle ones wait for work until the process
  // exits. Waits, `atMost` (a moment), for those that were ending to be gone.
  static void stayUntilExit(std::chrono::milliseconds atMost = std::chrono::milliseconds(100));

  // For the workers: whether one with nothing to do may end (then it counts
  // as ending until its very end, its thread-local objects gone); false from
  // `stayUntilExit` on.
  static bool mayEnd();
  // The workers that chose to end and are not gone yet.
  static int ending();
};
