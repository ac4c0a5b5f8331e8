// Reading an answer of the tasks query with 1,000 tasks, against a plain
// parse of the same bytes:
//   BM_TasksRawParse          the bytes parsed into a JSON value, nothing more
//   BM_TasksDecodeAndMap      what the client and the facade do with them: the
//                             body parsed and its data read strictly against
//                             the query's selections (the chain's parsing
//                             step), then mapped into the app's task records
//   BM_TasksParseAndRead      the chain's parsing step alone (parsed and
//                             read in one pass), without the mapping
//   BM_TasksStrictReadOnly    the strict reading alone
//   BM_TasksMapOnly           the mapping into records alone
//   BM_TasksDecodeVsRawParse  both in turn; `ratio` is the second's time over
//                             the first's
//   BM_TasksDecodeHeap        the heap that decoding and mapping take at their
//                             peak and what the records keep, over the
//                             answer's bytes (every allocation through
//                             operator new is counted)
// The raw parse is the reference the others are read against; each of the
// others has a budget (`budget_ms`, or `…_budget` beside a counter, which
// scripts/bench.sh sums up): the whole reading of 1,000 tasks, on a worker,
// within half a first frame's 100 ms, its steps within their shares of
// that, and the decoding about a raw parse's time (with room for the host's
// spells) and within its peak heap.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Benchmarks/SameProcessor.h"
#include "Platform/GraphQL/GraphQLExecutor.h"
#include "Platform/GraphQL/Interceptors.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"

// Every allocation of the program through operator new, counted: the bytes
// in use and the most in use since the last reset.
namespace heap_count {

std::atomic<std::int64_t> inUse{0};
std::atomic<std::int64_t> peak{0};

void* allocate(std::size_t size, std::size_t alignment) {
  void* block = alignment > alignof(std::max_align_t)
                    ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                    : std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  const auto now = inUse.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block))) +
                   static_cast<std::int64_t>(malloc_usable_size(block));
  auto highest = peak.load();
  while (now > highest && !peak.compare_exchange_weak(highest, now)) {
  }
  return block;
}

void release(void* block) {
  if (!block) return;
  inUse.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)));
  std::free(block);
}

}  // namespace heap_count

