/*
 * Tests SelectorController, which publishes the selector to show and, separately, the option last
 * chosen. The choose functions named after a subject open a selector unless one is open; choose
 * itself publishes a choice and then closes the selector. Both values go into one log, so the
 * order is checked too. The fake root doubles as the delegate that makes calendars for the date
 * selector and notes what it was asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/TimeZone.h"
#include "Recorder.h"
#include "Tests/Support/FakeRoot.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// The fake root as the selector's delegate: it records the calendars asked
// for and makes none.
struct SelectorRoot : FakeRoot, CalendarViewModelBuilder {
  // Returning no view model is enough here, since the date selector still opens and the tests look
  // only at the recorded arguments.
  std::shared_ptr<CalendarViewModel> createCalendarViewModel(
      CalendarViewMode mode, std::optional<Date> initialDate) override {
    calendarsMade.emplace_back(mode, initialDate);
    return nullptr;
  }
  std::vector<std::pair<CalendarViewMode, std::optional<Date>>> calendarsMade;
};

class SelectorControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    // GMT has no daylight saving, so a day added in the end-time test is exactly 24 hours wherever
    // the tests run.
    root->dateController()->calendar.setTimeZone(TimeZone::gmt());
    // The selector holds its delegate weakly; the fixture's own pointer keeps the root alive.
    selector.setDelegate(root);
    // One log of both published values, in the order they were published.
    messageSubscription = selector.selectorMessage.publisher().sink(
        [this](const std::optional<SelectorMessage>& message) {
          log.push_back(message ? "message " + message->title : "no message");
        });
    choiceSubscription =
        selector.selectedOption.publisher().sink([this](const std::optional<SelectorChoice>& c) {
          log.push_back(c ? "choice" : "no choice");
        });
    // Removes the entries logged on subscribing, so the tests start from an empty log.
    log.clear();
  }

  const SelectorChoice highPriority{
      SelectorChoice::taskPriority{VellomarAPI::UserTaskPriority::high}};

  std::shared_ptr<SelectorRoot> root = std::make_shared<SelectorRoot>();
  // Built from root, so it has to be declared after it.
  SelectorController selector{root};
  std::vector<std::string> log;
  AnyCancellable messageSubscription;
  AnyCancellable choiceSubscription;
};

TEST_F(SelectorControllerTest, ARequestWhileASelectorIsOpenIsDropped) {
  selector.chooseStartTime(Date(0));
  selector.choosePriority(std::nullopt);
  EXPECT_EQ(log, std::vector<std::string>{"message Set Start Time"});
  EXPECT_EQ(selector.selectorMessage.get()->title, "Set Start Time");
}

TEST_F(SelectorControllerTest, CancelClosesTheSelectorAndLeavesTheLastChoice) {
  // A choice is published and kept even when no selector is open.
  selector.choose(highPriority);
  selector.chooseReminder();
  log.clear();
  selector.cancel();
  // No "no choice" entry appears, because cancel leaves the chosen option alone; reset is what
  // clears it.
  EXPECT_EQ(log, std::vector<std::string>{"no message"});
  EXPECT_EQ(selector.selectedOption.get(), highPriority);
}

TEST_F(SelectorControllerTest, AChoiceIsPublishedBeforeTheSelectorCloses) {
  selector.chooseReminder();
  log.clear();
  selector.choose(highPriority);
  // Choosing the same option again is published again, so a listener hears of repeated equal
  // choices too.
  selector.choose(highPriority);
  EXPECT_EQ(log, (std::vector<std::string>{"choice", "no message", "choice", "no message"}));
}

TEST_F(SelectorControllerTest, AListenerReactingToAChoiceCannotOpenTheNextSelectorAtOnce) {
  auto reaction =
      selector.selectedOption.publisher().sink([this](const std::optional<SelectorChoice>& choice) {
        // The listener runs inside choose, while the reminder selector still counts as open, so
        // its request is dropped, and choose then closes the reminder. The check on choice skips
        // the empty value received on subscribing.
        if (choice) selector.chooseTaskFilter(TaskFilter{});
      });
  selector.chooseReminder(TaskReminder::min15);
  selector.choose(highPriority);
  EXPECT_EQ(selector.selectorMessage.get(), std::nullopt);
}

TEST_F(SelectorControllerTest, ResetForgetsTheChoiceForLaterListeners) {
  selector.choose(highPriority);
  Recorder<std::optional<SelectorChoice>> early{selector.selectedOption.publisher()};
  selector.reset();
  Recorder<std::optional<SelectorChoice>> late{selector.selectedOption.publisher()};
  // The early listener gets the stored choice on subscribing and then the clearing; the late one
  // finds only the cleared value.
  EXPECT_EQ(early.values, (std::vector<std::optional<SelectorChoice>>{highPriority, std::nullopt}));
  EXPECT_EQ(late.values, std::vector<std::optional<SelectorChoice>>{std::nullopt});
}

TEST_F(SelectorControllerTest, TheDateSelectorNeedsTheDelegateForItsCalendar) {
  // The root passed to the constructor does not serve as the delegate, although it could make
  // calendars; only setDelegate provides one.
  SelectorController withoutDelegate{root};
  withoutDelegate.chooseDate(Date(100));
  EXPECT_EQ(withoutDelegate.selectorMessage.get(), std::nullopt);

  selector.chooseDate(Date(100));
  selector.chooseDate(std::nullopt);  // dropped, but the calendar is made all the same
  ASSERT_TRUE(selector.selectorMessage.get());
  EXPECT_EQ(selector.selectorMessage.get()->title, "Select Date");
  EXPECT_TRUE(std::holds_alternative<SelectorOption::chooseDate>(
      selector.selectorMessage.get()->option.value));
  // Two entries for one open selector: the calendar is requested before the check for an open
  // selector drops the second call.
  EXPECT_EQ(root->calendarsMade, (std::vector<std::pair<CalendarViewMode, std::optional<Date>>>{
                                     {CalendarViewMode::selector, Date(100)},
                                     {CalendarViewMode::selector, std::nullopt}}));
}

TEST_F(SelectorControllerTest, TheDelegateIsHeldWeakly) {
  auto delegate = std::make_shared<SelectorRoot>();
  selector.setDelegate(delegate);
  // This was the only owning pointer, so the delegate dies here, and the date selector finds none,
  // as if it had never been set.
  delegate.reset();
  EXPECT_EQ(selector.delegate(), nullptr);
  selector.chooseDate(Date(0));
  EXPECT_EQ(selector.selectorMessage.get(), std::nullopt);
}

// The upper bound is the end time plus one day less one second: 10:00 on 5 March gives 09:59:59 on
// 6 March. The range can thus run past midnight, and 10:00 itself occurs in it only once.
TEST_F(SelectorControllerTest, TheEndTimeRangesFromTheStartToJustBeforeTheEndTimeADayLater) {
  const Calendar& calendar = root->dateController()->calendar;
  const Date start = *calendar.dateFrom({.year = 2024, .month = 3, .day = 5, .hour = 9});
  const Date end = *calendar.dateFrom({.year = 2024, .month = 3, .day = 5, .hour = 10});
  selector.chooseEndTime(end, start);

  auto message = selector.selectorMessage.get();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->title, "Set End Time");
  // Only the start of the subtitle is compared; the time that follows is left open.
  EXPECT_TRUE(message->subtitle && message->subtitle->starts_with("Start time: "));
  const auto& option = std::get<SelectorOption::chooseEndTime>(message->option.value);
  EXPECT_EQ(option.value, end);
  EXPECT_EQ(option.range.lowerBound(), start);
  EXPECT_EQ(option.range.upperBound(),
            *calendar.dateFrom(
                {.year = 2024, .month = 3, .day = 6, .hour = 9, .minute = 59, .second = 59}));
}

TEST_F(SelectorControllerTest, TheReadyMadeSelectorsCarryTheirStartingValue) {
  // Called without a reminder, the selector starts at none.
  selector.chooseReminder();
  EXPECT_EQ(
      std::get<SelectorOption::taskReminder>(selector.selectorMessage.get()->option.value).value,
      TaskReminder::none);
  // Without this the reminder would still be open and createNew would be dropped.
  selector.cancel();

  selector.createNew();
  EXPECT_EQ(selector.selectorMessage.get()->title, Translatable::localized("homeview-create-new"));
  EXPECT_TRUE(std::holds_alternative<SelectorOption::createNew>(
      selector.selectorMessage.get()->option.value));
}

// Has actions only behind the second button, so the first stands for a button with nothing to
// offer.
struct Card : CardMenuActionsViewModel {
  std::string id() const override { return "card-7"; }
  CardMenuActions searchMenuActions() const override {
    return {{CardMenuActionIndex::second, {CardMenuAction::createTask, CardMenuAction::addNote}}};
  }
};

TEST_F(SelectorControllerTest, TheCardActionSelectorOffersTheActionsBehindTheTappedButton) {
  const UUID screen;
  // No actions are listed for this button, so no selector opens, which also leaves the way free
  // for the next request.
  selector.chooseCardMenuAction("Ann Lee", Card{}, CardMenuActionIndex::first, screen);
  EXPECT_EQ(selector.selectorMessage.get(), std::nullopt);

  selector.chooseCardMenuAction("Ann Lee", Card{}, CardMenuActionIndex::second, screen);
  auto message = selector.selectorMessage.get();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->subtitle, "Ann Lee");
  const auto& option = std::get<SelectorOption::cardMenuAction>(message->option.value);
  EXPECT_EQ(option.viewModelId, "card-7");
  EXPECT_EQ(option.actions,
            (std::vector<CardMenuAction>{CardMenuAction::createTask, CardMenuAction::addNote}));
  // The screen id is passed through unchanged, so the option still tells which screen asked for
  // it.
  EXPECT_EQ(option.screenId, screen);
}

}  // namespace
