#pragma once

// The machinery under every publisher: the emitter that delivers to one
// subscriber (demand, buffering, serial delivery, silence after cancel), the
// slot that holds an upstream subscription, the closure-based subscriber and
// the builder of an operator (which receive(on:) uses), and the subscriber
// behind sink(). What only the other operators use is in
// OperatorMachinery.h. Internal to the publisher framework.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace platform_detail {

// A new shared object, as std::make_shared makes it but for the one
// allocation: make_shared costs the compiler about three times as much for
// every type, and the framework shares objects of hundreds of value types.
template <class T, class... Args>
std::shared_ptr<T> share(Args&&... args) {
  return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
}

// An upstream subscription that may arrive after requests or a cancel.
class UpstreamSlot {
 public:
  void set(SubscriptionPtr subscription);
  void request(Subscribers::Demand demand);
  void cancel();
  bool isCancelled() const;

 private:
  mutable std::mutex mutex_;
  SubscriptionPtr subscription_;
  Subscribers::Demand pending_ = Subscribers::Demand::none();
  bool cancelled_ = false;
};

// What `Emitter::emit` does with a value that downstream has not asked for yet.
enum class Overflow {
  buffer,  // keep it until there is demand (operators)
  drop,    // drop it (PassthroughSubject)
  latest,  // keep only the newest one, delivered on the next request (CurrentValueSubject)
};

// Delivers to one downstream subscriber, as its subscription.
//
// Delivery is serial: one thread at a time delivers. A thread that emits while
// another one delivers waits for it, then delivers its own value itself, so a
// value is delivered before `emit` returns (when there is demand) and no
// thread is kept delivering values that other threads keep sending. A value
// emitted during a delivery on the same thread (a sink sending into its own
// chain) is queued and follows once the current delivery returns. Nothing
// reaches downstream before it has received its subscription.
//
// The core holds the demand, the delivery turn and the hooks, and runs the
// delivery loop; the typed emitter below holds only downstream, its queue and
// the completion, so that what every value type instantiates stays small.
class EmitterCore : public Subscription, public std::enable_shared_from_this<EmitterCore> {
 public:
  using Demand = Subscribers::Demand;

  // What a request or a cancel from downstream does upstream.
  void setHooks(std::function<void(Demand)> onRequest, std::function<void()> onCancel);
  // The same for an operator with one upstream slot: a cancel cancels it,
  // and requests go on to it when `forwardsRequests`.
  void setUpstream(std::shared_ptr<UpstreamSlot> slot, bool forwardsRequests);
  // Hands the subscription to the downstream subscriber, then delivers what
  // was queued before and what it asked for meanwhile.
  void start();
  bool isActive() const;
  void request(Demand demand) override;
  void cancel() override;

 protected:
  EmitterCore() = default;
  ~EmitterCore() override;

  // The typed half. With the lock held: how many values wait.
  virtual std::size_t queuedCount() const = 0;
  // With the lock held and the turn taken: delivers the first queued value
  // with the lock let go; returns the demand downstream added.
  virtual Demand deliverFirst(std::unique_lock<std::mutex>& lock) = 0;
  // With the lock held and the turn taken: hands the subscription over with
  // the lock let go.
  virtual void handOver(std::unique_lock<std::mutex>& lock, SubscriptionPtr subscription) = 0;
  // With the lock held: downstream and the completion leave the emitter for
  // `sendCompletion`, which runs next on the same thread without the lock.
  virtual void takeCompletion() = 0;
  virtual void sendCompletion() = 0;
  // After a cancel, without the lock: lets go of downstream and the queue.
  virtual void discard() = 0;

  // For emit and complete: waits for the turn; false once nothing more is taken.
  bool admits(std::unique_lock<std::mutex>& lock);
  // How many values the queue may hold before a value overflows.
  std::size_t room(std::size_t queued) const;
  // The completion is queued; it follows the queued values.
  void terminate() {
    terminated_ = true;
    completionQueued_ = true;
  }
  // Delivers what can be delivered now, unless a delivery is under way
  // (further up this thread's stack, or on another thread that will see the
  // new state before it lets go).
  void drain(std::unique_lock<std::mutex>& lock);
  // For emit, with the lock held: whether a new value would be the next one
  // delivered, now, by this thread (nothing queued, none delivering, demand
  // left); if so, one value of the demand is taken for it.
  bool takesAtOnce();
  // With the lock held and the turn taken, after a value taken at once was
  // delivered: adds the demand downstream added, then delivers what was
  // queued meanwhile.
  void delivered(std::unique_lock<std::mutex>& lock, Demand more);

  // Holds the delivery turn for the current thread; gives it back however the
  // delivery ends, also when downstream throws.
  class DeliveryTurn;

  mutable std::mutex mutex_;

 private:
  void awaitTurn(std::unique_lock<std::mutex>& lock);
  // Called with the lock held and the turn taken; returns with the lock held.
  void deliverQueued(std::unique_lock<std::mutex>& lock);

