#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// Something that can be cancelled (a subscription, a repeating schedule).
class Cancellable {
 public:
  virtual ~Cancellable() = default;
  virtual void cancel() = 0;
};

// Cancels when the last copy is destroyed (or on `cancel()`, once). Copies
// share one identity, so a cancellable can be kept in a set and removed again.
class CancellableSet;

class AnyCancellable {
  struct State;

 public:
  AnyCancellable() = default;  // an empty one, cancelling nothing
  explicit AnyCancellable(std::function<void()> cancel);
  explicit AnyCancellable(std::shared_ptr<Cancellable> cancellable);

  void cancel() const;
  bool isEmpty() const { return state_ == nullptr; }

  // Keeps this cancellable in `set` (the platform's `store(in: &set)`).
  void store(CancellableSet& set) const;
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
// every subscription it held; `erase(c)` drops one. It holds each cancellable
// once, in the order of a std::set, in one sorted vector: a view's or a
// cell's handful of subscriptions is stored and dropped again for every row
// it shows, and the vector keeps its room across the clears where a tree
// would allocate and free a node for each. A cancellable that cancels while
// it leaves finds the set already without it, so its cancel may store into
// or erase from the same set.
class CancellableSet {
  using Items = std::vector<AnyCancellable>;

 public:
  using value_type = AnyCancellable;
  using iterator = Items::const_iterator;
  using const_iterator = Items::const_iterator;

  CancellableSet() = default;
  CancellableSet(std::initializer_list<AnyCancellable> cancellables);
  CancellableSet(const CancellableSet&) = default;
  CancellableSet(CancellableSet&& other) noexcept : items_(std::exchange(other.items_, {})) {}
  CancellableSet& operator=(const CancellableSet& other);
  CancellableSet& operator=(CancellableSet&& other) noexcept;
  ~CancellableSet() { clear(); }

  // Keeps the cancellable; false when it was kept already.
  bool insert(AnyCancellable cancellable);
  // Drops the cancellable (cancelling it unless kept elsewhere); how many went.
  std::size_t erase(const AnyCancellable& cancellable);
  // Drops every cancellable.
  void clear() noexcept;

  bool contains(const AnyCancellable& cancellable) const;
  std::size_t count(const AnyCancellable& cancellable) const { return contains(cancellable); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  // Lets go of what `items_` held before it was replaced by `kept`.
  void replace(Items kept) noexcept;

  Items items_;
};
