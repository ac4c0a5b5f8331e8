#pragma once

// The machinery under every publisher: the emitter that delivers to one
// subscriber (demand, buffering, serial delivery, silence after cancel), the
// slot that holds an upstream subscription, and the closure-based subscriber
// that operators attach upstream. Internal to the publisher framework.

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace platform_detail {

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

// A sequence of upstream slots where only the latest matters (concatenation,
// retry, catch, switchToLatest). Cancelling cancels the current one and every
// later one.
class SerialSlot {
 public:
  // A new current slot (asking for unlimited values); the previous one is
  // cancelled when `cancelPrevious`.
  std::shared_ptr<UpstreamSlot> next(bool cancelPrevious);
  bool isCurrent(const std::shared_ptr<UpstreamSlot>& slot) const;
  void cancel();

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<UpstreamSlot> current_;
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
template <class O, class F>
class Emitter final : public Subscription, public std::enable_shared_from_this<Emitter<O, F>> {
 public:
  using Completion = Subscribers::Completion<F>;
  using Demand = Subscribers::Demand;

  explicit Emitter(SubscriberPtr<O, F> downstream) : downstream_(std::move(downstream)) {}

  // What a request or a cancel from downstream does upstream.
  void setHooks(std::function<void(Demand)> onRequest, std::function<void()> onCancel) {
    std::lock_guard lock(mutex_);
    onRequest_ = std::move(onRequest);
    onCancel_ = std::move(onCancel);
  }

  // Hands the subscription to the downstream subscriber, then delivers what
  // was queued before and what it asked for meanwhile.
  void start() {
    SubscriberPtr<O, F> downstream;
    std::unique_lock lock(mutex_);
    awaitTurn(lock);
    if (started_) return;
    started_ = true;
    downstream = downstream_;
    if (!downstream) return;
    {
      // Holding the turn: no other thread delivers before the subscription is handed over.
      DeliveryTurn turn(*this, lock);
      lock.unlock();
      downstream->receive(SubscriptionPtr(this->shared_from_this()));
      downstream.reset();
      lock.lock();
      deliverQueued(lock);
    }
  }

  // Queues a value and delivers it if downstream asked for it.
  void emit(O value, Overflow overflow = Overflow::buffer) {
    std::unique_lock lock(mutex_);
    awaitTurn(lock);
    if (cancelled_ || terminated_) return;
    std::size_t room = demand_.isUnlimited() ? values_.size() + 1 : clampDemand(demand_.max());
    if (overflow != Overflow::buffer && values_.size() >= room) {
      if (overflow == Overflow::drop) return;
      if (values_.size() > room) {
        values_.back() = std::move(value);  // the newest replaces the undelivered one
        return;
      }
    }
    values_.push_back(std::move(value));
    drain(lock);
  }

  // Queues the completion; it follows the queued values. Later calls are ignored.
  void complete(Completion completion) {
    std::unique_lock lock(mutex_);
    awaitTurn(lock);
    if (cancelled_ || terminated_) return;
    terminated_ = true;
    completion_.emplace(std::move(completion));
    drain(lock);
  }

  bool isActive() const {
    std::lock_guard lock(mutex_);
    return !cancelled_ && !terminated_;
  }

  void request(Demand demand) override {
    std::function<void(Demand)> hook;
    {
      std::unique_lock lock(mutex_);
      if (cancelled_ || demand.isNone()) return;
      demand_ += demand;
      hook = onRequest_;
      // A thread delivering right now picks the demand up before it lets go.
      drain(lock);
    }
    if (hook) hook(demand);
  }

  void cancel() override {
    std::function<void()> onCancel;
    std::function<void(Demand)> onRequest;
    SubscriberPtr<O, F> downstream;
    std::deque<O> values;
    {
      std::lock_guard lock(mutex_);
      if (cancelled_) return;
      cancelled_ = true;
      onCancel.swap(onCancel_);
      onRequest.swap(onRequest_);
      downstream.swap(downstream_);
      values.swap(values_);
    }
    turnFreed_.notify_all();
    if (onCancel) onCancel();
  }

 private:
  static std::size_t clampDemand(std::int64_t max) {
    return max > 0 ? static_cast<std::size_t>(max) : 0;
  }

  // Holds the delivery turn for the current thread; gives it back however the
  // delivery ends, also when downstream throws.
  class DeliveryTurn {
   public:
    DeliveryTurn(Emitter& emitter, std::unique_lock<std::mutex>& lock)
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
    Emitter& emitter_;
    std::unique_lock<std::mutex>& lock_;
  };

  // Waits while another thread delivers.
  void awaitTurn(std::unique_lock<std::mutex>& lock) {
    const auto self = std::this_thread::get_id();
    turnFreed_.wait(
        lock, [&] { return cancelled_ || deliverer_ == std::thread::id() || deliverer_ == self; });
  }

  // Delivers what can be delivered now, unless a delivery is under way
  // (further up this thread's stack, or on another thread that will see the
  // new state before it lets go).
  void drain(std::unique_lock<std::mutex>& lock) {
    if (!started_ || deliverer_ != std::thread::id()) return;
    DeliveryTurn turn(*this, lock);
    deliverQueued(lock);
  }

  // Called with the lock held and the turn taken; returns with the lock held.
  void deliverQueued(std::unique_lock<std::mutex>& lock) {
    for (;;) {
      if (cancelled_ || !downstream_) return;
      if (!values_.empty() && (demand_.isUnlimited() || demand_.max() > 0)) {
        O value = std::move(values_.front());
        values_.pop_front();
        demand_.decrement();
        auto downstream = downstream_;
        lock.unlock();
        Demand more = downstream->receive(std::move(value));
        downstream.reset();
        lock.lock();
        if (!cancelled_) demand_ += more;
        continue;
      }
      if (values_.empty() && completion_) {
        auto downstream = std::move(downstream_);
        Completion completion = std::move(*completion_);
        completion_.reset();
        auto onRequest = std::move(onRequest_);
        auto onCancel = std::move(onCancel_);
        lock.unlock();
        onRequest = nullptr;
        onCancel = nullptr;
        downstream->receive(std::move(completion));
        downstream.reset();
        lock.lock();
      }
      return;
    }
  }

  mutable std::mutex mutex_;
  std::condition_variable turnFreed_;
  SubscriberPtr<O, F> downstream_;
  std::deque<O> values_;
  std::optional<Completion> completion_;
  Demand demand_ = Demand::none();
  std::thread::id deliverer_;
  bool started_ = false;
  bool cancelled_ = false;
  bool terminated_ = false;
  std::function<void(Demand)> onRequest_;
  std::function<void()> onCancel_;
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
  return std::make_shared<LambdaSubscriber<I, F>>(std::move(slot), std::move(value),
                                                  std::move(completion));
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

// Builds an operator: per subscriber, one emitter downstream and one closure
// subscriber upstream, made by `make(emitter, slot)`.
template <class U, class F2, class O, class F, class Make>
AnyPublisher<U, F2> makeOperator(const AnyPublisher<O, F>& upstream, DemandPolicy policy,
                                 Make make) {
  return AnyPublisher<U, F2>([upstream, policy, make](const SubscriberPtr<U, F2>& downstream) {
    auto emitter = std::make_shared<Emitter<U, F2>>(downstream);
    auto slot = std::make_shared<UpstreamSlot>();
    InnerHandlers<O, F> handlers = make(emitter, slot);
    auto inner =
        makeSubscriber<O, F>(slot, std::move(handlers.value), std::move(handlers.completion));
    if (policy == DemandPolicy::forward) {
      emitter->setHooks([slot](Subscribers::Demand d) { slot->request(d); },
                        [slot] { slot->cancel(); });
    } else {
      emitter->setHooks(nullptr, [slot] { slot->cancel(); });
      slot->request(Subscribers::Demand::unlimited());
    }
    emitter->start();
    if (!slot->isCancelled()) upstream.subscribe(inner);
  });
}

// Completion conversions.
template <class F2, class F, class Fn>
Subscribers::Completion<F2> mapCompletion(const Subscribers::Completion<F>& completion,
                                          Fn&& mapFailure) {
  if (completion.isFinished()) return Subscribers::Completion<F2>::finished();
  if constexpr (std::is_same_v<F, Never>) {
    std::terminate();
  } else {
    return Subscribers::Completion<F2>::failure(mapFailure(completion.error()));
  }
}

template <class F2, class F>
Subscribers::Completion<F2> castCompletion(const Subscribers::Completion<F>& completion) {
  return mapCompletion<F2>(completion, [](const F& error) -> F2 {
    if constexpr (std::is_convertible_v<F, F2>) {
      return error;
    } else if constexpr (std::is_same_v<F2, Error>) {
      return toError(error);
    } else {
      std::terminate();
    }
  });
}

// The subscriber behind sink().
template <class O, class F>
class SinkSubscriber final : public Subscriber<O, F>, public Cancellable {
 public:
  using ValueFn = std::function<void(const O&)>;
  using CompletionFn = std::function<void(const Subscribers::Completion<F>&)>;

  SinkSubscriber(CompletionFn completion, ValueFn value)
      : value_(std::make_shared<ValueFn>(std::move(value))), completion_(std::move(completion)) {}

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
    if (fn && *fn) (*fn)(input);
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

void printEvent(const std::string& prefix, const std::string& event);

template <class T>
std::string describe(const T& value) {
  if constexpr (requires(std::ostream & os) { os << value; }) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else {
    return "(value)";
  }
}

}  // namespace platform_detail