  std::condition_variable turnFreed_;
  Demand demand_ = Demand::none();
  std::thread::id deliverer_;
  bool started_ = false;
  bool cancelled_ = false;
  bool terminated_ = false;
  bool completionQueued_ = false;
  // Downstream is held until the completion is delivered or a cancel.
  bool attached_ = true;
  std::function<void(Demand)> onRequest_;
  std::function<void()> onCancel_;
  std::shared_ptr<UpstreamSlot> upstream_;
  bool forwardsRequests_ = false;
};

class EmitterCore::DeliveryTurn {
 public:
  DeliveryTurn(EmitterCore& emitter, std::unique_lock<std::mutex>& lock)
      : emitter_(emitter), lock_(lock) {
    emitter_.deliverer_ = std::this_thread::get_id();
  }
  ~DeliveryTurn() {
    if (!lock_.owns_lock()) lock_.lock();
    emitter_.deliverer_ = std::thread::id();
    emitter_.turnFreed_.notify_all();
  }
  DeliveryTurn(const DeliveryTurn&) = delete;
  DeliveryTurn& operator=(const DeliveryTurn&) = delete;

 private:
  EmitterCore& emitter_;
  std::unique_lock<std::mutex>& lock_;
};

template <class O, class F>
class Emitter final : public EmitterCore {
 public:
  using Completion = Subscribers::Completion<F>;

  explicit Emitter(SubscriberPtr<O, F> downstream) : downstream_(std::move(downstream)) {}

  // Queues a value and delivers it if downstream asked for it.
  void emit(O value, Overflow overflow = Overflow::buffer) {
    std::unique_lock lock(mutex_);
    if (!admits(lock)) return;
    const std::size_t limit = room(queuedCount());
    if (overflow != Overflow::buffer && queuedCount() >= limit) {
      if (overflow == Overflow::drop) return;
      if (queuedCount() > limit) {
        values_.back() = std::move(value);  // the newest replaces the undelivered one
        return;
      }
    }
    if (takesAtOnce()) {
      // Nothing waits and nobody delivers: the value goes straight down,
      // as the queue would have sent it, without passing through it.
      DeliveryTurn turn(*this, lock);
      delivered(lock, deliver(lock, std::move(value)));
      return;
    }
    values_.push_back(std::move(value));
    drain(lock);
  }

  // Queues the completion; it follows the queued values. Later calls are ignored.
  void complete(Completion completion) {
    std::unique_lock lock(mutex_);
    if (!admits(lock)) return;
    completion_.emplace(std::move(completion));
    terminate();
    drain(lock);
  }

 private:
  std::size_t queuedCount() const override { return values_.size() - first_; }

  Demand deliverFirst(std::unique_lock<std::mutex>& lock) override {
    O value = std::move(values_[first_]);
    if (++first_ == values_.size()) {
      values_.clear();
      first_ = 0;
    } else if (first_ >= 64 && 2 * first_ >= values_.size()) {
      values_.erase(values_.begin(), values_.begin() + static_cast<std::ptrdiff_t>(first_));
      first_ = 0;
    }
    return deliver(lock, std::move(value));
  }

  // With the lock held and the turn taken: delivers with the lock let go.
  Demand deliver(std::unique_lock<std::mutex>& lock, O value) {
    auto downstream = downstream_;
    lock.unlock();
    const Demand more = downstream->receive(std::move(value));
    downstream.reset();
    lock.lock();
    return more;
  }

  void handOver(std::unique_lock<std::mutex>& lock, SubscriptionPtr subscription) override {
    auto downstream = downstream_;
    lock.unlock();
    downstream->receive(std::move(subscription));
    downstream.reset();
    lock.lock();
  }

  void takeCompletion() override {
    finalDownstream_ = std::move(downstream_);
    finalCompletion_.emplace(std::move(*completion_));
    completion_.reset();
  }

  void sendCompletion() override {
    auto downstream = std::move(finalDownstream_);
    Completion completion = std::move(*finalCompletion_);
    finalCompletion_.reset();
    downstream->receive(std::move(completion));
  }

  void discard() override {
    SubscriberPtr<O, F> downstream;
    std::vector<O> values;
    std::lock_guard lock(mutex_);
    downstream.swap(downstream_);
    values.swap(values_);
    first_ = 0;
  }

  SubscriberPtr<O, F> downstream_;
  // The queue: the values from `first_` on wait (a vector instantiates far
  // less than a deque for every value type).
  std::vector<O> values_;
  std::size_t first_ = 0;
  std::optional<Completion> completion_;
  // Only the thread delivering the completion touches these.
  SubscriberPtr<O, F> finalDownstream_;
  std::optional<Completion> finalCompletion_;
};

template <class O, class F>
using EmitterPtr = std::shared_ptr<Emitter<O, F>>;

