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
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/GraphQLExecutor.h"
#include "Platform/GraphQL/Interceptors.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"

namespace {

using VellomarAPI::UserTasksByDateRangeQuery;

constexpr int kTasks = 1000;

// The tasks of the sample answer repeated to 1,000, each with an id of its own.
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

void BM_TasksRawParse(benchmark::State& state) {
  const std::string& bytes = tasksAnswer();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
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
}
BENCHMARK(BM_TasksDecodeAndMap)->Unit(benchmark::kMillisecond);

void BM_TasksParseAndRead(benchmark::State& state) {
  const std::string& bytes = tasksAnswer();
  const SelectionSetSchema& selections = selectionSetSchema<UserTasksByDateRangeQuery::Data>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(JSONResponseParsingInterceptor::parse(selections, bytes));
  }
}
BENCHMARK(BM_TasksParseAndRead)->Unit(benchmark::kMillisecond);

// The strict reading alone, of data parsed once (reading it again in place
// leaves it as it is).
void BM_TasksStrictReadOnly(benchmark::State& state) {
  nlohmann::json data = nlohmann::json::parse(tasksAnswer())["data"];
  const SelectionSetSchema& selections = selectionSetSchema<UserTasksByDateRangeQuery::Data>();
  for (auto _ : state) data = GraphQLExecutor::execute(selections, std::move(data));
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
}
BENCHMARK(BM_TasksMapOnly)->Unit(benchmark::kMillisecond);

void BM_TasksDecodeVsRawParse(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string& bytes = tasksAnswer();
  Clock::duration raw{}, decoded{};
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
    const auto middle = Clock::now();
    benchmark::DoNotOptimize(decodeTasksAnswer(bytes));
    const auto end = Clock::now();
    raw += middle - start;
    decoded += end - middle;
  }
  const auto milliseconds = [&](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["rawParse_ms"] = milliseconds(raw);
  state.counters["decodeAndMap_ms"] = milliseconds(decoded);
  state.counters["ratio"] = milliseconds(decoded) / milliseconds(raw);
}
BENCHMARK(BM_TasksDecodeVsRawParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
