#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Result.h"
#include "Platform/Reactive/Scheduler.h"

// The publisher/subscriber framework.
//
// Every publisher is an `AnyPublisher<Output, Failure>` (subjects, Future and
// the other sources derive from it), and every operator is a member function
// returning a new AnyPublisher, so chains read like the platform:
//
//   subject.map([](int v) { return v * 2; })
//       .removeDuplicates()
//       .receive(DispatchQueue::main())
//       .sink([weak = weak_from_this()](int v) { ... })
//       .store(cancellables);
//
// Failure types: `Never` (cannot fail), `Error` (std::exception_ptr: any
// error) or an error value type. Demand: a subscriber asks for values with
// `Subscription::request`; a publisher never delivers more than was asked for
// (operators buffer what they cannot deliver yet; subjects drop a value for a
// subscriber without demand). A cancelled subscription delivers nothing
// afterwards, not even a completion. Deliveries to one subscriber never
// overlap, also when the upstream sends from several threads.

namespace Subscribers {

class Demand {
 public:
  static constexpr Demand unlimited() { return Demand(-1); }
  static constexpr Demand none() { return Demand(0); }
  static constexpr Demand max(std::int64_t n) { return Demand(n < 0 ? 0 : n); }

  constexpr bool isUnlimited() const { return value_ < 0; }
  constexpr bool isNone() const { return value_ == 0; }
  // The number of values asked for; meaningless when unlimited.
  constexpr std::int64_t max() const { return value_; }

  constexpr Demand operator+(Demand o) const {
    if (isUnlimited() || o.isUnlimited()) return unlimited();
    return Demand(value_ + o.value_);
  }
  constexpr Demand& operator+=(Demand o) { return *this = *this + o; }
  // One value delivered.
  constexpr Demand& decrement() {
    if (value_ > 0) --value_;
    return *this;
  }
  constexpr bool operator==(const Demand&) const = default;

 private:
  constexpr explicit Demand(std::int64_t v) : value_(v) {}
  std::int64_t value_;
};

template <class Failure>
class Completion {
 public:
  static Completion finished() { return Completion(); }
  static Completion failure(Failure error) {
    Completion c;
    c.error_.emplace(std::move(error));
    return c;
  }
  bool isFinished() const { return !error_.has_value(); }
  bool isFailure() const { return error_.has_value(); }
  const Failure& error() const { return *error_; }

 private:
  Completion() = default;
  std::optional<Failure> error_;
};

}  // namespace Subscribers

class Subscription : public Cancellable {
 public:
  virtual void request(Subscribers::Demand demand) = 0;
};
using SubscriptionPtr = std::shared_ptr<Subscription>;

template <class Input, class Failure>
class Subscriber {
 public:
  virtual ~Subscriber() = default;
  virtual void receive(SubscriptionPtr subscription) = 0;
  virtual Subscribers::Demand receive(Input input) = 0;
  virtual void receive(Subscribers::Completion<Failure> completion) = 0;
};
template <class Input, class Failure>
using SubscriberPtr = std::shared_ptr<Subscriber<Input, Failure>>;

template <class Output, class Failure>
class AnyPublisher;

template <class Output>
class Published;

// Any publisher type: AnyPublisher or a class derived from it.
template <class P>
concept PublisherType = requires {
  typename P::OutputType;
  typename P::FailureType;
}
&&std::is_convertible_v<P, AnyPublisher<typename P::OutputType, typename P::FailureType>>;

template <class T>
struct IsAnyPublisher : std::false_type {};
template <class O, class F>
struct IsAnyPublisher<AnyPublisher<O, F>> : std::true_type {};

template <class Output, class Failure>
class AnyPublisher {
 public:
  using OutputType = Output;
  using FailureType = Failure;
  using Completion = Subscribers::Completion<Failure>;
  using SubscribeFunction = std::function<void(const SubscriberPtr<Output, Failure>&)>;

