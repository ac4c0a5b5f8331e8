#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Reactive/Reactive.h"
#include "Tests/Support/FakeRoot.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"
#include "VellomarMobile/Foundation/DateHelpers.h"

// The date service on a clock that stands still at the moment given.
class FixedDateController : public DateController {
 public:
  Date now() const override { return moment; }
  Date moment;
};

// One request for event marks, as the calendar made it.
struct CalendarRequest {
  Date start;
  Date end;
  Date overdue;
  bool includeOverdue = false;
  std::string timezoneId;
  int offset = 0;
  int limit = 0;
  // Sends the answer; the calendar takes it on a later turn of the main loop.
  PassthroughSubject<FilteredCalendarByDateRange, NetworkError> answer;
};

// The facade with the calendar query answered by the test: every request is
// recorded and waits for its subject.
class ScriptedCalendarAPIController : public APIController {
 public:
  using APIController::APIController;

  AnyPublisher<FilteredCalendarByDateRange, NetworkError> calendarPublisher(
      Date start, Date end, Date overdue, bool includeOverdue, const std::string& timezoneId,
      int offset, int limit) override {
    requests.push_back(std::make_shared<CalendarRequest>(
        CalendarRequest{start, end, overdue, includeOverdue, timezoneId, offset, limit, {}}));
    return requests.back()->answer;
  }

  std::vector<std::shared_ptr<CalendarRequest>> requests;
};

// The fake root with the scripted facade and a date service whose today is
// 5 April 2022 (10:00) in a Monday-first locale, in the machine's time zone.
class CalendarTestRoot : public FakeRoot {
 public:
  explicit CalendarTestRoot(const std::string& name) : FakeRoot(name) {
    dates = clock;
    clock->calendar.setLocale(Locale("en_GB"));
    setNow(2022, 4, 5, 10);
  }

  std::shared_ptr<CalendarTestRoot> shared() {
    return std::static_pointer_cast<CalendarTestRoot>(shared_from_this());
  }

  std::shared_ptr<APIController> apiController() override { return api(); }
  std::shared_ptr<ScriptedCalendarAPIController> api() {
    if (!scripted_)
      FakeRoot::api = scripted_ = std::make_shared<ScriptedCalendarAPIController>(Unowned(*this));
    return scripted_;
  }

  // 0:00 (or the time given) of a day in the date service's calendar.
  Date at(int year, int month, int day, int hour = 0, int minute = 0) const {
    return *dateFromValues(clock->calendar, year, month, day, hour, minute);
  }
  void setNow(int year, int month, int day, int hour = 10) {
    clock->moment = at(year, month, day, hour);
  }

  // A calendar as the builder makes it, its first deliveries run.
  std::shared_ptr<CalendarViewModel> makeCalendar(CalendarViewMode mode,
                                                  std::optional<Date> initialDate = std::nullopt) {
    auto calendar = makeViewModel<CalendarViewModel>(shared(), mode, CalendarMode::days,
                                                     initialDate.value_or(clock->today()));
    RunLoop::main().runUntilIdle();
    return calendar;
  }

  // Drops what holds the root, and what the main queue still holds.
  void tearDown() {
    FakeRoot::tearDown();
    scripted_.reset();
    RunLoop::main().reset();
  }

  // The date service's clock.
  std::shared_ptr<FixedDateController> clock = std::make_shared<FixedDateController>();

 private:
  std::shared_ptr<ScriptedCalendarAPIController> scripted_;
};

// The root of one test, torn down at its end.
struct CalendarTestFixture {
  std::shared_ptr<CalendarTestRoot> root = std::make_shared<CalendarTestRoot>(
      testing::UnitTest::GetInstance()->current_test_info()->name());
  ~CalendarTestFixture() { root->tearDown(); }
};
