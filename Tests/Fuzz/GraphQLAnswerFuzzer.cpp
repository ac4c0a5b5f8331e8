// Hands any text to the GraphQL client's request chain as the body of the
// service's answer to real operations (a candidate's details, the current
// user, a day's tasks, a quick search): the body is parsed, its data read
// strictly against the operation's selections and written to the store,
// and the typed data is mapped into the app's records as the API facade
// maps it. The chain ends with a result or an error, never an escaped
// exception; a failed reading never shows a value of the answer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/URL.h"
#include "Platform/GraphQL/ApolloStore.h"
#include "Platform/GraphQL/GraphQLExecutor.h"
#include "Platform/GraphQL/Interceptors.h"
#include "Platform/GraphQL/RequestChain.h"
#include "Platform/Reactive/Scheduler.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CurrentUserQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/FilteredCalendarByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchAllQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Search/SearchRecordList.h"
#include "VellomarMobile/Models/Shared/CalendarDay.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"
#include "VellomarMobile/Models/User/CurrentUser.h"

namespace {

// Stands for the network fetch: answers with the fuzzed body.
class GraphQLFuzzAnswer : public ApolloInterceptor {
 public:
  explicit GraphQLFuzzAnswer(::Data body) : body_(std::move(body)) {}

  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>&,
                      const GraphQLResultCompletion& completion) override {
    auto response = std::make_shared<HTTPResponse>();
    response->rawData = body_;
    chain->proceedAsync(request, response, completion);
  }

 private:
  ::Data body_;
};

// Runs the operation's chain over the body and maps a result as the facade
// does.
template <class Operation, class Map>
void answer(Operation operation, const ::Data& body, Map map) {
  auto store = std::make_shared<ApolloStore>();
  std::vector<std::shared_ptr<ApolloInterceptor>> interceptors{
      std::make_shared<GraphQLFuzzAnswer>(body), std::make_shared<JSONResponseParsingInterceptor>(),
      std::make_shared<CacheWriteInterceptor>(store)};
  auto chain =
      std::make_shared<RequestChain>(std::move(interceptors), ImmediateScheduler::shared());
  auto shared = std::make_shared<Operation>(std::move(operation));
  auto request = std::make_shared<HTTPRequest>(
      *URL::fromString("https://api.example.com/graphql"), AnyGraphQLOperation(shared), "fuzz", "1",
      std::vector<std::pair<std::string, std::string>>{}, CachePolicy::fetchIgnoringCacheData);
  bool ended = false;
  chain->kickoff(request, [&](const Result<GraphQLResult<DataDict>, Error>& result) {
    ended = true;
    if (result.isFailure()) {
      try {
        std::rethrow_exception(result.error());
      } catch (const GraphQLExecutionError& error) {
        fuzzsupport::checkShowsNoSecret(error.what());
      } catch (const std::exception& error) {
        fuzzsupport::checkShowsNoSecret(error.what());
      }
      return;
    }
    const GraphQLResult<DataDict>& untyped = result.value();
    if (untyped.errors) {
      for (const auto& error : *untyped.errors) {
        (void)error.message();
        (void)error.path();
        (void)error.extensions();
      }
    }
    if (!untyped.data) return;
    typename Operation::Data data(*untyped.data);
    try {
      map(data);
    } catch (const DecodingError&) {
      // A record refuses the answer (a date that is no date-time).
    }
    // What was written to the store reads back.
    fuzzsupport::check(store->load(shared).has_value(), "a stored answer does not read back");
  });
  fuzzsupport::check(ended, "the request chain did not end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  ::Data body(bytes, size);
  using namespace VellomarAPI;
  answer(CandidateDetailQuery(42), body,
         [](const CandidateDetailQuery::Data& data) { Candidate::from(data.candidateDetail()); });
  answer(CurrentUserQuery("2026-05-15T00:00:00.000Z", "2026-05-16T00:00:00.000Z",
                          "2026-05-01T00:00:00.000Z", "2026-05-31T00:00:00.000Z",
                          "2026-06-01T00:00:00.000Z"),
         body, [](const CurrentUserQuery::Data& data) { CurrentUser::from(data.currentUser()); });
  answer(UserTasksByDateRangeQuery("2026-05-15T00:00:00.000Z", "2026-05-16T00:00:00.000Z",
                                   "2026-05-15T00:00:00.000Z", true, false, UserTaskSort::dueDate,
                                   0, 25),
         body, [](const UserTasksByDateRangeQuery::Data& data) {
           TasksByDateRange::from(data.userTasksByDateRange());
         });
  answer(QuickSearchAllQuery("a", 0, 25), body, [](const QuickSearchAllQuery::Data& data) {
    SearchRecordList::from(data.quickSearchAll());
  });
  answer(
      UserInterviewsByDateRangeQuery("2026-05-15T00:00:00.000Z", "2026-05-16T00:00:00.000Z", 0, 25),
      body, [](const UserInterviewsByDateRangeQuery::Data& data) {
        InterviewsByDateRange::from(data.userInterviewsByDateRange());
      });
  answer(
      FilteredCalendarByDateRangeQuery("2026-05-01T00:00:00.000Z", "2026-06-01T00:00:00.000Z",
                                       "2026-05-15T00:00:00.000Z", true, "Australia/Sydney", 0, 42),
      body, [](const FilteredCalendarByDateRangeQuery::Data& data) {
        FilteredCalendarByDateRange::from(data.filteredCalendarByDateRange());
      });
  answer(CandidatesByNameQuery("Ana", 0, 20), body, [](const CandidatesByNameQuery::Data& data) {
    CandidatesByName::from(data.candidatesByName());
  });
  answer(UpdateUserTaskCompletionMutation(7, true), body,
         [](const UpdateUserTaskCompletionMutation::Data& data) {
           UpdateUserTaskCompletion::from(data.updateUserTaskCompletion());
         });
  return 0;
}
