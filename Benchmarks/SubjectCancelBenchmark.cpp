// Cancelling the subscriptions of one subject: N sinks subscribe to a
// passthrough subject, then each is cancelled in the order they subscribed
// (as a screen's list of subscriptions is let go of), which is the order that
// costs a list most to take its subscribers off one by one.
//   BM_CancelSubscriptions/N  the N cancels alone; `cancel_us` is the time
//                             of one, which stays the same whatever N is
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Reactive/Reactive.h"

namespace {

// 20,000 cancelled in well under a second: 250 ms for the largest run, and
// each cancel within the same few microseconds however many there are.
constexpr double kCancelBudgetUs = 5;
constexpr double kLargestRunBudgetMs = 250;

void BM_CancelSubscriptions(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  PassthroughSubject<int, Never> subject;
  std::vector<AnyCancellable> subscriptions(count);
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& subscription : subscriptions) subscription = subject.sink([](int) {});
    state.ResumeTiming();
    for (auto& subscription : subscriptions) subscription.cancel();
  }
  if (subject.subscriberCount() != 0) state.SkipWithError("subscribers were left behind");
  state.counters["cancel_us"] = benchmark::Counter(
      static_cast<double>(count) * static_cast<double>(state.iterations()) * 1e-6,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["cancel_us_budget"] = kCancelBudgetUs;
  if (count == 20000) state.counters["budget_ms"] = kLargestRunBudgetMs;
}
BENCHMARK(BM_CancelSubscriptions)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
