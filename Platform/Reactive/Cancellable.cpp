#include "Platform/Reactive/Cancellable.h"

#include <atomic>
#include <mutex>

struct AnyCancellable::State {
  std::mutex mutex;
  std::function<void()> action;
  std::shared_ptr<Cancellable> cancellable;
  std::atomic<bool> cancelled{false};

  void run() {
    if (cancelled.exchange(true)) return;
    std::function<void()> a;
    std::shared_ptr<Cancellable> c;
    {
      std::lock_guard lock(mutex);
      a.swap(action);
      c.swap(cancellable);
    }
    if (a) a();
    if (c) c->cancel();
  }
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

std::optional<AnyCancellable> AnyCancellable::Weak::lock() const {
  auto state = state_.lock();
  if (!state) return std::nullopt;
  AnyCancellable kept;
  kept.state_ = std::move(state);
  return kept;
}

void AnyCancellable::store(std::set<AnyCancellable>& set) const {
  set.insert(*this);
}
