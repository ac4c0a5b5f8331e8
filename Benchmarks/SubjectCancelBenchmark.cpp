// Cancelling the subscriptions of one subject: N sinks subscribe to a
// passthrough subject, then every one is cancelled, in the order they
// subscribed (as a screen's list of subscriptions is let go of) or the other
// way round (as nested scopes end).
//   BM_CancelInSubscriptionOrder/N  the N cancels alone; `cancel_us` is the
//   BM_CancelLastFirst/N            time of one, which stays about the same
//                                   whatever N is
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Reactive/Reactive.h"

namespace {

// Each cancel within a few microseconds however many subscribers there are:
// the run's budget grows with N alone (40 ms for 20,000).
constexpr double kCancelBudgetUs = 2;

template <class Cancel>
void cancelAll(benchmark::State& state, Cancel cancel) {
  const auto count = static_cast<std::size_t>(state.range(0));
  PassthroughSubject<int, Never> subject;
  std::vector<AnyCancellable> subscriptions(count);
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& subscription : subscriptions) subscription = subject.sink([](int) {});
    state.ResumeTiming();
    cancel(subscriptions);
  }
  if (subject.subscriberCount() != 0) state.SkipWithError("subscribers were left behind");
  state.counters["cancel_us"] = benchmark::Counter(
      static_cast<double>(count) * static_cast<double>(state.iterations()) * 1e-6,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["budget_ms"] = static_cast<double>(count) * kCancelBudgetUs / 1000;
}

void BM_CancelInSubscriptionOrder(benchmark::State& state) {
  cancelAll(state, [](std::vector<AnyCancellable>& subscriptions) {
    for (auto& subscription : subscriptions) subscription.cancel();
  });
}
BENCHMARK(BM_CancelInSubscriptionOrder)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

void BM_CancelLastFirst(benchmark::State& state) {
  cancelAll(state, [](std::vector<AnyCancellable>& subscriptions) {
    for (auto it = subscriptions.rbegin(); it != subscriptions.rend(); ++it) it->cancel();
  });
}
BENCHMARK(BM_CancelLastFirst)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