  // A publisher that finishes at once without a value.
  AnyPublisher();
  // A publisher from its subscribe function: called once per subscriber.
  explicit AnyPublisher(SubscribeFunction subscribe);

  // Attaches a subscriber: it first receives its subscription.
  void subscribe(const SubscriberPtr<Output, Failure>& subscriber) const;
  AnyPublisher eraseToAnyPublisher() const { return *this; }

  // ---- Subscribing ---------------------------------------------------------
  // Requests unlimited values; the closures are released on completion or
  // cancellation. Keep the returned cancellable for as long as you want values.
  // Each value is handed over to `receiveValue`, which may take it by value
  // and keep it without a copy (or read it through a constant reference).
  [[nodiscard]] AnyCancellable sink(std::function<void(const Completion&)> receiveCompletion,
                                    std::function<void(Output)> receiveValue) const;
  [[nodiscard]] AnyCancellable sink(
      std::function<void(Output)> receiveValue) const requires std::is_same_v<Failure, Never>;
  // Writes each value into a published property; the subscription lives as
  // long as the property (the platform's `assign(to: &$property)`).
  void assign(Published<Output>& property) const requires std::is_same_v<Failure, Never>;
  // Writes each value into `object->*member` while the object lives (held weakly).
  template <class Object, class Member>
  [[nodiscard]] AnyCancellable assign(Member Object::*member, std::weak_ptr<Object> object)
      const requires std::is_same_v<Failure, Never>;
  // Delivers values and completion through `scheduler.schedule`: for a
  // dispatch queue always on a later turn of that queue, in order.
  AnyPublisher receive(const AnyScheduler& on) const;

  // Each family is defined in a header that a source using one includes:
  // PublisherTransforming.h (filter, removeDuplicates and dropFirst also in
  // PublisherFiltering.h), PublisherCombining.h, -Timing.h and -Errors.h.

  // ---- Transforming (PublisherTransforming.h) ------------------------------
  template <class Fn, class U = std::decay_t<std::invoke_result_t<Fn&, const Output&>>>
  AnyPublisher<U, Failure> map(Fn transform) const;
  // A throwing transform: a throw fails the stream with that exception.
  template <class Fn, class U = std::decay_t<std::invoke_result_t<Fn&, const Output&>>>
  AnyPublisher<U, Error> tryMap(Fn transform) const;
  template <class Fn, class F2 = std::decay_t<std::invoke_result_t<Fn&, const Failure&>>>
  AnyPublisher<Output, F2> mapError(Fn transform) const;
  AnyPublisher filter(std::function<bool(const Output&)> isIncluded) const;
  // `transform` returns std::optional<U>; empty optionals are left out.
  template <class Fn,
            class U = typename std::decay_t<std::invoke_result_t<Fn&, const Output&>>::value_type>
  AnyPublisher<U, Failure> compactMap(Fn transform) const;
  // `transform` returns a publisher with the same Failure (or Never); its
  // values are merged; finishes when upstream and every inner one finished.
  template <class Fn, class P = std::decay_t<std::invoke_result_t<Fn&, const Output&>>>
  AnyPublisher<typename P::OutputType, Failure> flatMap(Fn transform) const;
  // For a publisher of publishers: follows the latest inner publisher only.
  auto switchToLatest() const requires IsAnyPublisher<Output>::value;
  AnyPublisher removeDuplicates() const requires std::equality_comparable<Output>;
  AnyPublisher removeDuplicates(
      std::function<bool(const Output&, const Output&)> isDuplicate) const;
  AnyPublisher dropFirst(std::size_t count = 1) const;
  AnyPublisher prepend(std::vector<Output> values) const;
  AnyPublisher prepend(std::initializer_list<Output> values) const {
    return prepend(std::vector<Output>(values));
  }
  AnyPublisher prepend(const AnyPublisher& other) const;
  AnyPublisher append(std::vector<Output> values) const;
  AnyPublisher append(std::initializer_list<Output> values) const {
    return append(std::vector<Output>(values));
  }
  AnyPublisher append(const AnyPublisher& other) const;
  template <class F2 = Failure>
  AnyPublisher<Output, F2> setFailureType() const requires std::is_same_v<Failure, Never>;
  // Collects every value; sends the list when upstream finishes.
  AnyPublisher<std::vector<Output>, Failure> collect() const;
  // The first value, then finishes (cancelling upstream).
  AnyPublisher first() const;
  AnyPublisher last() const;
  template <class Acc, class Fn>
  AnyPublisher<Acc, Failure> scan(Acc initial, Fn next) const;

