#pragma once

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Reactive/Scheduler.h"

// The app's named queues, each handed out as a type-erased scheduler (the
// platform's `DispatchQueue.viewModelQueue` and friends).
//
// Every read other than viewModelQueue() creates a new serial queue with the
// label and quality of service below, so a queue is shared only by keeping
// the scheduler that one read returned. viewModelQueue() always wraps the one
// main queue. A scheduler keeps its queue alive. Readable from any thread.
struct NamedQueues {
  static AnySchedulerOf<DispatchQueue> viewModelQueue();      // the main queue
  static AnySchedulerOf<DispatchQueue> debounceQueue();       // "Debounce", unspecified QoS
  static AnySchedulerOf<DispatchQueue> apiQueue();            // "API", user-initiated
  static AnySchedulerOf<DispatchQueue> apiDelegateQueue();    // "APIDelegate", user-initiated
  static AnySchedulerOf<DispatchQueue> documentQueue();       // "Documents", utility
  static AnySchedulerOf<DispatchQueue> imageQueue();          // "Images", utility
  static AnySchedulerOf<DispatchQueue> imageDelegateQueue();  // "ImagesDelegate", utility
};
