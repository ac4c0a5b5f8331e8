// Definitions of Published (included by Published.h).
#pragma once

template <class Value>
Published<Value>::Published(ObservableObject* owner, Value initial)
    : owner_(owner), value_(std::move(initial)) {}

template <class Value>
Value Published<Value>::get() const {
  std::lock_guard lock(mutex_);
  return value_;
}

template <class Value>
void Published<Value>::set(Value value) {
  if (owner_) owner_->objectWillChange.send();
  std::unique_lock lock(mutex_);
  // Without a subject there is nobody to tell: a subject made later starts
  // from the value stored here, under the same lock.
  if (!subject_) {
    value_ = std::move(value);
    return;
  }
  const CurrentValueSubject<Value, Never>& subject = *subject_;
  lock.unlock();
  // Announced before it is stored: subscribers reading the property back
  // during the delivery see the old value.
  subject.send(value);
  lock.lock();
  value_ = std::move(value);
}

template <class Value>
AnyPublisher<Value, Never> Published<Value>::publisher() const {
  std::lock_guard lock(mutex_);
  if (!subject_) subject_.emplace(value_);
  return *subject_;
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
