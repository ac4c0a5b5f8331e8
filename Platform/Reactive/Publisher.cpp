#include "Platform/Reactive/Publisher.h"

#include <cstdio>

namespace platform_detail {

void UpstreamSlot::set(SubscriptionPtr subscription) {
  Subscribers::Demand pending = Subscribers::Demand::none();
  {
    std::lock_guard lock(mutex_);
    if (!cancelled_ && !subscription_) {
      subscription_ = subscription;
      pending = pending_;
      pending_ = Subscribers::Demand::none();
      subscription.reset();
    }
  }
  if (subscription) {
    subscription->cancel();  // cancelled already, or a second subscription
    return;
  }
  if (!pending.isNone()) request(pending);
}

void UpstreamSlot::request(Subscribers::Demand demand) {
  SubscriptionPtr subscription;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) return;
    if (!subscription_) {
      pending_ += demand;
      return;
    }
    subscription = subscription_;
  }
  subscription->request(demand);
}

void UpstreamSlot::cancel() {
  SubscriptionPtr subscription;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) return;
    cancelled_ = true;
    subscription.swap(subscription_);
  }
  if (subscription) subscription->cancel();
}

bool UpstreamSlot::isCancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

std::shared_ptr<UpstreamSlot> SerialSlot::next(bool cancelPrevious) {
  auto slot = std::make_shared<UpstreamSlot>();
  std::shared_ptr<UpstreamSlot> previous;
  bool cancelled;
  {
    std::lock_guard lock(mutex_);
    cancelled = cancelled_;
    if (!cancelled) {
      previous = std::move(current_);
      current_ = slot;
    }
  }
  if (cancelled) slot->cancel();
  slot->request(Subscribers::Demand::unlimited());
  if (previous && cancelPrevious) previous->cancel();
  return slot;
}

bool SerialSlot::isCurrent(const std::shared_ptr<UpstreamSlot>& slot) const {
  std::lock_guard lock(mutex_);
  return current_ == slot;
}

void SerialSlot::cancel() {
  std::shared_ptr<UpstreamSlot> current;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) return;
    cancelled_ = true;
    current.swap(current_);
  }
  if (current) current->cancel();
}

void printEvent(const std::string& prefix, const std::string& event) {
  std::fprintf(stderr, "%s%s%s\n", prefix.c_str(), prefix.empty() ? "" : ": ", event.c_str());
}

}  // namespace platform_detail
