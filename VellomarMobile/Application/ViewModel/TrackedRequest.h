#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Reactive/Publisher.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"

// Runs one service request for a view model: its events arrive on the view
// model's queue, its subscription sits in `dataSubscriptions` (so the view
// model is busy) until it completes, and both handlers hold the view model
// weakly and do nothing once it is gone. On success the value handler runs
// before the completion handler, while the view model is still busy. The
// value is handed over: a handler that takes it by value keeps it uncopied.
// Returns the subscription as `dataSubscriptions` keeps it, named weakly
// (empty when the request completed while subscribing), for a view model
// that cancels some of its requests and not others.
//
//   trackRequest(*this, api->refreshAPITokenPublisher(),
//                [](PinPadViewModel& self, const AuthenticatedUser& user) { ... },
//                [](PinPadViewModel& self, const Subscribers::Completion<NetworkError>& end)
//                {...});
template <class ViewModel, class Output, class Failure>
AnyCancellable::Weak trackRequest(
    ViewModel& viewModel, AnyPublisher<Output, Failure> request,
    std::type_identity_t<std::function<void(ViewModel&, Output)>> receiveValue,
    std::type_identity_t<std::function<void(ViewModel&, const Subscribers::Completion<Failure>&)>>
        receiveCompletion = nullptr) {
  // Shared with the completion handler: whether it ran, and the
  // subscription once it is kept (named weakly: the handler is part of the
  // subscription, which `dataSubscriptions` alone keeps).
  struct Token {
    bool completed = false;
    AnyCancellable::Weak subscription;
  };
  auto token = std::make_shared<Token>();
  std::weak_ptr<ViewModel> weak = std::static_pointer_cast<ViewModel>(viewModel.shared_from_this());
  auto subscription = request.receive(viewModel.viewModelQueue())
                          .sink(
                              [weak, token, receiveCompletion = std::move(receiveCompletion)](
                                  const Subscribers::Completion<Failure>& completion) {
                                token->completed = true;
                                auto self = weak.lock();
                                if (!self) return;
                                if (receiveCompletion) receiveCompletion(*self, completion);
                                if (auto kept = token->subscription.lock())
                                  self->dataSubscriptions.erase(*kept);
                              },
                              [weak, receiveValue = std::move(receiveValue)](Output value) {
                                if (auto self = weak.lock()) receiveValue(*self, std::move(value));
                              });
  if (!token->completed) {  // completed while subscribing: keep nothing
    token->subscription = subscription.weak();
    viewModel.dataSubscriptions.insert(subscription);
  }
  return token->subscription;
}
