// Definitions of Published (included by Published.h).
#pragma once

template <class Value>
Published<Value>::Published(ObservableObject* owner, Value initial)
    : owner_(owner), value_(initial), subject_(std::move(initial)) {}

template <class Value>
Value Published<Value>::get() const {
  std::lock_guard lock(mutex_);
  return value_;
}

template <class Value>
void Published<Value>::set(Value value) {
  if (owner_) owner_->objectWillChange.send();
  // Announced before it is stored: subscribers reading the property back
  // during the delivery see the old value.
  subject_.send(value);
  std::lock_guard lock(mutex_);
  value_ = std::move(value);
}

template <class Value>
void Published<Value>::keep(AnyCancellable cancellable) {
  std::lock_guard lock(mutex_);
  assignments_.push_back(std::move(cancellable));
}

template <class O, class F>
void AnyPublisher<O, F>::assign(Published<O>& property) const requires std::is_same_v<F, Never> {
  Published<O>* target = &property;
  property.keep(sink([target](const O& value) { target->set(value); }));
}
