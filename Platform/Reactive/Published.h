#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Reactive/Subjects.h"

// Observable objects and published properties.
//
//   class Model : public ObservableObject {
//    public:
//     Published<int> count{this, 0};
//   };
//   model.count = 3;                    // objectWillChange, then count.publisher() sends 3,
//                                       // then the value is stored
//   int n = model.count;                // or model.count.get()
//   model.count.publisher().sink(...)   // the platform's `$count`
//
// Every assignment publishes, equal to the old value or not. A subscriber
// reading the property back during the delivery sees the old value (the
// change is announced before it is stored). A new subscriber receives the
// current value at once.
//
// The subject that delivers is made when the publisher is first asked for:
// until then the property is its plain value, and an assignment only stores
// it. Most properties of a long list's rows are never observed.

using ObservableObjectPublisher = PassthroughSubject<Void, Never>;

class ObservableObject {
 public:
  virtual ~ObservableObject() = default;
  // Fires before each change of any Published property that names this object.
  ObservableObjectPublisher objectWillChange;
};

template <class Value>
class Published {
 public:
  Published() : Published(nullptr, Value{}) {}
  explicit Published(Value initial) : Published(nullptr, std::move(initial)) {}
  Published(ObservableObject* owner, Value initial);
  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;

  Value get() const;
  operator Value() const { return get(); }  // NOLINT(google-explicit-constructor)
  void set(Value value);
  Published& operator=(Value value) {
    set(std::move(value));
    return *this;
  }
  // Reads, changes and assigns the value (publishes like an assignment).
  template <class Fn>
  void modify(Fn change) {
    Value v = get();
    change(v);
    set(std::move(v));
  }

  // The property's publisher (the platform's `$property`): the current value
  // at once, then every assignment. Never fails or finishes.
  AnyPublisher<Value, Never> publisher() const;

  // Internal: keeps an `assign(to:)` subscription for the property's life.
  void keep(AnyCancellable cancellable);

 private:
  ObservableObject* owner_;
  mutable std::mutex mutex_;
  Value value_;
  // Delivers to subscribers, made by the first publisher() (guarded by
  // `mutex_`; never dropped once made); its own value is only its starting
  // point.
  mutable std::optional<CurrentValueSubject<Value, Never>> subject_;
  std::vector<AnyCancellable> assignments_;
};

#include "Platform/Reactive/detail/PublishedImpl.inl"
