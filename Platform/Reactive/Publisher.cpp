/*
 * Carries demand, values and cancellation between publishers and subscribers across threads. A
 * slot stands in for an upstream subscription that may arrive late, while an emitter queues what
 * its subscriber has not asked for and lets one thread at a time deliver. Demand travels up
 * through request, and cancel travels the same way. State changes happen under a mutex, while
 * upstream calls and hooks run after it is released, so they may call back in.
 */
#include "Platform/Reactive/Publisher.h"

#include "Platform/Reactive/detail/OperatorMachinery.h"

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
      // Emptying the local marks the subscription as accepted; if it is still set after the block,
      // it was refused.
      subscription.reset();
    }
  }
  if (subscription) {
    subscription->cancel();  // cancelled already, or a second subscription
    return;
  }
  // Demand asked for before the subscription came is passed on in one call: requests for 2 and 3
  // arrive as 5. request locks again, so this has to follow the block.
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
    // The local copy keeps the subscription alive if another thread cancels the slot before the
    // call below.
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

EmitterCore::~EmitterCore() = default;

void EmitterCore::setHooks(std::function<void(Demand)> onRequest, std::function<void()> onCancel) {
  std::lock_guard lock(mutex_);
  onRequest_ = std::move(onRequest);
  onCancel_ = std::move(onCancel);
}

void EmitterCore::setUpstream(std::shared_ptr<UpstreamSlot> slot, bool forwardsRequests) {
  std::lock_guard lock(mutex_);
  upstream_ = std::move(slot);
  forwardsRequests_ = forwardsRequests;
}

void EmitterCore::start() {
  std::unique_lock lock(mutex_);
  awaitTurn(lock);
  if (started_) return;
  started_ = true;
  if (cancelled_ || !attached_) return;
  // Holding the turn: no other thread delivers before the subscription is handed over.
  DeliveryTurn turn(*this, lock);
  // Goes out before the queue, so the subscriber has its subscription before any value queued
  // earlier.
  handOver(lock, SubscriptionPtr(shared_from_this()));
  deliverQueued(lock);
}

bool EmitterCore::isActive() const {
  std::lock_guard lock(mutex_);
  return !cancelled_ && !terminated_;
}

void EmitterCore::request(Demand demand) {
  std::function<void(Demand)> hook;
  std::shared_ptr<UpstreamSlot> upstream;
  {
    std::unique_lock lock(mutex_);
    if (cancelled_ || demand.isNone()) return;
    demand_ += demand;
    if (onRequest_) hook = onRequest_;
    if (forwardsRequests_) upstream = upstream_;
    // A thread delivering right now picks the demand up before it lets go.
    drain(lock);
  }
  if (hook) hook(demand);
  if (upstream) upstream->request(demand);
}

// Does not wait for a delivery already under way; that loop sees cancelled_ on its next pass and
// stops. The hooks are swapped out so that they run and are destroyed without the lock.
void EmitterCore::cancel() {
  std::function<void()> onCancel;
  std::function<void(Demand)> onRequest;
  std::shared_ptr<UpstreamSlot> upstream;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) return;
    cancelled_ = true;
    attached_ = false;
    onCancel.swap(onCancel_);
    onRequest.swap(onRequest_);
    upstream.swap(upstream_);
  }
  // Threads in awaitTurn also wait for cancelled_ and would otherwise sleep on.
  turnFreed_.notify_all();
  if (onCancel) onCancel();
  if (upstream) upstream->cancel();
  discard();
}

bool EmitterCore::admits(std::unique_lock<std::mutex>& lock) {
  awaitTurn(lock);
  return !cancelled_ && !terminated_;
}

// Unlimited demand gives one more than is queued, so there is room for another value: 4 queued
// gives 5. A demand of 3 gives 3 whatever the queue holds.
std::size_t EmitterCore::room(std::size_t queued) const {
  if (demand_.isUnlimited()) return queued + 1;
  const std::int64_t max = demand_.max();
  return max > 0 ? static_cast<std::size_t>(max) : 0;
}

void EmitterCore::awaitTurn(std::unique_lock<std::mutex>& lock) {
  const auto self = std::this_thread::get_id();
  // The delivering thread itself passes, so a call made from inside its own delivery does not wait
  // for itself.
  turnFreed_.wait(
      lock, [&] { return cancelled_ || deliverer_ == std::thread::id() || deliverer_ == self; });
}

void EmitterCore::drain(std::unique_lock<std::mutex>& lock) {
  if (!started_ || deliverer_ != std::thread::id()) return;
  DeliveryTurn turn(*this, lock);
  deliverQueued(lock);
}

// Answering true also uses up one unit of demand, so the caller must then deliver. A non-empty
// queue refuses, or the new value would overtake older ones.
bool EmitterCore::takesAtOnce() {
  if (!started_ || !attached_ || deliverer_ != std::thread::id() || queuedCount() > 0) return false;
  if (!demand_.isUnlimited() && demand_.max() == 0) return false;
  demand_.decrement();
  return true;
}

void EmitterCore::delivered(std::unique_lock<std::mutex>& lock, Demand more) {
  if (!cancelled_) demand_ += more;
  deliverQueued(lock);
}

// Sends queued values while demand lasts, adding what each delivery asks for. With 3 queued and a
// demand of 2, and no more asked for, two go out and the third stays. Completion needs no demand
// but waits until the queue is empty.
void EmitterCore::deliverQueued(std::unique_lock<std::mutex>& lock) {
  for (;;) {
    if (cancelled_ || !attached_) return;
    const std::size_t queued = queuedCount();
    if (queued > 0 && (demand_.isUnlimited() || demand_.max() > 0)) {
      demand_.decrement();
      const Demand more = deliverFirst(lock);
      if (!cancelled_) demand_ += more;
      continue;
    }
    if (queued == 0 && completionQueued_) {
      completionQueued_ = false;
      attached_ = false;
      takeCompletion();
      auto onRequest = std::move(onRequest_);
      auto onCancel = std::move(onCancel_);
      auto upstream = std::move(upstream_);
      // Destroying the hooks can run the destructors of their captures, so this happens unlocked,
      // and before the completion is sent.
      lock.unlock();
      onRequest = nullptr;
      onCancel = nullptr;
      upstream.reset();
      sendCompletion();
      lock.lock();
    }
    return;
  }
}

void connect(EmitterCore& emitter, const std::shared_ptr<UpstreamSlot>& slot, DemandPolicy policy) {
  emitter.setUpstream(slot, policy == DemandPolicy::forward);
  if (policy == DemandPolicy::unlimited) slot->request(Subscribers::Demand::unlimited());
}

// After a cancel the new slot is returned already cancelled, so a subscription set on it is
// cancelled at once. Otherwise it becomes current before the previous one is cancelled, so
// isCurrent already rejects the old slot by then.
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

// A prefix "a" with event "x" prints "a: x"; an empty prefix leaves out the separator.
void printEvent(const std::string& prefix, const std::string& event) {
  std::fprintf(stderr, "%s%s%s\n", prefix.c_str(), prefix.empty() ? "" : ": ", event.c_str());
}

}  // namespace platform_detail
