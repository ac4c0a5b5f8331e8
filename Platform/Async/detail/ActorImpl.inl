// Definitions of Actor and MainActor (included by Actor.h).
#pragma once

namespace platform_detail {

template <class R, class Fn>
Task<R> runOnQueue(DispatchQueue queue, Fn work) {
  auto body = [queue, work](CheckedContinuation<R, Error> continuation) {
    queue.async([continuation, work]() mutable {
      try {
        if constexpr (std::is_void_v<R>) {
          work();
          continuation.resume();
        } else {
          continuation.resume(work());
        }
      } catch (...) {
        continuation.resume(std::current_exception());
      }
    });
  };
  if constexpr (std::is_void_v<R>) {
    co_await withCheckedThrowingContinuation<R>("Actor.run", body);
  } else {
    co_return co_await withCheckedThrowingContinuation<R>("Actor.run", body);
  }
}

}  // namespace platform_detail

template <class Fn, class R>
Task<R> Actor::run(Fn work) const {
  return platform_detail::runOnQueue<R>(queue_, std::move(work));
}

template <class Fn, class R>
Task<R> MainActor::run(Fn work) {
  return platform_detail::runOnQueue<R>(DispatchQueue::main(), std::move(work));
}