// A subscriber made of closures; its upstream subscription goes into a slot.
template <class I, class F>
class LambdaSubscriber final : public Subscriber<I, F> {
 public:
  using ValueFn = std::function<Subscribers::Demand(I)>;
  using CompletionFn = std::function<void(Subscribers::Completion<F>)>;

  LambdaSubscriber(std::shared_ptr<UpstreamSlot> slot, ValueFn value, CompletionFn completion)
      : slot_(std::move(slot)), value_(std::move(value)), completion_(std::move(completion)) {}

  void receive(SubscriptionPtr subscription) override { slot_->set(std::move(subscription)); }
  Subscribers::Demand receive(I input) override {
    return value_ ? value_(std::move(input)) : Subscribers::Demand::none();
  }
  void receive(Subscribers::Completion<F> completion) override {
    auto fn = std::move(completion_);
    value_ = nullptr;
    if (fn) fn(std::move(completion));
  }

 private:
  std::shared_ptr<UpstreamSlot> slot_;
  ValueFn value_;
  CompletionFn completion_;
};

template <class I, class F>
std::shared_ptr<LambdaSubscriber<I, F>> makeSubscriber(
    std::shared_ptr<UpstreamSlot> slot, typename LambdaSubscriber<I, F>::ValueFn value,
    typename LambdaSubscriber<I, F>::CompletionFn completion) {
  return share<LambdaSubscriber<I, F>>(std::move(slot), std::move(value), std::move(completion));
}

template <class I, class F>
struct InnerHandlers {
  std::function<Subscribers::Demand(I)> value;
  std::function<void(Subscribers::Completion<F>)> completion;
};

enum class DemandPolicy {
  forward,    // downstream's requests go upstream as they are (one value in, at most one out)
  unlimited,  // ask upstream for everything; the emitter buffers for downstream
};

// Ties an operator's emitter to its upstream slot: downstream's cancel
// cancels upstream, and upstream is asked as the policy says.
void connect(EmitterCore& emitter, const std::shared_ptr<UpstreamSlot>& slot, DemandPolicy policy);

// Builds an operator: per subscriber, one emitter downstream and one closure
// subscriber upstream, made by `make(emitter, slot)`.
template <class U, class F2, class O, class F, class Make>
AnyPublisher<U, F2> makeOperator(const AnyPublisher<O, F>& upstream, DemandPolicy policy,
                                 Make make) {
  return AnyPublisher<U, F2>([upstream, policy, make](const SubscriberPtr<U, F2>& downstream) {
    auto emitter = share<Emitter<U, F2>>(downstream);
    auto slot = std::make_shared<UpstreamSlot>();
    InnerHandlers<O, F> handlers = make(emitter, slot);
    auto inner =
        makeSubscriber<O, F>(slot, std::move(handlers.value), std::move(handlers.completion));
    connect(*emitter, slot, policy);
    emitter->start();
    if (!slot->isCancelled()) upstream.subscribe(inner);
  });
}

// The subscriber behind sink().
template <class O, class F>
class SinkSubscriber final : public Subscriber<O, F>, public Cancellable {
 public:
  using ValueFn = std::function<void(O)>;
  using CompletionFn = std::function<void(const Subscribers::Completion<F>&)>;

  SinkSubscriber(CompletionFn completion, ValueFn value)
      : value_(share<ValueFn>(std::move(value))), completion_(std::move(completion)) {}

  void receive(SubscriptionPtr subscription) override {
    {
      std::lock_guard lock(mutex_);
      if (done_ || subscription_) {
        subscription->cancel();
        return;
      }
      subscription_ = subscription;
    }
    subscription->request(Subscribers::Demand::unlimited());
  }
  Subscribers::Demand receive(O input) override {
    std::shared_ptr<ValueFn> fn;
    {
      std::lock_guard lock(mutex_);
      if (done_) return Subscribers::Demand::none();
      fn = value_;
    }
    if (fn && *fn) (*fn)(std::move(input));
    return Subscribers::Demand::none();
  }
  void receive(Subscribers::Completion<F> completion) override {
    CompletionFn fn;
    std::shared_ptr<ValueFn> value;
    SubscriptionPtr subscription;
    {
      std::lock_guard lock(mutex_);
      if (done_) return;
      done_ = true;
      fn.swap(completion_);
      value.swap(value_);
      subscription.swap(subscription_);
    }
    if (fn) fn(completion);
  }
  void cancel() override {
    CompletionFn fn;
    std::shared_ptr<ValueFn> value;
    SubscriptionPtr subscription;
    {
      std::lock_guard lock(mutex_);
      if (done_) return;
      done_ = true;
      fn.swap(completion_);
      value.swap(value_);
      subscription.swap(subscription_);
    }
    if (subscription) subscription->cancel();
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<ValueFn> value_;
  CompletionFn completion_;
  SubscriptionPtr subscription_;
  bool done_ = false;
};

}  // namespace platform_detail
