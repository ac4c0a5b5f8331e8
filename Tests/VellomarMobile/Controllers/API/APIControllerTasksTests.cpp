#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FacadeServiceTest.h"
#include "VellomarAPI/Sources/Operations/Mutations/AddUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"
#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Lookup/CompaniesByName.h"
#include "VellomarMobile/Models/Lookup/ContactsByName.h"
#include "VellomarMobile/Models/Lookup/JobsByTitle.h"
#include "VellomarMobile/Models/Shared/CalendarDay.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"
#include "VellomarMobile/Models/Tasks/ValidatedTaskInput.h"
#include "VellomarMobile/Networking/ApolloRequests.h"

namespace {

using Json = nlohmann::json;
using VellomarAPI::UserTaskPriority;
using VellomarAPI::UserTaskSort;

class APIControllerTasksTest : public FacadeServiceTest {
 protected:
  const Calendar& calendar() { return root_->dateController()->calendar; }
  Date today() { return root_->dateController()->today(); }

  // The user's tasks of the fortnight around today, overdue and completed
  // ones included, by priority.
  TasksByDateRange fortnight(bool includeCompleted = true) {
    // With today on the 15th, the range runs from the 8th to the 22nd. At most 100 tasks come
    // back, so a task beyond the first hundred would look absent to withId.
    auto page = outcomeOf(
        api()->tasksPublisher(today() - days(7, calendar()), today() + days(7, calendar()), today(),
                              includeCompleted, true, UserTaskSort::priority, 0, 100));
    EXPECT_TRUE(page.isSuccess()) << page.error().what();
    // After a failed request the caller gets an empty page. A check that a task is gone would then
    // pass, but the expectation above has already failed the test.
    return page.isSuccess() ? page.value() : TasksByDateRange{};
  }
  // Returns a copy and not a pointer, because callers pass in a temporary page that is gone after
  // the call.
  static std::optional<TaskItem> withId(const TasksByDateRange& page, std::int64_t id) {
    for (const TaskItem& task : page.items) {
      if (task.id == id) return task;
    }
    return std::nullopt;
  }
  // Tomorrow at 10:00, a call with Atlas Digital about its engineer job.
  ValidatedTaskInput newTask() {
    return {
        .title = "Call Hannah about the shortlist",
        .startAt = today() + days(1, calendar()) + hours(10, calendar()),
        .endAt = today() + days(1, calendar()) + hours(10, calendar()) + minutes(30, calendar()),
        .priority = UserTaskPriority::high,
        .assignees = {TaskAssignee{.id = 101}.dataInput(), TaskAssignee{.id = 102}.dataInput()},
        .primaryRecord =
            TaskPrimaryRecord{.company = TaskCompany{.id = 4001}, .job = TaskJob{.id = 5001}}
                .dataInput(),
        .candidates = std::vector{TaskCandidate{.id = 2001}.dataInput()},
        .reminder = TaskReminder::min30};
  }
};

TEST_F(APIControllerTasksTest, ATaskIsAddedUpdatedCompletedAndDeletedAtTheService) {
  ASSERT_TRUE(signIn().isSuccess());
  // The same form serves the add and the later updates, so the changes made to it further down
  // start from these values.
  ValidatedTaskInput form = newTask();

  auto added = outcomeOf(api()->taskAddedPublisher(form.userTaskInput()));
  ASSERT_TRUE(added.isSuccess()) << added.error().what();
  ASSERT_TRUE(added.value().userTaskAdded);
  const std::int64_t id = added.value().userTaskAdded->id;
  // Compares the variables as sent with the input's own JSON, so a field lost or changed on the
  // way would show.
  EXPECT_EQ(graphQL("AddUserTask").back()["variables"]["task"], form.userTaskInput().jsonValue());

  // The list never answers from the store, so the new task is in it.
  std::optional<TaskItem> task = withId(fortnight(), id);
  ASSERT_TRUE(task);
  const Json listed = graphQL("UserTasksByDateRange").back()["variables"];
  EXPECT_EQ(listed["start"], toIsoString(today() - days(7, calendar())));
  EXPECT_EQ(listed["overdue"], toIsoString(today()));
  // The sort order travels as the service's enum text, not as the name used in the code.
  EXPECT_EQ(listed["order"], "PRIORITY");
  EXPECT_EQ(listed["includeCompleted"], true);
  EXPECT_EQ(task->title, form.title);
  EXPECT_EQ(task->startAt, form.startAt);
  EXPECT_EQ(task->endAt, form.endAt);
  EXPECT_EQ(task->priority, UserTaskPriority::high);
  EXPECT_EQ(task->reminder, TaskReminder::min30);
  ASSERT_EQ(task->assignees.size(), 2u);
  // The assignees come back in the order they were sent, so the second one is id 102. The size
  // assertion above makes the index valid.
  EXPECT_EQ(task->assignees[1].firstName, "Marcus");
  ASSERT_TRUE(task->primaryRecord);
  ASSERT_TRUE(task->primaryRecord->company && task->primaryRecord->job);
  EXPECT_EQ(task->primaryRecord->company->name, "Atlas Digital");
  EXPECT_EQ(task->primaryRecord->job->title, "Senior Software Engineer");
  ASSERT_TRUE(task->candidates);
  EXPECT_EQ(task->candidates->at(0).lastName, "Okafor");
  EXPECT_FALSE(task->isCompleted);

  // No end, no priority, a reminder six hours before.
  form.title = "Call Hannah back";
  // Both values were set when the task was added. Emptying them here checks that an update clears
  // a stored value and does not leave the old one standing.
  form.endAt.reset();
  form.priority.reset();
  form.reminder = TaskReminder::hour06;
  auto updated = outcomeOf(api()->taskUpdatedAsync(form.userTaskUpdate(id)));
  ASSERT_TRUE(updated.isSuccess()) << updated.error().what();
  ASSERT_TRUE(updated.value().taskItem);
  const TaskItem& changed = *updated.value().taskItem;
  EXPECT_EQ(changed.title, "Call Hannah back");
  EXPECT_FALSE(changed.endAt);
  EXPECT_FALSE(changed.priority);
  EXPECT_EQ(changed.reminder, TaskReminder::hour06);
  // Comparing an optional with a plain task is false when the optional is empty, so this also
  // proves that the task is still listed.
  EXPECT_EQ(withId(fortnight(), id), changed);

  auto completed = outcomeOf(api()->taskCompletedPublisher(id, true));
  ASSERT_TRUE(completed.isSuccess()) << completed.error().what();
  ASSERT_TRUE(completed.value().userTask);
  EXPECT_EQ(completed.value().userTask->id, id);
  EXPECT_TRUE(completed.value().userTask->isCompleted);
  // The same range is read twice: without completed tasks the task must be missing, with them it
  // must be there and carry its completion time.
  EXPECT_FALSE(withId(fortnight(false), id));
  task = withId(fortnight(), id);
  ASSERT_TRUE(task);
  EXPECT_TRUE(task->isCompleted);
  EXPECT_TRUE(task->completedAt);

  auto reopened = outcomeOf(api()->taskCompletedAsync(id, false));
  ASSERT_TRUE(reopened.isSuccess());
  EXPECT_FALSE(reopened.value().userTask->isCompleted);
  // Reopening sends an explicit false and does not leave the variable out.
  EXPECT_EQ(graphQL("UpdateUserTaskCompletion").back()["variables"],
            (Json{{"ID", id}, {"completed", false}}));

  auto deleted = outcomeOf(api()->taskDeletedPublisher(id));
  ASSERT_TRUE(deleted.isSuccess());
  EXPECT_TRUE(deleted.value().isDeleted);
  EXPECT_FALSE(withId(fortnight(), id));

  // A task the service does not know: answers without their parts, not
  // failures.
  auto again = outcomeOf(api()->taskDeletedAsync(id));
  ASSERT_TRUE(again.isSuccess());
  EXPECT_FALSE(again.value().isDeleted);
  // The form is still valid and only its id is unknown by now, so the empty answer is due to the
  // deleted task.
  auto unknownUpdate = outcomeOf(api()->taskUpdatedPublisher(form.userTaskUpdate(id)));
  ASSERT_TRUE(unknownUpdate.isSuccess());
  EXPECT_FALSE(unknownUpdate.value().taskItem);
  auto unknownCompletion = outcomeOf(api()->taskCompletedPublisher(id, true));
  ASSERT_TRUE(unknownCompletion.isSuccess());
  EXPECT_FALSE(unknownCompletion.value().userTask);
}

TEST_F(APIControllerTasksTest, EachFailureReachesTheCallerAsTheRequestsNetworkError) {
  ASSERT_TRUE(signIn().isSuccess());
  // Taken before any fault is planted and compared again at the end. The total is used because the
  // items of a page stop at 100.
  const std::int64_t tasksBefore = fortnight().total;
  const VellomarAPI::UserTaskInput input = newTask().userTaskInput();
  // Builds the query with the same arguments as the tasksPublisher call in the loop, so that the
  // two errors can be compared.
  const auto query = [this] {
    return VellomarAPI::UserTasksByDateRangeQuery(toIsoString(today()), toIsoString(today()),
                                                  toIsoString(today()), false, false,
                                                  UserTaskSort::dueDate, 0, 10);
  };
  // An ASSERT leaves just the function it stands in, here the lambda, so the loop goes on after a
  // mismatch. The fault's name is added to each message to tell the rounds apart.
  const auto expectSame = [](const Result<AddUserTask, NetworkError>& facade,
                             const NetworkError& request, const std::string& fault) {
    ASSERT_TRUE(facade.isFailure()) << fault;
    EXPECT_EQ(facade.error().kind(), request.kind()) << fault;
    EXPECT_EQ(facade.error().code(), request.code()) << fault;
    EXPECT_EQ(facade.error().text(), request.text()) << fault;
  };
  for (const std::string fault :
       {"status=401", "status=500", "status=503", "errors=without-data", "malformed", "empty"}) {
    // A planted fault is used up by one matching request, so each call below is preceded by its
    // own. One left over would hit a later request, such as the next round's or the final count.
    standIn().addOperationFault(fault, "AddUserTask");
    auto facade = outcomeOf(api()->taskAddedPublisher(input));
    standIn().addOperationFault(fault, "AddUserTask");
    // The reference: the same mutation on the same client and queue, but without the controller's
    // publisher in between.
    auto request = outcomeOf(ApolloPerformRequest<VellomarAPI::AddUserTaskMutation>(
                                 api()->apollo(), VellomarAPI::AddUserTaskMutation(input))
                                 .perform(api()->queue()));
    ASSERT_TRUE(request.isFailure()) << fault;
    expectSame(facade, request.error(), fault);
    standIn().addOperationFault(fault, "AddUserTask");
    // The async form has no Result to inspect; its failure comes out of get() as an exception.
    EXPECT_ANY_THROW(api()->taskAddedAsync(input).get()) << fault;

    standIn().addOperationFault(fault, "UserTasksByDateRange");
    auto listed = outcomeOf(api()->tasksPublisher(today(), today(), today(), false, false,
                                                  UserTaskSort::dueDate, 0, 10));
    standIn().addOperationFault(fault, "UserTasksByDateRange");
    // The cache is ignored so that the fetch really reaches the service, where the fault is
    // waiting. An answer from the store would not meet it.
    auto fetched = outcomeOf(ApolloFetchRequest<VellomarAPI::UserTasksByDateRangeQuery>(
                                 api()->apollo(), query(), RefreshableCachePolicy::ignoreCache())
                                 .fetch(api()->queue()));
    ASSERT_TRUE(listed.isFailure() && fetched.isFailure()) << fault;
    EXPECT_EQ(listed.error().kind(), fetched.error().kind()) << fault;
    EXPECT_EQ(listed.error().code(), fetched.error().code()) << fault;
  }
  // Nothing was added along the way.
  EXPECT_EQ(fortnight().total, tasksBefore);
}

TEST_F(APIControllerTasksTest, WithoutASessionTheTaskOperationsFailWithoutARequest) {
  // There is no sign-in before this, so the controller has neither a session nor a client.
  auto added = outcomeOf(api()->taskAddedPublisher(newTask().userTaskInput()));
  auto deleted = outcomeOf(api()->taskDeletedAsync(9001));
  auto listed = outcomeOf(
      api()->tasksAsync(today(), today(), today(), true, true, UserTaskSort::dueDate, 0, 10));
  for (const NetworkError* error : {&added.error(), &deleted.error(), &listed.error()}) {
    ASSERT_EQ(error->kind(), NetworkError::Case::other);
    // The missing session is wrapped in NetworkError::Other, so callers handle it through the same
    // error type as a failed request and have to rethrow the cause to recognise it.
    EXPECT_THROW(std::rethrow_exception(error->as<NetworkError::Other>()->error), NoSessionError);
  }
  // Looks at the whole log and not just at GraphQL, so a token request would fail the test too.
  EXPECT_TRUE(standIn().requests().empty());
}

TEST_F(APIControllerTasksTest, LookupsAreAnsweredFromTheStoreUnlessRefreshed) {
  ASSERT_TRUE(signIn().isSuccess());
  // The last argument asks for a refresh. It is false here, but the store holds nothing yet, so
  // this first lookup still goes to the service.
  auto companies = outcomeOf(api()->tasksCompaniesByNamePublisher("Atlas", 0, 10, false));
  ASSERT_TRUE(companies.isSuccess()) << companies.error().what();
  ASSERT_FALSE(companies.value().items.empty());
  EXPECT_EQ(companies.value().items[0].taskCompany().name, "Atlas Digital");
  auto stored = outcomeOf(api()->tasksCompaniesByNameAsync("Atlas", 0, 10, false));
  ASSERT_TRUE(stored.isSuccess());
  EXPECT_EQ(stored.value().items.size(), companies.value().items.size());
  // The second lookup had the same arguments and was answered from the store, which leaves the
  // count at one.
  EXPECT_EQ(graphQL("CompaniesByName").size(), 1u);
  ASSERT_TRUE(outcomeOf(api()->tasksCompaniesByNamePublisher("Atlas", 0, 10, true)).isSuccess());
  ASSERT_TRUE(outcomeOf(api()->tasksCompaniesByNamePublisher("Atlas", 0, 5, false)).isSuccess());
  // The refresh adds one request although the answer was stored. The limit of 5 adds another,
  // because other arguments do not match the stored answer: 1 + 1 + 1 = 3.
  EXPECT_EQ(graphQL("CompaniesByName").size(), 3u);

  auto jobs = outcomeOf(api()->tasksJobsByTitlePublisher("Engineer", 0, 10, false));
  ASSERT_TRUE(jobs.isSuccess()) << jobs.error().what();
  EXPECT_EQ(graphQL("JobsByTitle").back()["variables"],
            (Json{{"title", "Engineer"}, {"offset", 0}, {"limit", 10}}));
  ASSERT_FALSE(jobs.value().items.empty());
  EXPECT_EQ(jobs.value().items[0].taskJob().title, jobs.value().items[0].title);

  auto contacts = outcomeOf(api()->tasksContactsByNameAsync("Hannah", 0, 10, false));
  ASSERT_TRUE(contacts.isSuccess());
  ASSERT_FALSE(contacts.value().items.empty());
  EXPECT_EQ(contacts.value().items[0].taskContact().lastName, "Clarke");

  auto candidates = outcomeOf(api()->tasksCandidatesByNamePublisher("zzz", 0, 10, false));
  // A name that matches nothing is a successful empty page, not a failure.
  ASSERT_TRUE(candidates.isSuccess());
  EXPECT_TRUE(candidates.value().items.empty());
  EXPECT_EQ(candidates.value().total, 0);
}

TEST_F(APIControllerTasksTest, CalendarAndInterviewsOfAWeek) {
  ASSERT_TRUE(signIn().isSuccess());
  // Seven days with today inside: with today on the 15th, from the 12th up to but not including
  // the 19th.
  const Date start = today() - days(3, calendar());
  const Date end = today() + days(4, calendar());
  auto marks =
      outcomeOf(api()->calendarPublisher(start, end, today(), false, "Europe/London", 0, 100));
  ASSERT_TRUE(marks.isSuccess()) << marks.error().what();
  EXPECT_FALSE(marks.value().items.empty());
  const Json sent = graphQL("FilteredCalendarByDateRange").back()["variables"];
  // The overdue date is sent even when overdue tasks are not asked for; the flag below is what
  // leaves them out.
  EXPECT_EQ(sent["overdue"], toIsoString(today()));
  EXPECT_EQ(sent["timezoneId"], "Europe/London");
  EXPECT_EQ(sent["includeOverdue"], false);

  auto interviews = outcomeOf(api()->interviewsPublisher(start, end, 0, 10));
  ASSERT_TRUE(interviews.isSuccess()) << interviews.error().what();
  EXPECT_EQ(interviews.value().total, 4);
  ASSERT_EQ(interviews.value().items.size(), 4u);
  for (const InterviewItem& interview : interviews.value().items) {
    // The range is half open: an interview at the very start belongs to it, one at the very end
    // does not.
    EXPECT_GE(interview.startAt, start);
    EXPECT_LT(interview.startAt, end);
  }
  auto again = outcomeOf(api()->interviewsAsync(start, end, 1, 2));
  ASSERT_TRUE(again.isSuccess());
  ASSERT_EQ(again.value().items.size(), 2u);
  // Offset 1 with limit 2 gives the second and third interviews, so the first item here is index 1
  // of the full page. This relies on both requests returning the same order.
  EXPECT_EQ(again.value().items[0].id, interviews.value().items[1].id);
}

}  // namespace
