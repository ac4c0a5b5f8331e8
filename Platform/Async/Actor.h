#pragma once

#include <string>
#include <type_traits>

#include "Platform/Async/Continuation.h"
#include "Platform/Dispatch/DispatchQueue.h"

// An actor-like serial executor: state guarded by an Actor is touched only by
// blocks that it runs, one at a time, in order, on its own serial queue.
//
//   Actor counter("Counter");
//   int n = co_await counter.run([&] { return ++count; });  // caller resumes on its own executor
class Actor {
 public:
  explicit Actor(std::string label, DispatchQoS qos = DispatchQoS::unspecified)
      : queue_(std::move(label), qos) {}

  // Runs `work` on the actor's queue and gives its result (or exception) to
  // the awaiting task.
  template <class Fn, class R = std::invoke_result_t<Fn&>>
  Task<R> run(Fn work) const;
  // Fire and forget.
  void post(std::function<void()> work) const { queue_.async(std::move(work)); }

  const DispatchQueue& queue() const { return queue_; }

 private:
  DispatchQueue queue_;
};

// The main thread as an actor.
struct MainActor {
  template <class Fn, class R = std::invoke_result_t<Fn&>>
  static Task<R> run(Fn work);
};

#include "Platform/Async/detail/ActorImpl.inl"
