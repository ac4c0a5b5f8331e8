#pragma once

// The machinery under every publisher: the emitter that delivers to one
// subscriber (demand, buffering, serial delivery, silence after cancel), the
// slot that holds an upstream subscription, and the closure-based subscriber
// that operators attach upstream. Internal to the publisher framework.

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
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

// Delivers to one downstream subscriber, as its subscription.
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

  // Hands the subscription to the downstream subscriber.
  void start() {
    SubscriberPtr<O, F> downstream;
    {
      std::lock_guard lock(mutex_);
      downstream = downstream_;
    }
    if (downstream) downstream->receive(SubscriptionPtr(this->shared_from_this()));
  }

  // Queues a value; it is delivered when there is demand. With
  // `dropWithoutDemand` (subjects) a value that cannot be delivered now is dropped.
  void emit(O value, bool dropWithoutDemand = false) {
    {
      std::lock_guard lock(mutex_);
      if (cancelled_ || terminated_) return;
      if (dropWithoutDemand && !demand_.isUnlimited() &&
          demand_.max() <= static_cast<std::int64_t>(values_.size()))
        return;
      values_.push_back(std::move(value));
    }
    drain();
  }

  // Queues the completion; it follows the queued values. Later calls are ignored.
  void complete(Completion completion) {
    {
      std::lock_guard lock(mutex_);
      if (cancelled_ || terminated_) return;
      terminated_ = true;
      completion_.emplace(std::move(completion));
    }
    drain();
  }

  bool isActive() const {
    std::lock_guard lock(mutex_);
    return !cancelled_ && !terminated_;
  }

  void request(Demand demand) override {
    std::function<void(Demand)> hook;
    {
      std::lock_guard lock(mutex_);
      if (cancelled_ || demand.isNone()) return;
      demand_ += demand;
      hook = onRequest_;
    }
    drain();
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
    if (onCancel) onCancel();
  }

 private:
  void drain() {
    std::unique_lock lock(mutex_);
    if (draining_) return;
    draining_ = true;
    for (;;) {
      if (cancelled_ || !downstream_) break;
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
      break;
    }
    draining_ = false;
  }

  mutable std::mutex mutex_;
  SubscriberPtr<O, F> downstream_;
  std::deque<O> values_;
  std::optional<Completion> completion_;
  Demand demand_ = Demand::none();
  bool draining_ = false;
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
