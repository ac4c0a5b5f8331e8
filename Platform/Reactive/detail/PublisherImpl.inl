// Definitions of AnyPublisher's members (included by Publisher.h): the basics
// and subscribing here, each family of operators in a file of its own.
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
                                        std::function<void(const O&)> receiveValue) const {
  auto sink = platform_detail::share<platform_detail::SinkSubscriber<O, F>>(
      std::move(receiveCompletion), std::move(receiveValue));
  subscribe(sink);
  return AnyCancellable(std::shared_ptr<Cancellable>(sink));
}

template <class O, class F>
AnyCancellable AnyPublisher<O, F>::sink(
    std::function<void(const O&)> receiveValue) const requires std::is_same_v<F, Never> {
  return sink(nullptr, std::move(receiveValue));
}

template <class O, class F>
template <class Object, class Member>
AnyCancellable AnyPublisher<O, F>::assign(
    Member Object::*member, std::weak_ptr<Object> object) const requires std::is_same_v<F, Never> {
  return sink([member, object](const O& value) {
    if (auto strong = object.lock()) (*strong).*member = value;
  });
}

#include "Platform/Reactive/detail/PublisherCombiningImpl.inl"
#include "Platform/Reactive/detail/PublisherErrorsImpl.inl"
#include "Platform/Reactive/detail/PublisherTimingImpl.inl"
#include "Platform/Reactive/detail/PublisherTransformingImpl.inl"
