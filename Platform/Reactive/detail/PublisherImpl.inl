// Definitions of AnyPublisher's members (included by Publisher.h): the basics
// and subscribing here, each family of operators in a header of its own
// (PublisherTransforming.h, PublisherCombining.h, PublisherTiming.h,
// PublisherErrors.h).
#pragma once

#include "Platform/Reactive/detail/Machinery.h"

// ---- Basics ----------------------------------------------------------------------------

template <class O, class F>
AnyPublisher<O, F>::AnyPublisher()
    : AnyPublisher([](const SubscriberPtr<O, F>& downstream) {
        auto emitter = platform_detail::share<platform_detail::Emitter<O, F>>(downstream);
        emitter->start();
        emitter->complete(Completion::finished());
      }) {}

template <class O, class F>
AnyPublisher<O, F>::AnyPublisher(SubscribeFunction subscribe)
    : subscribe_(platform_detail::share<const SubscribeFunction>(std::move(subscribe))) {}

template <class O, class F>
void AnyPublisher<O, F>::subscribe(const SubscriberPtr<O, F>& subscriber) const {
  (*subscribe_)(subscriber);
}

// ---- Subscribing ------------------------------------------------------------------------

template <class O, class F>
AnyCancellable AnyPublisher<O, F>::sink(std::function<void(const Completion&)> receiveCompletion,
                                        std::function<void(O)> receiveValue) const {
  auto sink = platform_detail::share<platform_detail::SinkSubscriber<O, F>>(
      std::move(receiveCompletion), std::move(receiveValue));
  subscribe(sink);
  return AnyCancellable(std::shared_ptr<Cancellable>(sink));
}

template <class O, class F>
AnyCancellable AnyPublisher<O, F>::sink(
    std::function<void(O)> receiveValue) const requires std::is_same_v<F, Never> {
  return sink(nullptr, std::move(receiveValue));
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::receive(const AnyScheduler& on) const {
  using namespace platform_detail;
  return makeOperator<O, F>(*this, DemandPolicy::forward, [on](const auto& emitter, const auto&) {
    return InnerHandlers<O, F>{
        [emitter, on](O v) {
          // Where the scheduler would run it inline, the value goes on at once.
          if (on.runsAtOnce()) {
            emitter->emit(std::move(v));
          } else {
            on.schedule([emitter, v = std::move(v)]() mutable { emitter->emit(std::move(v)); });
          }
          return Subscribers::Demand::none();
        },
        [emitter, on](Subscribers::Completion<F> c) {
          on.schedule([emitter, c = std::move(c)]() mutable { emitter->complete(std::move(c)); });
        }};
  });
}

template <class O, class F>
template <class Object, class Member>
AnyCancellable AnyPublisher<O, F>::assign(
    Member Object::*member, std::weak_ptr<Object> object) const requires std::is_same_v<F, Never> {
  return sink([member, object](const O& value) {
    if (auto strong = object.lock()) (*strong).*member = value;
  });
}
