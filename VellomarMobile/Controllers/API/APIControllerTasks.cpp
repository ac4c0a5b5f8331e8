// The facade's task, calendar, interview and record lookup operations.

#include <utility>

#include "VellomarAPI/Sources/Operations/Mutations/AddUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/DeleteUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompaniesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactsByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/FilteredCalendarByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobsByTitleQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"
#include "VellomarMobile/Controllers/API/APIControllerQueries.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Lookup/CompaniesByName.h"
#include "VellomarMobile/Models/Lookup/ContactsByName.h"
#include "VellomarMobile/Models/Lookup/JobsByTitle.h"
#include "VellomarMobile/Models/Shared/CalendarDay.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"

using VellomarAPI::AddUserTaskMutation;
using VellomarAPI::CandidatesByNameQuery;
using VellomarAPI::CompaniesByNameQuery;
using VellomarAPI::ContactsByNameQuery;
using VellomarAPI::DeleteUserTaskMutation;
using VellomarAPI::FilteredCalendarByDateRangeQuery;
using VellomarAPI::JobsByTitleQuery;
using VellomarAPI::UpdateUserTaskCompletionMutation;
using VellomarAPI::UpdateUserTaskMutation;
using VellomarAPI::UserInterviewsByDateRangeQuery;
using VellomarAPI::UserTasksByDateRangeQuery;

