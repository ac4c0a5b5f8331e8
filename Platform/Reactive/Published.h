#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <utility>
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
// The subject that delivers is made when the publisher is first asked for,
// and the property holds it only weakly: the publishers it gave and the
// subscriptions to them hold it, and once the last of them has gone the
// property is its plain value again, until it is observed anew. Most
// properties of a long list's rows are observed only while a cell shows the
// row, or never.

namespace platform_detail {
// The lock of the property (or announcements) at the address: one of a
// fixed few, so that a property costs no lock of its own.
std::mutex& publishedLock(const void* property);
}  // namespace platform_detail

// An object's announcements of its coming changes: a passthrough subject
// without values, made when first subscribed to and held, as a published
// property's, by the subscriptions only. Until then, and once they have
// gone, an announcement tells nobody and costs a look.
class ObservableObjectPublisher {
 public:
  ObservableObjectPublisher() = default;
  ObservableObjectPublisher(const ObservableObjectPublisher&) = delete;
  ObservableObjectPublisher& operator=(const ObservableObjectPublisher&) = delete;

  void send() const;
  AnyPublisher<Void, Never> publisher() const;
  template <class... Handlers>
  [[nodiscard]] AnyCancellable sink(Handlers&&... handlers) const {
    return publisher().sink(std::forward<Handlers>(handlers)...);
  }

 private:
  mutable std::weak_ptr<platform_detail::PassthroughCore<Void, Never>> subject_;
};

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
  using Subject = platform_detail::CurrentValueCore<Value, Never>;

  // The lock that guards the property: one of a few shared by all
  // properties, held only to read or write these members.
  std::mutex& lock() const { return platform_detail::publishedLock(this); }

  ObservableObject* owner_;
  Value value_;
  // Delivers to subscribers while any are there (see above); its own value
  // is only its starting point.
  mutable std::weak_ptr<Subject> subject_;
  std::unique_ptr<std::vector<AnyCancellable>> assignments_;
};

#include "Platform/Reactive/detail/PublishedImpl.inl"