  // ---- Combining (PublisherCombining.h) ------------------------------------
  AnyPublisher merge(const AnyPublisher& other) const;
  template <class... Others>
  AnyPublisher merge(const AnyPublisher& other, const Others&... others) const;
  template <class B>
  AnyPublisher<std::tuple<Output, B>, Failure> combineLatest(
      const AnyPublisher<B, Failure>& b) const;
  template <class B, class C>
  AnyPublisher<std::tuple<Output, B, C>, Failure> combineLatest(
      const AnyPublisher<B, Failure>& b, const AnyPublisher<C, Failure>& c) const;
  template <class B, class C, class D>
  AnyPublisher<std::tuple<Output, B, C, D>, Failure> combineLatest(
      const AnyPublisher<B, Failure>& b, const AnyPublisher<C, Failure>& c,
      const AnyPublisher<D, Failure>& d) const;
  template <class B>
  AnyPublisher<std::tuple<Output, B>, Failure> zip(const AnyPublisher<B, Failure>& b) const;
  template <class B, class C>
  AnyPublisher<std::tuple<Output, B, C>, Failure> zip(const AnyPublisher<B, Failure>& b,
                                                      const AnyPublisher<C, Failure>& c) const;

  // ---- Timing and threads (PublisherTiming.h) ------------------------------
  // Subscribes (and requests) upstream on the scheduler.
  AnyPublisher subscribe(const AnyScheduler& on) const;
  // A value is delivered once `dueTime` has passed without a newer value.
  AnyPublisher debounce(SchedulerStride dueTime, const AnyScheduler& scheduler) const;
  // Every value and the completion, later by `interval` on the scheduler.
  AnyPublisher delay(SchedulerStride interval, const AnyScheduler& scheduler) const;
  // At most one value per interval: the first or the latest of the interval.
  AnyPublisher throttle(SchedulerStride interval, const AnyScheduler& scheduler, bool latest) const;

  // ---- Side effects and errors (PublisherErrors.h) -------------------------
  struct Events {
    std::function<void(const SubscriptionPtr&)> receiveSubscription{};
    std::function<void(const Output&)> receiveOutput{};
    std::function<void(const Completion&)> receiveCompletion{};
    std::function<void()> receiveCancel{};
    std::function<void(Subscribers::Demand)> receiveRequest{};
  };
  AnyPublisher handleEvents(Events events) const;
  // On failure subscribes to upstream again, up to `retries` more times.
  AnyPublisher retry(std::size_t retries) const;
  // On failure continues with the publisher that `handler` returns (the
  // platform's `catch`).
  template <class Fn, class P = std::decay_t<std::invoke_result_t<Fn&, const Failure&>>>
  AnyPublisher<Output, typename P::FailureType> catchError(Fn handler) const;
  AnyPublisher<Output, Never> replaceError(Output value) const;
  // One upstream subscription shared by all current subscribers; made by the
  // first subscriber, cancelled when the last one leaves.
  AnyPublisher share() const;
  // Logs every event to standard error, prefixed.
  AnyPublisher print(std::string prefix = "") const;

 protected:
  std::shared_ptr<const SubscribeFunction> subscribe_;
};

namespace Publishers {
template <class Output, class Failure>
AnyPublisher<Output, Failure> Sequence(std::vector<Output> values);
}

// The member definitions, then the sources that some of them use.
#include "Platform/Reactive/detail/PublisherImpl.inl"

#include "Platform/Reactive/Sources.h"  // IWYU pragma: export
