#pragma once

#include <utility>

#include "Platform/Reactive/Published.h"
#include "Platform/Reactive/Subjects.h"

// A list page's state, published as a Published property is (the owner's
// objectWillChange first, then the property's publisher, the current value
// at once to a new subscriber) but stored before the subscribers are told.
// What a delivery reaches reads the state it is given: the table taking the
// state in looks ahead, and asking the page for its next page then pages on
// from the state the table shows, not from the one before. Reading the
// state hands out the stored one, not a copy.
template <class Value>
class DetailPageListState {
 public:
  DetailPageListState(ObservableObject* owner, Value initial)
      : owner_(owner), value_(initial), subject_(std::move(initial)) {}
  DetailPageListState(const DetailPageListState&) = delete;
  DetailPageListState& operator=(const DetailPageListState&) = delete;

  const Value& get() const { return value_; }
  operator Value() const { return get(); }  // NOLINT(google-explicit-constructor)
  void set(Value value) {
    if (owner_) owner_->objectWillChange.send();
    value_ = value;
    subject_.send(std::move(value));
  }
  DetailPageListState& operator=(Value value) {
    set(std::move(value));
    return *this;
  }

  AnyPublisher<Value, Never> publisher() const { return subject_; }

 private:
  ObservableObject* owner_;
  // The subject's value, kept to be read in place.
  Value value_;
  CurrentValueSubject<Value, Never> subject_;
};
