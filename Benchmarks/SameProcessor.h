#pragma once

#include <sched.h>

// While alive, the calling thread runs on the processor it ran on as this
// was made, where a program may run on several: the host's processors each
// switch between a fast and a slow spell of their own, so figures timed in
// turn are read against each other only on the same one.
class SameProcessor {
 public:
  SameProcessor() {
    const int processor = sched_getcpu();
    if (processor < 0 || sched_getaffinity(0, sizeof before_, &before_) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~SameProcessor() {
    if (pinned_) sched_setaffinity(0, sizeof before_, &before_);
  }
  SameProcessor(const SameProcessor&) = delete;
  SameProcessor& operator=(const SameProcessor&) = delete;

 private:
  cpu_set_t before_{};
  bool pinned_ = false;
};
