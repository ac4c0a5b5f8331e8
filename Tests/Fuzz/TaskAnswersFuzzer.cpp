// Hands any text to the API facade as the service's answer to the task,
// calendar and interview calls (a day's tasks, the calendar's marked days,
// each task mutation, a day's interviews): each publisher ends with its
// record or a NetworkError, never with an escaped exception and never in
// silence.

#include <cstddef>
#include <cstdint>

#include "Tests/Fuzz/FacadeAnswers.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskSort.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskUpdate.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Models/Shared/CalendarDay.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FacadeAnswers facade;
  facade.answer(data, size);
  APIController& api = facade.api();
  const Date start = Date::fromTimeIntervalSince1970(1778803200);  // 15 May 2026
  const Date end = start + 86400;
  facade.expectOutcomes(
      api.tasksPublisher(start, end, start, true, true, VellomarAPI::UserTaskSort::dueDate, 0, 25),
      api.calendarPublisher(start, end + 30 * 86400, start, true, "Europe/Berlin", 0, 42),
      api.interviewsPublisher(start, end, 0, 25), api.taskCompletedPublisher(7, true),
      api.taskDeletedPublisher(7), api.taskAddedPublisher(VellomarAPI::UserTaskInput(InputDict{})),
      api.taskUpdatedPublisher(VellomarAPI::UserTaskUpdate(InputDict{})));
  return 0;
}