namespace {

// The mutation sent at once, its answer mapped into a record on `queue`.
// Without a client it fails as NetworkError::other carrying NoSessionError.
template <class Mutation, class Map>
auto apiTasksMutationPublisher(std::shared_ptr<ApolloClient> client, const AnyScheduler& queue,
                               Mutation mutation, Map map)
    -> AnyPublisher<std::invoke_result_t<Map, const typename Mutation::Data&>, NetworkError> {
  using Record = std::invoke_result_t<Map, const typename Mutation::Data&>;
  // Record comes from the mapper's return type, so passing apiTasksDeletion makes this an
  // AnyPublisher<DeleteUserTask, NetworkError>. The explicit return type lets the failure and the
  // real publisher leave through one type.
  if (!client) return Fail<Record, NetworkError>(noSessionNetworkError());
  // anyOperation erases the mutation's type, so answerReader has to be given Mutation by name to
  // know which Data the mapper expects.
  return recordPublisher(mutateAnswer(client, anyOperation(std::move(mutation)), queue),
                         answerReader<Mutation>(std::move(map)));
}

// The mutation's answer; the client is checked when it is awaited.
Task<DataDict> apiTasksMutationAnswer(std::shared_ptr<ApolloClient> client,
                                      AnyGraphQLOperation mutation) {
  // This body is a coroutine, so the error reaches whoever awaits the task, not the code that
  // created it. Both parameters are taken by value because the coroutine frame must own them until
  // then.
  if (!client) throw noSessionNetworkError();
  co_return co_await mutateAnswer(std::move(client), std::move(mutation));
}

// The awaitable twin of apiTasksMutationPublisher. It is a plain function, not a coroutine: the
// operation is built during the call, while the client check waits inside apiTasksMutationAnswer.
// A null client therefore still yields a task, and that task fails when awaited.
template <class Mutation, class Map>
auto apiTasksMutationAsync(std::shared_ptr<ApolloClient> client, Mutation mutation, Map map)
    -> Task<std::invoke_result_t<Map, const typename Mutation::Data&>> {
  // The client moved in here is the one the caller held at call time. A session change between
  // this call and the await does not swap it.
  return recordFromAnswer(
      apiTasksMutationAnswer(std::move(client), anyOperation(std::move(mutation))),
      answerReader<Mutation>(std::move(map)));
}

// Shared by calendarPublisher and calendarAsync so that both send the same variables. Nothing is
// checked or reordered here: a start after the end, or a negative offset, goes into the query as
// given.
FilteredCalendarByDateRangeQuery apiTasksCalendarQuery(Date start, Date end, Date overdue,
                                                       bool includeOverdue,
                                                       const std::string& timezoneId, int offset,
                                                       int limit) {
  // The three dates become text in the order start, end, overdue. They share one type, so the
  // compiler would not notice two of them being swapped.
  return FilteredCalendarByDateRangeQuery(toIsoString(start), toIsoString(end),
                                          toIsoString(overdue), includeOverdue, timezoneId, offset,
                                          limit);
}

// Passed as a function to answerReader by the publisher form and to queryAsync by the task form,
// so both forms produce the same record from the same answer.
FilteredCalendarByDateRange apiTasksCalendar(const FilteredCalendarByDateRangeQuery::Data& data) {
  return FilteredCalendarByDateRange::from(data.filteredCalendarByDateRange());
}

// The task list counterpart of apiTasksCalendarQuery, used by tasksPublisher and tasksAsync. It
// takes two neighbouring flags, completed first and overdue second, and swapping them would still
// compile.
UserTasksByDateRangeQuery apiTasksTasksQuery(Date start, Date end, Date overdue,
                                             bool includeCompleted, bool includeOverdue,
                                             VellomarAPI::UserTaskSort orderBy, int offset,
                                             int limit) {
  // The sort order is wrapped because GraphQLEnum is the Apollo type for enum values, which can
  // also hold a value the schema does not know. Here it holds a known case.
  return UserTasksByDateRangeQuery(toIsoString(start), toIsoString(end), toIsoString(overdue),
                                   includeCompleted, includeOverdue,
                                   GraphQLEnum<VellomarAPI::UserTaskSort>(orderBy), offset, limit);
}

// Its return type is what makes tasksPublisher and tasksAsync deliver TasksByDateRange.
TasksByDateRange apiTasksTasks(const UserTasksByDateRangeQuery::Data& data) {
  return TasksByDateRange::from(data.userTasksByDateRange());
}

// Interviews share this mapper but have no shared query builder, so a change to the query's
// variables has to be made in both interviewsPublisher and interviewsAsync.
InterviewsByDateRange apiTasksInterviews(const UserInterviewsByDateRangeQuery::Data& data) {
  return InterviewsByDateRange::from(data.userInterviewsByDateRange());
}

// The mutation mappers from here on do double duty: they read the answer, and through
// std::invoke_result_t they fix the record type of the mutation helpers. Changing a return type
// here changes what the publisher and the task deliver.
UpdateUserTaskCompletion apiTasksCompletion(const UpdateUserTaskCompletionMutation::Data& data) {
  return UpdateUserTaskCompletion::from(data.updateUserTaskCompletion());
}

// Turns the deletion's own answer into a record. No cached task list or calendar is touched here.
DeleteUserTask apiTasksDeletion(const DeleteUserTaskMutation::Data& data) {
  return DeleteUserTask::from(data.deleteUserTask());
}

// Adding and updating a task answer under different fields, addUserTask here and updateUserTask
// below, which is why each has its own mapper and record type.
AddUserTask apiTasksAdded(const AddUserTaskMutation::Data& data) {
  return AddUserTask::from(data.addUserTask());
}

// Used by both taskUpdatedPublisher and taskUpdatedAsync.
UpdateUserTask apiTasksUpdated(const UpdateUserTaskMutation::Data& data) {
  return UpdateUserTask::from(data.updateUserTask());
}

// The four lookup mappers starting here are passed to queryPublisher and queryAsync alike, so a
// lookup gives the same record whichever form is used.
CandidatesByName apiTasksCandidates(const CandidatesByNameQuery::Data& data) {
  return CandidatesByName::from(data.candidatesByName());
}

// Reads only the contactsByName field of the answer; paging and caching are settled earlier, when
// the query is made.
ContactsByName apiTasksContacts(const ContactsByNameQuery::Data& data) {
  return ContactsByName::from(data.contactsByName());
}

// Same role for the company lookup, reading companiesByName.
CompaniesByName apiTasksCompanies(const CompaniesByNameQuery::Data& data) {
  return CompaniesByName::from(data.companiesByName());
}

// The job lookup matches on title, so its field and record are named by title where the other
// three are named by name.
JobsByTitle apiTasksJobs(const JobsByTitleQuery::Data& data) {
  return JobsByTitle::from(data.jobsByTitle());
}

}  // namespace

// Works in two steps: answerPublisher delivers the untyped answer, then recordPublisher runs it
// through the reader built around apiTasksCalendar. The ignoreCache policy is fixed here and in
// calendarAsync, and the two should stay equal.
AnyPublisher<FilteredCalendarByDateRange, NetworkError> APIController::calendarPublisher(
    Date start, Date end, Date overdue, bool includeOverdue, const std::string& timezoneId,
    int offset, int limit) {
  return recordPublisher(
      answerPublisher(anyOperation(apiTasksCalendarQuery(start, end, overdue, includeOverdue,
                                                         timezoneId, offset, limit)),
                      RefreshableCachePolicy::ignoreCache()),
      answerReader<FilteredCalendarByDateRangeQuery>(apiTasksCalendar));
}