void* operator new(std::size_t size) {
  return heap_count::allocate(size, 0);
}
void* operator new[](std::size_t size) {
  return heap_count::allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return heap_count::allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return heap_count::allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept {
  heap_count::release(block);
}
void operator delete[](void* block) noexcept {
  heap_count::release(block);
}
void operator delete(void* block, std::size_t) noexcept {
  heap_count::release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  heap_count::release(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  heap_count::release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  heap_count::release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  heap_count::release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  heap_count::release(block);
}

namespace {

using VellomarAPI::UserTasksByDateRangeQuery;

constexpr int kTasks = 1000;

// The tasks of the sample answer repeated to 1,000, each with an id and a
// title of its own.
const std::string& tasksAnswer() {
  static const std::string bytes = [] {
    std::ifstream file(VELLOMAR_SOURCE_DIR
                       "/Tests/VellomarAPI/Operations/Responses/UserTasksByDateRange.json");
    if (!file) throw std::runtime_error("the sample tasks answer is missing");
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json answer = nlohmann::json::parse(text.str());
    nlohmann::json& page = answer["data"]["userTasksByDateRange"];
    const nlohmann::json samples = page["items"];
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < kTasks; ++i) {
      nlohmann::json task = samples[static_cast<std::size_t>(i) % samples.size()];
      task["id"] = 100000 + i;
      task["title"] = task["title"].get<std::string>() + " (" + std::to_string(i + 1) + ")";
      items.push_back(std::move(task));
    }
    page["items"] = std::move(items);
    page["limit"] = kTasks;
    page["total"] = kTasks;
    return answer.dump();
  }();
  return bytes;
}

TasksByDateRange decodeTasksAnswer(const std::string& bytes) {
  const GraphQLResult<DataDict> result = JSONResponseParsingInterceptor::parse(
      selectionSetSchema<UserTasksByDateRangeQuery::Data>(), bytes);
  const UserTasksByDateRangeQuery::Data data(*result.data);
  return TasksByDateRange::from(data.userTasksByDateRange());
}

void setBudget(benchmark::State& state, double milliseconds) {
  state.counters["budget_ms"] = milliseconds;
}

void BM_TasksRawParse(benchmark::State& state) {
  const std::string& bytes = tasksAnswer();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["peer"] = 1;
}
BENCHMARK(BM_TasksRawParse)->Unit(benchmark::kMillisecond);

void BM_TasksDecodeAndMap(benchmark::State& state) {
  const std::string& bytes = tasksAnswer();
  if (decodeTasksAnswer(bytes).items.size() != kTasks) {
    state.SkipWithError("the answer did not read as 1,000 tasks");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(decodeTasksAnswer(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  setBudget(state, 50);
}
BENCHMARK(BM_TasksDecodeAndMap)->Unit(benchmark::kMillisecond);

void BM_TasksParseAndRead(benchmark::State& state) {
  const std::string& bytes = tasksAnswer();
  const SelectionSetSchema& selections = selectionSetSchema<UserTasksByDateRangeQuery::Data>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(JSONResponseParsingInterceptor::parse(selections, bytes));
  }
  setBudget(state, 40);
}
BENCHMARK(BM_TasksParseAndRead)->Unit(benchmark::kMillisecond);

// The strict reading alone, of data parsed once into a JSON value.
void BM_TasksStrictReadOnly(benchmark::State& state) {
  const nlohmann::json data = nlohmann::json::parse(tasksAnswer())["data"];
  const SelectionSetSchema& selections = selectionSetSchema<UserTasksByDateRangeQuery::Data>();
  for (auto _ : state) benchmark::DoNotOptimize(GraphQLExecutor::execute(selections, data));
  setBudget(state, 25);
}
BENCHMARK(BM_TasksStrictReadOnly)->Unit(benchmark::kMillisecond);

// The mapping alone, from an answer read once.
void BM_TasksMapOnly(benchmark::State& state) {
  const GraphQLResult<DataDict> result = JSONResponseParsingInterceptor::parse(
      selectionSetSchema<UserTasksByDateRangeQuery::Data>(), tasksAnswer());
  const UserTasksByDateRangeQuery::Data data(*result.data);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TasksByDateRange::from(data.userTasksByDateRange()));
  }
  setBudget(state, 12);
}
BENCHMARK(BM_TasksMapOnly)->Unit(benchmark::kMillisecond);

// Reading the answer into records costs about what parsing it does, and
// the two are timed in turn, yet a spell of the host moves their ratio by
// up to a third: it read 0.82x to 0.91x in fast spells, 0.96x to 0.99x in
// middling ones and 1.02x to 1.08x in slow ones, the same decode each time
// (its many small blocks slow more than the parse's). The budget is set
// above the slow spells' readings with room for their spread: a decode a
// third slower than now is over it in any spell.
constexpr double kDecodeOverRawParseBudget = 1.2;

// Both in turn, each as its reader keeps what it made: the client keeps
// the page's records and lets go of them later, off the answer's path, as
// a raw parse's caller keeps its JSON value; so what each made is let go of
// outside the timing (letting go of a JSON value's nodes is over a third of
// its parse). The mapping's own steps, the parsed body and the read data,
// are let go of within it, as on the client's path.
void BM_TasksDecodeVsRawParse(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string& bytes = tasksAnswer();
  const SameProcessor sameProcessor;
  Clock::duration raw{}, decoded{};
  for (auto _ : state) {
    const auto start = Clock::now();
    nlohmann::json parsed = nlohmann::json::parse(bytes);
    const auto middle = Clock::now();
    TasksByDateRange page = decodeTasksAnswer(bytes);
    const auto end = Clock::now();
    benchmark::DoNotOptimize(parsed);
    benchmark::DoNotOptimize(page);
    raw += middle - start;
    decoded += end - middle;
    state.PauseTiming();
    parsed = nullptr;
    page = {};
    state.ResumeTiming();
  }
  const auto milliseconds = [&](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["rawParse_ms"] = milliseconds(raw);
  state.counters["decodeAndMap_ms"] = milliseconds(decoded);
  state.counters["ratio"] = milliseconds(decoded) / milliseconds(raw);
  state.counters["ratio_budget"] = kDecodeOverRawParseBudget;
}
// Read five times and judged by the median: one reading caught by a
// neighbour's moment, on either side, crossed the budget.
BENCHMARK(BM_TasksDecodeVsRawParse)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The heap at the peak of one decoding and what its records keep, and the
// peak of a raw parse, each over the answer's bytes.
void BM_TasksDecodeHeap(benchmark::State& state) {
  const std::string& bytes = tasksAnswer();
  std::int64_t peak = 0, kept = 0, rawPeak = 0;
  for (auto _ : state) {
    std::int64_t before = heap_count::inUse.load();
    heap_count::peak.store(before);
    benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
    rawPeak = heap_count::peak.load() - before;
    before = heap_count::inUse.load();
    heap_count::peak.store(before);
    {
      const TasksByDateRange page = decodeTasksAnswer(bytes);
      kept = heap_count::inUse.load() - before;
      benchmark::DoNotOptimize(page);
    }
    peak = heap_count::peak.load() - before;
  }
  const auto answerBytes = static_cast<double>(bytes.size());
  state.counters["answer_kB"] = answerBytes / 1000;
  state.counters["peak_x"] = static_cast<double>(peak) / answerBytes;
  state.counters["kept_x"] = static_cast<double>(kept) / answerBytes;
  state.counters["rawParsePeak_x"] = static_cast<double>(rawPeak) / answerBytes;
  // At its peak no more than a raw parse's value takes, and the records
  // keep at most two and a half times the answer.
  state.counters["peak_x_budget"] = static_cast<double>(rawPeak) / answerBytes;
  state.counters["kept_x_budget"] = 2.5;
}
BENCHMARK(BM_TasksDecodeHeap)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
