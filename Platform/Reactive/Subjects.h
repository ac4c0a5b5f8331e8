#pragma once

#include "Platform/Reactive/Publisher.h"

// Subjects: publishers that code sends values into. Copies share one subject.
// Thread-safe: send from any thread; subscribers may cancel from any thread.
// A value sent while a subscriber has no outstanding demand is dropped for it.
// After a completion, later sends are ignored and new subscribers receive the
// completion at once.

template <class Output, class Failure>
class PassthroughSubject : public AnyPublisher<Output, Failure> {
 public:
  PassthroughSubject();

  void send(Output value) const;
  void send() const requires std::is_same_v<Output, Void> { send(Void{}); }
  void send(const Subscribers::Completion<Failure>& completion) const;
  void sendFinished() const { send(Subscribers::Completion<Failure>::finished()); }
  void sendFailure(Failure error) const {
    send(Subscribers::Completion<Failure>::failure(std::move(error)));
  }

  std::size_t subscriberCount() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Holds a current value: a new subscriber receives it at once; `send` stores
// the value, then delivers it; `value()` reads it from any thread. A
// subscriber without demand gets, when it asks, the value current then.
template <class Output, class Failure>
class CurrentValueSubject : public AnyPublisher<Output, Failure> {
 public:
  explicit CurrentValueSubject(Output initial);

  Output value() const;
  void setValue(Output value) const { send(std::move(value)); }
  void send(Output value) const;
  void send(const Subscribers::Completion<Failure>& completion) const;
  void sendFinished() const { send(Subscribers::Completion<Failure>::finished()); }
  void sendFailure(Failure error) const {
    send(Subscribers::Completion<Failure>::failure(std::move(error)));
  }

  std::size_t subscriberCount() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

#include "Platform/Reactive/detail/SubjectsImpl.inl"