// The query is built while this call runs, not when the task is awaited, so the dates and the time
// zone are fixed at the moment of the call.
Task<FilteredCalendarByDateRange> APIController::calendarAsync(Date start, Date end, Date overdue,
                                                               bool includeOverdue,
                                                               std::string timezoneId, int offset,
                                                               int limit) {
  return queryAsync(
      apiTasksCalendarQuery(start, end, overdue, includeOverdue, timezoneId, offset, limit),
      RefreshableCachePolicy::ignoreCache(), apiTasksCalendar);
}

// Follows the same two steps as calendarPublisher, with includeCompleted and orderBy added and no
// time zone.
AnyPublisher<TasksByDateRange, NetworkError> APIController::tasksPublisher(
    Date start, Date end, Date overdue, bool includeCompleted, bool includeOverdue,
    VellomarAPI::UserTaskSort orderBy, int offset, int limit) {
  return recordPublisher(
      answerPublisher(anyOperation(apiTasksTasksQuery(start, end, overdue, includeCompleted,
                                                      includeOverdue, orderBy, offset, limit)),
                      RefreshableCachePolicy::ignoreCache()),
      answerReader<UserTasksByDateRangeQuery>(apiTasksTasks));
}

// queryAsync takes the typed query and the mapper directly, so the erasing and reading steps of
// the publisher form do not appear here.
Task<TasksByDateRange> APIController::tasksAsync(Date start, Date end, Date overdue,
                                                 bool includeCompleted, bool includeOverdue,
                                                 VellomarAPI::UserTaskSort orderBy, int offset,
                                                 int limit) {
  return queryAsync(apiTasksTasksQuery(start, end, overdue, includeCompleted, includeOverdue,
                                       orderBy, offset, limit),
                    RefreshableCachePolicy::ignoreCache(), apiTasksTasks);
}

// The wanted state itself is sent, not a toggle, so sending the same call twice asks for the same
// state twice.
AnyPublisher<UpdateUserTaskCompletion, NetworkError> APIController::taskCompletedPublisher(
    std::int64_t id, bool completed) {
  // The helper is a free function, so the controller's client and queue are handed over here, as
  // they stand at the time of the call. A null client becomes a failed publisher inside the
  // helper.
  return apiTasksMutationPublisher(
      apollo(), queue(), UpdateUserTaskCompletionMutation(id, completed), apiTasksCompletion);
}

// Reports a lack of a session when awaited, where the publisher form returns an already failing
// publisher.
Task<UpdateUserTaskCompletion> APIController::taskCompletedAsync(std::int64_t id, bool completed) {
  // No queue is handed on, unlike in taskCompletedPublisher, so a caller should not count on
  // resuming on the controller's queue.
  return apiTasksMutationAsync(apollo(), UpdateUserTaskCompletionMutation(id, completed),
                               apiTasksCompletion);
}

// The id alone selects the task.
AnyPublisher<DeleteUserTask, NetworkError> APIController::taskDeletedPublisher(std::int64_t id) {
  return apiTasksMutationPublisher(apollo(), queue(), DeleteUserTaskMutation(id), apiTasksDeletion);
}

// The deletion is described by the id copied into the mutation during the call, so the caller's
// variable may change before the await.
Task<DeleteUserTask> APIController::taskDeletedAsync(std::int64_t id) {
  return apiTasksMutationAsync(apollo(), DeleteUserTaskMutation(id), apiTasksDeletion);
}

// A new task has no id to pass; all that describes it travels in the input.
AnyPublisher<AddUserTask, NetworkError> APIController::taskAddedPublisher(
    const VellomarAPI::UserTaskInput& userTask) {
  return apiTasksMutationPublisher(apollo(), queue(), AddUserTaskMutation(userTask), apiTasksAdded);
}

// The input is taken by value and moved into the mutation, so a caller that passes a temporary or
// moves its own object in avoids an extra copy.
Task<AddUserTask> APIController::taskAddedAsync(VellomarAPI::UserTaskInput userTask) {
  return apiTasksMutationAsync(apollo(), AddUserTaskMutation(std::move(userTask)), apiTasksAdded);
}

// No separate id is passed, so the update itself has to say which task it changes.
AnyPublisher<UpdateUserTask, NetworkError> APIController::taskUpdatedPublisher(
    const VellomarAPI::UserTaskUpdate& userTask) {
  return apiTasksMutationPublisher(apollo(), queue(), UpdateUserTaskMutation(userTask),
                                   apiTasksUpdated);
}

// Pairs the update mutation with apiTasksUpdated, as the publisher form does; the two forms must
// keep the same pair to deliver the same record.
Task<UpdateUserTask> APIController::taskUpdatedAsync(VellomarAPI::UserTaskUpdate userTask) {
  return apiTasksMutationAsync(apollo(), UpdateUserTaskMutation(std::move(userTask)),
                               apiTasksUpdated);
}

