#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Foundation/Coding.h"
#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"

namespace {

using nlohmann::json;
using VellomarAPI::UpdateUserTaskMutation;
using VellomarAPI::UserTaskPriority;
using VellomarAPI::UserTasksByDateRangeQuery;

// The stand-in's answer to the tasks query, after `change` has edited its
// page, read strictly as the client reads it.
TasksByDateRange tasksFromStandIn(const std::function<void(json&)>& change = {}) {
  json data = operationtests::standInData("UserTasksByDateRange");
  // A default-made std::function is empty and throws when called, hence the check. The reference
  // passed on points into data, so the edits are in place before the read below.
  if (change) change(data["userTasksByDateRange"]);
  return TasksByDateRange::from(
      operationtests::read<UserTasksByDateRangeQuery>(data).userTasksByDateRange());
}

// The item of the stand-in's tasks answer with that id.
json standInTask(std::int64_t id) {
  // The answer is kept in a named variable because the loop walks an array inside it; the matching
  // item is returned as a copy and outlives it.
  const json data = operationtests::standInData("UserTasksByDateRange");
  for (const json& item : data.at("userTasksByDateRange").at("items")) {
    if (item.at("id") == id) return item;
  }
  // Throwing matters here: a null result would pass through updateAnswer as a valid answer without
  // a task and hide a wrong id.
  throw std::runtime_error("no task " + std::to_string(id));
}

UpdateUserTask updateAnswer(const json& value) {
  // Wraps the task in the result object that the mutation answers with. A null value stands for an
  // update that returned no task.
  json data = {{"updateUserTask", {{"__typename", "UpdateResultOfUserTask"}, {"value", value}}}};
  return UpdateUserTask::from(operationtests::read<UpdateUserTaskMutation>(data).updateUserTask());
}

std::vector<std::int64_t> idsOf(const std::vector<TaskItem>& tasks) {
  std::vector<std::int64_t> ids;
  for (const TaskItem& task : tasks) ids.push_back(task.id);
  return ids;
}

TEST(TasksByDateRangeTest, BuiltFromTheTasksAnswerInTheServicesOrder) {
  const TasksByDateRange page = tasksFromStandIn();
  // The ids are not in ascending order, 9006 comes before 9004, so sorting the items during
  // conversion would fail here.
  EXPECT_EQ(idsOf(page.items), (std::vector<std::int64_t>{9001, 9002, 9006, 9004, 9005, 9008, 9009,
                                                          9010, 9003, 9007}));
  // The section counts 8 and 2 add up to the ten items and to the total checked below.
  EXPECT_EQ(page.sections, (std::vector<TaskSection>{{false, 8}, {true, 2}}));
  EXPECT_EQ(page.offset, 0);
  EXPECT_EQ(page.limit, 20);
  EXPECT_EQ(page.total, 10);

  const TaskItem& call = page.items[0];
  EXPECT_EQ(call.title, "Call Daniel about the Senior Software Engineer offer");
  EXPECT_EQ(call.startAt, toIsoDate("2026-05-12T10:00:00.000Z"));
  EXPECT_EQ(call.endAt, toIsoDate("2026-05-12T10:30:00.000Z"));
  EXPECT_FALSE(call.completedAt);
  EXPECT_EQ(call.priority, UserTaskPriority::high);
  EXPECT_EQ(call.reminder, TaskReminder::min15);
  // The size is asserted first because a failed ASSERT leaves the test before the index below
  // could go out of range.
  ASSERT_EQ(call.assignees.size(), 1u);
  EXPECT_EQ(call.assignees[0].lastName, "Bennett");
  // The answer carries the activity; a task read from the service has none.
  EXPECT_FALSE(call.activity);
  ASSERT_TRUE(call.updatedBy);
  EXPECT_EQ(call.updatedBy->userId, 101);

  // The primary record keeps its one member; lists the answer left out stay
  // absent, the others keep the answer's order.
  ASSERT_TRUE(call.primaryRecord);
  ASSERT_TRUE(call.primaryRecord->candidate);
  EXPECT_EQ(call.primaryRecord->candidate->candidateStatus, (Status{"Active", true}));
  EXPECT_FALSE(call.primaryRecord->isCompany());
  EXPECT_FALSE(call.companies);
  ASSERT_TRUE(call.jobs);
  EXPECT_EQ(call.jobs->at(0).companyName, "Atlas Digital");
  ASSERT_TRUE(call.applications);
  EXPECT_EQ(call.applications->at(0).jobApplicationStatus, (Status{"Offer", true}));

  // Lunch with Grace Liu has a company and a contact as its primary record.
  const TaskItem& lunch = page.items[5];
  ASSERT_TRUE(lunch.primaryRecord);
  EXPECT_TRUE(lunch.primaryRecord->isCompany());
  EXPECT_TRUE(lunch.primaryRecord->contact);
  EXPECT_EQ(lunch.reminder, TaskReminder::hour02);

  // No end, no priority, no primary record.
  EXPECT_FALSE(page.items[6].endAt);
  EXPECT_FALSE(page.items[3].priority);
  EXPECT_FALSE(page.items[2].primaryRecord);
  EXPECT_EQ(page.items[2].reminder, TaskReminder::none);
  EXPECT_EQ(page.items[9].reminder, TaskReminder::min0);
  EXPECT_EQ(page.items[9].completedAt, toIsoDate("2026-05-15T08:45:00.000Z"));
}

TEST(TasksByDateRangeTest, UnknownRemindersAndPrioritiesAreNotGuessed) {
  const TasksByDateRange page = tasksFromStandIn([](json& answer) {
    // Neither 45 nor 1440 minutes has a reminder of its own, and -5 is negative without being the
    // -1 that stands for none. All three fall back to none without failing the page.
    answer["items"][0]["reminderMinutes"] = 45;
    answer["items"][0]["priority"] = "URGENT";
    answer["items"][1]["reminderMinutes"] = 1440;
    answer["items"][2]["reminderMinutes"] = -5;
  });
  EXPECT_EQ(page.items[0].reminder, TaskReminder::none);
  // An unknown priority becomes absent, the same state as a task that has no priority.
  EXPECT_FALSE(page.items[0].priority);
  EXPECT_EQ(page.items[1].reminder, TaskReminder::none);
  EXPECT_EQ(page.items[2].reminder, TaskReminder::none);
}

TEST(TasksByDateRangeTest, TasksCompareByEveryFieldButAnAssigneesAvatar) {
  const TasksByDateRange original = tasksFromStandIn();
  const TasksByDateRange newAvatar = tasksFromStandIn(
      [](json& answer) { answer["items"][1]["assignees"][1]["avatarUrl"] = "https://a/b.png"; });
  // The tasks are equal although the second assignee's picture differs; the next line proves that
  // the edit did arrive, so the equality is not just two identical answers.
  EXPECT_EQ(original.items[1], newAvatar.items[1]);
  EXPECT_NE(original.items[1].assignees[1].avatarUrl, newAvatar.items[1].assignees[1].avatarUrl);

  const TasksByDateRange renamed = tasksFromStandIn(
      [](json& answer) { answer["items"][1]["assignees"][1]["lastName"] = "Reed"; });
  EXPECT_NE(original.items[1], renamed.items[1]);

  const TasksByDateRange reordered = tasksFromStandIn([](json& answer) {
    // Swapping the two assignees leaves the same people in another order, which is enough to make
    // the tasks differ.
    std::swap(answer["items"][1]["assignees"][0], answer["items"][1]["assignees"][1]);
  });
  EXPECT_NE(original.items[1], reordered.items[1]);

  // An absent list and an empty one differ.
  const TasksByDateRange emptyCompanies =
      tasksFromStandIn([](json& answer) { answer["items"][0]["companies"] = json::array(); });
  ASSERT_TRUE(emptyCompanies.items[0].companies);
  EXPECT_TRUE(emptyCompanies.items[0].companies->empty());
  EXPECT_NE(original.items[0], emptyCompanies.items[0]);

  // Statuses compare by name and flag.
  const TasksByDateRange inactive = tasksFromStandIn([](json& answer) {
    answer["items"][0]["primaryRecord"]["candidate"]["candidateStatus"]["isActive"] = false;
  });
  EXPECT_NE(original.items[0], inactive.items[0]);
}

TEST(TasksByDateRangeTest, AnEmptyPageKeepsItsNumbers) {
  const TasksByDateRange page = tasksFromStandIn([](json& answer) {
    answer["items"] = json::array();
    answer["sections"] = json::array();
    // A total of 37 and an offset of 20 next to no items show that the numbers are taken from the
    // answer and not counted from the list.
    answer["total"] = 37;
    answer["offset"] = 20;
  });
  EXPECT_TRUE(page.items.empty());
  EXPECT_TRUE(page.sections.empty());
  EXPECT_EQ(page.offset, 20);
  EXPECT_EQ(page.total, 37);
}

TEST(TasksByDateRangeTest, ADateThatIsNoDateTimeRefusesThePage) {
  // A missing end is allowed, but one that cannot be read as a date fails the whole page; the task
  // is neither dropped nor shown without an end.
  EXPECT_THROW(tasksFromStandIn([](json& answer) { answer["items"][0]["endAt"] = "tomorrow"; }),
               DecodingError);
}

TEST(UpdateUserTaskTest, TheUpdatedTaskIsTheTaskTheListShowsForTheSameAnswer) {
  const TasksByDateRange page = tasksFromStandIn();
  // Index 0 is task 9001 with a candidate as its primary record, 5 is 9008 with a company and a
  // contact, and 9 is 9007, which is completed and has a reminder at 0 minutes.
  for (std::size_t index : {0u, 5u, 9u}) {
    SCOPED_TRACE(testing::Message() << "task " << index);
    const json item = standInTask(page.items[index].id);
    const UpdateUserTask updated = updateAnswer(item);
    ASSERT_TRUE(updated.taskItem);
    // Equality covers the activity too, so the update conversion has to leave it absent just as
    // the list conversion does.
    EXPECT_EQ(*updated.taskItem, page.items[index]);
  }
}

TEST(UpdateUserTaskTest, NoTaskIsAnAnswerAndAMissingActivityFailsTheRead) {
  EXPECT_FALSE(updateAnswer(nullptr).taskItem);

  json item = standInTask(9001);
  // The key must be present even though its value may be null: erasing it makes the read throw,
  // and putting it back as null gives a task again.
  item.erase("activity");
  EXPECT_ANY_THROW(updateAnswer(item));
  item["activity"] = nullptr;
  EXPECT_TRUE(updateAnswer(item).taskItem);
}

TEST(TaskItemTest, ThePlaceholderIsAHighPriorityTaskOfNow) {
  // Taken before the placeholder is made, so its start can be equal to or later than this moment
  // but not earlier.
  const Date before = Date::now();
  const TaskItem placeholder = TaskItem::placeholder(7);
  EXPECT_EQ(placeholder.id, 7);
  EXPECT_EQ(placeholder.title, "title");
  EXPECT_TRUE(placeholder.assignees.empty());
  ASSERT_TRUE(placeholder.startAt && placeholder.endAt);
  EXPECT_GE(*placeholder.startAt, before);
  // Start and end are the same instant, so the placeholder has no duration.
  EXPECT_EQ(placeholder.startAt, placeholder.endAt);
  EXPECT_EQ(placeholder.priority, UserTaskPriority::high);
  EXPECT_EQ(placeholder.reminder, TaskReminder::none);
  EXPECT_FALSE(placeholder.primaryRecord || placeholder.candidates || placeholder.activity ||
               placeholder.completedAt);
  ASSERT_TRUE(placeholder.updatedBy);
  EXPECT_EQ(placeholder.updatedBy->userId, 1);
  EXPECT_EQ(placeholder.updatedBy->fullName, "First Last");
}

}  // namespace
