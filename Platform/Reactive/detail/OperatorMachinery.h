#pragma once

// What the operators build on besides Machinery.h: the serial slot,
// completion conversions, concatenation and the printing helpers. Internal
// to the publisher framework.

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "Platform/Reactive/detail/Machinery.h"

namespace platform_detail {

// A sequence of upstream slots where only the latest matters (concatenation,
// retry, catch, switchToLatest). Cancelling cancels the current one and every
// later one.
class SerialSlot {
 public:
  // A new current slot (asking for unlimited values); the previous one is
  // cancelled when `cancelPrevious`.
  std::shared_ptr<UpstreamSlot> next(bool cancelPrevious);
  bool isCurrent(const std::shared_ptr<UpstreamSlot>& slot) const;
  void cancel();

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<UpstreamSlot> current_;
  bool cancelled_ = false;
};

// Completion conversions.
template <class F2, class F, class Fn>
Subscribers::Completion<F2> mapCompletion(const Subscribers::Completion<F>& completion,
                                          Fn&& mapFailure) {
  if (completion.isFinished()) return Subscribers::Completion<F2>::finished();
  if constexpr (std::is_same_v<F, Never>) {
    std::terminate();
  } else {
    return Subscribers::Completion<F2>::failure(mapFailure(completion.error()));
  }
}

template <class F2, class F>
Subscribers::Completion<F2> castCompletion(const Subscribers::Completion<F>& completion) {
  return mapCompletion<F2>(completion, [](const F& error) -> F2 {
    if constexpr (std::is_convertible_v<F, F2>) {
      return error;
    } else if constexpr (std::is_same_v<F2, Error>) {
      return toError(error);
    } else {
      std::terminate();
    }
  });
}

void printEvent(const std::string& prefix, const std::string& event);

template <class T>
std::string describe(const T& value) {
  if constexpr (requires(std::ostream & os) { os << value; }) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else {
    return "(value)";
  }
}

// The values of `first`, then those of `second` once `first` finished.
template <class O, class F>
AnyPublisher<O, F> concatenate(AnyPublisher<O, F> first, AnyPublisher<O, F> second) {
  return AnyPublisher<O, F>([first, second](const SubscriberPtr<O, F>& downstream) {
    auto emitter = platform_detail::share<Emitter<O, F>>(downstream);
    auto serial = std::make_shared<SerialSlot>();
    emitter->setHooks(nullptr, [serial] { serial->cancel(); });
    emitter->start();
    auto subscribeTo = [emitter, serial](const AnyPublisher<O, F>& publisher,
                                         std::function<void()> onFinished) {
      auto slot = serial->next(false);
      publisher.subscribe(makeSubscriber<O, F>(
          slot,
          [emitter](O v) {
            emitter->emit(std::move(v));
            return Subscribers::Demand::none();
          },
          [emitter, onFinished](Subscribers::Completion<F> c) {
            if (c.isFinished() && onFinished) {
              onFinished();
            } else {
              emitter->complete(std::move(c));
            }
          }));
    };
    subscribeTo(first, [subscribeTo, second] { subscribeTo(second, nullptr); });
  });
}

}  // namespace platform_detail
