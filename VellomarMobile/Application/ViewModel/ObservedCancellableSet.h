#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "Platform/Reactive/Cancellable.h"

// A set of cancellables that tells its observer after every change: an
// assignment, an insertion, a removal, or removing them all. Like the
// platform's set it owns what it holds: a cancellable that leaves it (or the
// set's end) cancels unless it is kept elsewhere.
//
// It can be given to `store`: `publisher.sink(...).store(dataSubscriptions)`.
class ObservedCancellableSet {
 public:
  using Observer = std::function<void(const ObservedCancellableSet&)>;

  explicit ObservedCancellableSet(Observer observer = nullptr) : observer_(std::move(observer)) {}
  ObservedCancellableSet(const ObservedCancellableSet&) = delete;
  ObservedCancellableSet& operator=(const ObservedCancellableSet&) = delete;

  ObservedCancellableSet& operator=(CancellableSet cancellables) {
    cancellables_ = std::move(cancellables);
    changed();
    return *this;
  }

  void insert(const AnyCancellable& cancellable) {
    cancellables_.insert(cancellable);
    changed();
  }
  // The form `AnyCancellable::store` uses.
  void push_back(const AnyCancellable& cancellable) { insert(cancellable); }
  void erase(const AnyCancellable& cancellable) {
    cancellables_.erase(cancellable);
    changed();
  }
  // Drops (and so cancels) every cancellable held.
  void removeAll() {
    cancellables_.clear();
    changed();
  }

  bool contains(const AnyCancellable& cancellable) const {
    return cancellables_.contains(cancellable);
  }
  std::size_t size() const { return cancellables_.size(); }
  bool empty() const { return cancellables_.empty(); }
  const CancellableSet& cancellables() const { return cancellables_; }

 private:
  void changed() {
    if (observer_) observer_(*this);
  }

  CancellableSet cancellables_;
  Observer observer_;
};
