// Definitions of Published (included by Published.h).
#pragma once

template <class Value>
Published<Value>::Published(ObservableObject* owner, Value initial)
    : owner_(owner), value_(std::move(initial)) {}

template <class Value>
Value Published<Value>::get() const {
  std::lock_guard guard(lock());
  return value_;
}

template <class Value>
void Published<Value>::set(Value value) {
  if (owner_) owner_->objectWillChange.send();
  std::unique_lock guard(lock());
  // Without a subject there is nobody to tell: a subject made later starts
  // from the value stored here, under the same lock.
  std::shared_ptr<Subject> subject = subject_.lock();
  if (subject) {
    guard.unlock();
    // Announced before it is stored: subscribers reading the property back
    // during the delivery see the old value.
    subject->send(value, &subject->value);
    guard.lock();
  }
  // The old value is let go of outside the lock, which other properties
  // share: its destruction may assign them.
  std::swap(value_, value);
  guard.unlock();
}

template <class Value>
AnyPublisher<Value, Never> Published<Value>::publisher() const {
  std::lock_guard guard(lock());
  return platform_detail::weaklyHeldPublisher<Value>(subject_, value_);
}

template <class Value>
void Published<Value>::keep(AnyCancellable cancellable) {
  std::lock_guard guard(lock());
  if (!assignments_) assignments_ = std::make_unique<std::vector<AnyCancellable>>();
  assignments_->push_back(std::move(cancellable));
}

template <class O, class F>
void AnyPublisher<O, F>::assign(Published<O>& property) const requires std::is_same_v<F, Never> {
  Published<O>* target = &property;
  property.keep(sink([target](const O& value) { target->set(value); }));
}
