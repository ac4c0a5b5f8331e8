/*
 * Runs a cancel action at most once, either on request or when the last copy of its handle goes
 * away, and keeps such handles in a sorted vector. Copies share one State, whose address serves as
 * identity for equality and order. The set moves entries out of items_ before letting go of them,
 * because releasing a last copy runs its action, which may use the same set.
 */
#include "Platform/Reactive/Cancellable.h"

#include <algorithm>
#include <atomic>

// The action and the cancellable are set once, before the state is shared;
// the one thread that wins `cancelled` takes them, so they need no lock.
struct AnyCancellable::State {
  std::function<void()> action;
  std::shared_ptr<Cancellable> cancellable;
  std::atomic<bool> cancelled{false};

  void run() {
    if (cancelled.exchange(true, std::memory_order_acq_rel)) return;
    // Moving both into locals releases whatever they capture when this call returns, even if
    // copies of the handle live on.
    auto a = std::move(action);
    auto c = std::move(cancellable);
    if (a) a();
    if (c) c->cancel();
  }
  // Does nothing after an earlier cancel. An action must not throw here, since an exception
  // leaving a destructor ends the process.
  ~State() { run(); }
};

AnyCancellable::AnyCancellable(std::function<void()> cancel) : state_(std::make_shared<State>()) {
  state_->action = std::move(cancel);
}

AnyCancellable::AnyCancellable(std::shared_ptr<Cancellable> cancellable)
    : state_(std::make_shared<State>()) {
  state_->cancellable = std::move(cancellable);
}

void AnyCancellable::cancel() const {
  if (state_) state_->run();
}

AnyCancellable::Weak AnyCancellable::weak() const {
  Weak weak;
  weak.state_ = state_;
  return weak;
}

// The returned handle is a full owner: if the other copies go meanwhile, the cancel waits until
// this one is dropped. A weak made from an empty handle gives nullopt.
std::optional<AnyCancellable> AnyCancellable::Weak::lock() const {
  auto state = state_.lock();
  if (!state) return std::nullopt;
  AnyCancellable kept;
  kept.state_ = std::move(state);
  return kept;
}

void AnyCancellable::store(CancellableSet& set) const {
  set.insert(*this);
}

void AnyCancellable::store(std::set<AnyCancellable>& set) const {
  set.insert(*this);
}

CancellableSet::CancellableSet(std::initializer_list<AnyCancellable> cancellables) {
  for (const auto& cancellable : cancellables) insert(cancellable);
}

CancellableSet& CancellableSet::operator=(const CancellableSet& other) {
  if (this != &other) replace(other.items_);
  return *this;
}

CancellableSet& CancellableSet::operator=(CancellableSet&& other) noexcept {
  if (this != &other) replace(std::exchange(other.items_, {}));
  return *this;
}

bool CancellableSet::insert(AnyCancellable cancellable) {
  const auto at = std::lower_bound(items_.begin(), items_.end(), cancellable);
  // A duplicate is merely dropped; the stored copy keeps the State alive, so nothing is cancelled.
  // Empty handles all compare equal, so at most one is held.
  if (at != items_.end() && *at == cancellable) return false;
  items_.insert(at, std::move(cancellable));
  return true;
}

std::size_t CancellableSet::erase(const AnyCancellable& cancellable) {
  const auto at = std::lower_bound(items_.begin(), items_.end(), cancellable);
  if (at == items_.end() || !(*at == cancellable)) return 0;
  // Out of the set before it can cancel.
  AnyCancellable leaving = std::move(*at);
  items_.erase(at);
  return 1;
}

void CancellableSet::clear() noexcept {
  if (items_.empty()) return;
  Items leaving = std::exchange(items_, {});
  leaving.clear();
  // Keeps the room for the next ones, unless a cancel stored some meanwhile.
  if (items_.empty()) items_.swap(leaving);
}

void CancellableSet::replace(Items kept) noexcept {
  // The old entries go at the end of this scope, once items_ holds the new ones. An entry present
  // in both is not cancelled, as the new copy still owns it.
  Items leaving = std::exchange(items_, std::move(kept));
}

bool CancellableSet::contains(const AnyCancellable& cancellable) const {
  return std::binary_search(items_.begin(), items_.end(), cancellable);
}