// The caller's isRefresh goes into the cache policy, so cache use is decided per call, unlike the
// calendar, task and interview queries with their fixed policy.
AnyPublisher<CandidatesByName, NetworkError> APIController::tasksCandidatesByNamePublisher(
    const std::string& name, int offset, int limit, bool isRefresh) {
  // Name, offset and limit are all query variables, so another page is another query: with a limit
  // of 25, the third page asks for offset 50.
  return queryPublisher(CandidatesByNameQuery(name, offset, limit),
                        RefreshableCachePolicy::cacheDataElseFetch(isRefresh), apiTasksCandidates);
}

// The name is taken by value because it is moved into the query below.
Task<CandidatesByName> APIController::tasksCandidatesByNameAsync(std::string name, int offset,
                                                                 int limit, bool isRefresh) {
  return queryAsync(CandidatesByNameQuery(std::move(name), offset, limit),
                    RefreshableCachePolicy::cacheDataElseFetch(isRefresh), apiTasksCandidates);
}

// An empty name is not filtered out here; it is sent like other text.
AnyPublisher<ContactsByName, NetworkError> APIController::tasksContactsByNamePublisher(
    const std::string& name, int offset, int limit, bool isRefresh) {
  return queryPublisher(ContactsByNameQuery(name, offset, limit),
                        RefreshableCachePolicy::cacheDataElseFetch(isRefresh), apiTasksContacts);
}

// Must use the same policy and mapper as the publisher form, or the two would treat isRefresh
// differently.
Task<ContactsByName> APIController::tasksContactsByNameAsync(std::string name, int offset,
                                                             int limit, bool isRefresh) {
  return queryAsync(ContactsByNameQuery(std::move(name), offset, limit),
                    RefreshableCachePolicy::cacheDataElseFetch(isRefresh), apiTasksContacts);
}

// No client is passed, in contrast to the mutation methods, because queryPublisher belongs to the
// controller.
AnyPublisher<CompaniesByName, NetworkError> APIController::tasksCompaniesByNamePublisher(
    const std::string& name, int offset, int limit, bool isRefresh) {
  return queryPublisher(CompaniesByNameQuery(name, offset, limit),
                        RefreshableCachePolicy::cacheDataElseFetch(isRefresh), apiTasksCompanies);
}

// Offset and limit are neighbouring integers in both the signature and the query, so keep their
// order when editing.
Task<CompaniesByName> APIController::tasksCompaniesByNameAsync(std::string name, int offset,
                                                               int limit, bool isRefresh) {
  return queryAsync(CompaniesByNameQuery(std::move(name), offset, limit),
                    RefreshableCachePolicy::cacheDataElseFetch(isRefresh), apiTasksCompanies);
}

// The search text is a title here, but paging and isRefresh work as in the name lookups.
AnyPublisher<JobsByTitle, NetworkError> APIController::tasksJobsByTitlePublisher(
    const std::string& title, int offset, int limit, bool isRefresh) {
  return queryPublisher(JobsByTitleQuery(title, offset, limit),
                        RefreshableCachePolicy::cacheDataElseFetch(isRefresh), apiTasksJobs);
}

// Builds the query during the call; the title moved from here must not be read afterwards.
Task<JobsByTitle> APIController::tasksJobsByTitleAsync(std::string title, int offset, int limit,
                                                       bool isRefresh) {
  return queryAsync(JobsByTitleQuery(std::move(title), offset, limit),
                    RefreshableCachePolicy::cacheDataElseFetch(isRefresh), apiTasksJobs);
}

// Takes no overdue date and no flags, only the range and the page.
AnyPublisher<InterviewsByDateRange, NetworkError> APIController::interviewsPublisher(Date start,
                                                                                     Date end,
                                                                                     int offset,
                                                                                     int limit) {
  // The query is written out in place, with the dates in the order start, end; interviewsAsync
  // repeats it and has to match.
  return recordPublisher(answerPublisher(anyOperation(UserInterviewsByDateRangeQuery(
                                             toIsoString(start), toIsoString(end), offset, limit)),
                                         RefreshableCachePolicy::ignoreCache()),
                         answerReader<UserInterviewsByDateRangeQuery>(apiTasksInterviews));
}

// The dates are turned into text before the task is returned, so awaiting it later does not shift
// the range.
Task<InterviewsByDateRange> APIController::interviewsAsync(Date start, Date end, int offset,
                                                           int limit) {
  return queryAsync(
      UserInterviewsByDateRangeQuery(toIsoString(start), toIsoString(end), offset, limit),
      RefreshableCachePolicy::ignoreCache(), apiTasksInterviews);
}
