#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

// Something that can be cancelled (a subscription, a repeating schedule).
class Cancellable {
 public:
  virtual ~Cancellable() = default;
  virtual void cancel() = 0;
};

// Cancels when the last copy is destroyed (or on `cancel()`, once). Copies
// share one identity, so a cancellable can be kept in a set and removed again.
class AnyCancellable {
  struct State;

 public:
  AnyCancellable() = default;  // an empty one, cancelling nothing
  explicit AnyCancellable(std::function<void()> cancel);
  explicit AnyCancellable(std::shared_ptr<Cancellable> cancellable);

  void cancel() const;
  bool isEmpty() const { return state_ == nullptr; }

  // Keeps this cancellable in `set` (the platform's `store(in: &set)`).
  void store(std::set<AnyCancellable>& set) const;
  template <class Container>
  void store(Container& container) const {
    container.push_back(*this);
  }

  // Names a cancellable without keeping it: a subscription's own handler can
  // hold one to find its subscription again, where holding the cancellable
  // itself would keep the subscription alive through its own handler.
  class Weak {
   public:
    Weak() = default;
    // The cancellable, while some copy of it is still kept.
    std::optional<AnyCancellable> lock() const;

   private:
    friend class AnyCancellable;
    std::weak_ptr<State> state_;
  };
  Weak weak() const;

  bool operator==(const AnyCancellable& o) const { return state_ == o.state_; }
  bool operator<(const AnyCancellable& o) const { return state_ < o.state_; }

 private:
  std::shared_ptr<State> state_;
};

// The platform's `Set<AnyCancellable>`. Clearing it (or destroying it) cancels
// every subscription it held; `erase(c)` drops one.
using CancellableSet = std::set<AnyCancellable>;
