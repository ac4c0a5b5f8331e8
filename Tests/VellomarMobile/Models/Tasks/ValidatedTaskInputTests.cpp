/*
 * Checks the JSON that a task form turns into, once as an update of an existing task and once as a
 * new task. Both start from the same filled form, and whole bodies are compared, so an extra
 * member fails a test as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/TimeZone.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Tasks/TaskAssignee.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Models/Tasks/ValidatedTaskInput.h"

namespace {

using nlohmann::json;
using VellomarAPI::UserTaskPriority;

// 09:30 on 5 March 2024 in a zone two hours east of UTC.
Date morningEastOfUTC() {
  // The fixed offset makes the result independent of the machine's time zone: 09:30 at two hours
  // east is 07:30 UTC, the time expected in the bodies below.
  Calendar calendar;
  calendar.setTimeZone(*TimeZone::fromSecondsFromGMT(2 * 3600));
  return *dateFromValues(calendar, 2024, 3, 5, 9, 30);
}

ValidatedTaskInput form() {
  // The spaces around the title are there to show that it is sent as typed.
  return {.title = "  Call Daniel  ",
          .startAt = morningEastOfUTC(),
          .isCompleted = true,
          .completedAt = morningEastOfUTC(),
          .assignees = {TaskAssignee{101, "Olivia", "Bennett", ""}.dataInput()},
          .reminder = TaskReminder::hour06};
}

TEST(ValidatedTaskInputTest, AnUpdateLeavesOutWhatTheFormDoesNotHold) {
  // The completion members are set in the form but not sent. The chosen reminder travels in
  // reminderMinutes, 360 for six hours, while reminder itself stays NONE.
  const json task = form().userTaskUpdate(9001).jsonValue();
  EXPECT_EQ(task, (json{{"id", 9001},
                        {"title", "  Call Daniel  "},
                        {"assignees", {{{"id", 101}}}},
                        {"startAt", "2024-03-05T07:30:00.000Z"},
                        {"isAllDay", false},
                        {"reminder", "NONE"},
                        {"reminderMinutes", 360}}));
  for (const char* key : {"endAt", "priority", "isCompleted", "completedAt", "activity",
                          "primaryRecord", "candidates"}) {
    EXPECT_FALSE(task.contains(key)) << key;
  }
}

TEST(ValidatedTaskInputTest, ANewTaskSendsWhatTheFormHolds) {
  ValidatedTaskInput input = form();
  input.endAt = *input.startAt + minutes(30, Calendar());
  input.priority = UserTaskPriority::high;
  // Empty is not the same as unset: the empty lists are sent as [] and the empty primary record as
  // {}, while companies, which is never set, does not appear.
  input.assignees = {};
  input.primaryRecord = TaskPrimaryRecord{}.dataInput();
  input.candidates = std::vector<VellomarAPI::UserTaskAttachedCandidateInput>{};
  input.jobs = std::vector{VellomarAPI::UserTaskAttachedJobInput(5001)};
  input.reminder = TaskReminder::min0;
  const json task = input.userTaskInput().jsonValue();
  EXPECT_EQ(task, (json{{"title", "  Call Daniel  "},
                        {"assignees", json::array()},
                        {"primaryRecord", json::object()},
                        {"priority", "HIGH"},
                        {"startAt", "2024-03-05T07:30:00.000Z"},
                        {"endAt", "2024-03-05T08:00:00.000Z"},
                        {"isAllDay", false},
                        {"candidates", json::array()},
                        {"jobs", {{{"id", 5001}}}},
                        {"reminder", "NONE"},
                        {"reminderMinutes", 0}}));
  // The start reads back to the same instant.
  EXPECT_EQ(toIsoDate(task["startAt"].get<std::string>()), input.startAt);

  // No reminder is sent as -1 and not left out, which keeps it apart from 0, a reminder at the
  // start.
  input.reminder = TaskReminder::none;
  EXPECT_EQ(input.userTaskInput().jsonValue()["reminderMinutes"], -1);
}

TEST(ValidatedTaskInputTest, AnIdBeyondThirtyTwoBitsIsSentUnchanged) {
  // Five billion is above 4,294,967,295, the largest unsigned 32-bit number, so a narrowing
  // anywhere on the way would change the id.
  EXPECT_EQ(form().userTaskUpdate(5'000'000'000).jsonValue()["id"], 5'000'000'000);
}

}  // namespace
