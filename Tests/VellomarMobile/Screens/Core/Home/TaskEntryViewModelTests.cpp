/*
 * Drives the task form, both for new tasks and for edits, from the user's choices to the request
 * sent and the form's closing. Choices go in through the root's selector controller and queue
 * turns let the form react; a chosen day sets the start, from which the end and the reminder
 * follow. Saving records the input in the scripted API at once, while the answer is handled in a
 * later turn, so tests check the busy state between the two. The outcome shows in test.posted,
 * test.toasts and the presenter's dismissals. Clock, API answer and failure must be set before the
 * step that uses them.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "Platform/Foundation/ISO8601DateFormatter.h"
#include "Platform/Services/MonitoringAgent.h"
#include "Tests/VellomarMobile/Screens/Core/Home/TaskScreensTestRoot.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Shared/SelectorChoice.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

namespace {

// Shares one root among the forms of a test, so posted notifications, toasts, sent inputs and
// dismissals add up across them unless a test clears them.
class TaskEntryViewModelTest : public testing::Test {
 protected:
  std::shared_ptr<TaskEntryViewModel> createForm() {
    auto model = test.root->createTaskEntryCreateViewModel(std::nullopt, test.presenter);
    TaskScreensTestRoot::turns();
    return model;
  }
  // Each call replaces row, so it belongs to the latest edit form only. onEmpty is the callback
  // run when an update is answered without a task, which is what the scripted API does until
  // updateAnswer is set.
  std::shared_ptr<TaskEntryViewModel> editForm(const TaskItem& task,
                                               std::function<void()> onEmpty = nullptr) {
    row = test.root->createTaskItemViewModel(task);
    auto model = test.root->createTaskEntryEditViewModel(row, std::move(onEmpty), test.presenter);
    TaskScreensTestRoot::turns();
    return model;
  }
  // Answers as a picker would, through the shared controller and not by a call on the form. The
  // turns are needed before the form's values are read.
  void choose(const SelectorChoice& choice) {
    test.root->selectorController()->choose(choice);
    TaskScreensTestRoot::turns();
  }
  std::vector<std::string> postedNames() const {
    std::vector<std::string> names;
    for (const auto& notification : test.posted) names.push_back(notification.name.rawValue);
    return names;
  }

  TaskScreensTestRoot test;
  std::shared_ptr<TasksItemViewModel> row;
};

TEST_F(TaskEntryViewModelTest, ANewStartMovesAMissingOrEarlierEndAnHourOnAndKeepsALaterOne) {
  auto form = createForm();
  struct Case {
    const char* name;
    std::optional<Date> start;
    std::optional<Date> end;
    std::optional<Date> expected;
  };
  // Only an end strictly before the start is moved, to one hour after it: start 15:20 with end
  // 14:15 gives 16:20. An end equal to the start stays, and a missing start clears the end.
  const Case cases[] = {
      {"no end", test.at(2026, 3, 4, 13, 15), std::nullopt, test.at(2026, 3, 4, 14, 15)},
      {"end before", test.at(2026, 3, 4, 15, 20), test.at(2026, 3, 4, 14, 15),
       test.at(2026, 3, 4, 16, 20)},
      {"equal end", test.at(2026, 3, 4, 15, 20), test.at(2026, 3, 4, 15, 20),
       test.at(2026, 3, 4, 15, 20)},
      {"later end", test.at(2026, 3, 4, 9, 0), test.at(2026, 3, 4, 14, 15),
       test.at(2026, 3, 4, 14, 15)},
      {"no start", std::nullopt, test.at(2026, 3, 4, 14, 15), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set afresh for each case because the form is reused and the previous case left its result in
    // endAt.
    form->endAt = c.end;
    form->updateTaskEndTime(c.start);
    EXPECT_EQ(form->endAt.get(), c.expected);
  }
}

TEST_F(TaskEntryViewModelTest, OnlyANewTaskGetsTheTenMinuteReminder) {
  auto form = createForm();
  const auto start = test.at(2026, 3, 4, 9, 0);
  form->updateTaskReminder(start);
  EXPECT_EQ(form->reminder.get(), TaskReminder::min10);
  // A reminder the user picked is not overwritten by a new start; the ten minutes are filled in
  // only while the reminder is none. Losing the start clears the reminder, even one that was set.
  form->updateReminder(TaskReminder::hour01);
  form->updateTaskReminder(start);
  EXPECT_EQ(form->reminder.get(), TaskReminder::hour01);
  form->updateReminder(TaskReminder::none);  // picked again: the next start sets it again
  form->updateTaskReminder(start);
  EXPECT_EQ(form->reminder.get(), TaskReminder::min10);
  form->updateTaskReminder(std::nullopt);
  EXPECT_EQ(form->reminder.get(), TaskReminder::none);

  auto edit = editForm(TaskItem{.id = 3, .title = "Call"});
  edit->updateTaskReminder(start);
  EXPECT_EQ(edit->reminder.get(), TaskReminder::none);
}

TEST_F(TaskEntryViewModelTest, DictationWithoutPermissionShowsTheFailToastAndStaysOff) {
  auto form = createForm();
  form->toggleSpeaking();
  TaskScreensTestRoot::turns();
  // The root's speech controller answers the permission request with denied, so the toast comes
  // from that refusal and no audio is involved.
  ASSERT_EQ(test.toasts->shown.size(), 1u);
  EXPECT_EQ(test.toasts->shown[0].message.toastType, ToastType::fail);
  EXPECT_EQ(test.toasts->shown[0].message.message, "Speech recognition is not authorised.");
  EXPECT_TRUE(test.toasts->shown[0].autoDismiss);
  EXPECT_EQ(test.toasts->shown[0].milliseconds, 3500);
  EXPECT_FALSE(form->isTranscribing.get());
}

// A recogniser that cannot run reaches the monitoring agent with its
// reason; a dictation that heard nothing does not.
TEST_F(TaskEntryViewModelTest, ARecognizerThatCannotRunIsRecordedWithItsReason) {
  // The agent is put in place before the form is made, and errors are then set directly on the
  // speech controller. The final count of one also shows that the earlier noSpeech error was not
  // recorded late.
  auto agent = std::make_shared<InMemoryMonitoringAgent>();
  test.root->setAnalyticsController(
      std::make_shared<AnalyticsController>([] { return false; }, agent));
  auto form = createForm();
  test.speech->error = SFSpeechError{SFSpeechErrorCode::noSpeech, "No speech was detected."};
  TaskScreensTestRoot::turns();
  EXPECT_TRUE(agent->errors().empty());

  const std::string reason =
      "The speech model could not be loaded. The speech recognizer cannot be loaded: "
      "/opt/stand-in/libpocketsphinx.so.3: invalid ELF header";
  test.speech->error = SFSpeechError{SFSpeechErrorCode::modelUnavailable, reason};
  TaskScreensTestRoot::turns();
  ASSERT_EQ(agent->errors().size(), 1u);
  EXPECT_EQ(agent->errors()[0].localizedDescription, reason);
}

TEST_F(TaskEntryViewModelTest, AChosenDayStartsOnTheNextQuarterHour) {
  const auto day = test.at(2026, 3, 9, 0, 0);
  struct Case {
    int hour, minute, second;
    int startHour, startMinute;
  };
  // The time comes from the clock and the date from the chosen day. 13:12:11 gives 13:15, and
  // 13:15:40 stays at 13:15 because seconds do not push a quarter on; just after the full hour,
  // 13:00:30 goes to 13:15. 23:50 wraps to 0:00 on the chosen 9 March itself, not on the 10th.
  const Case cases[] = {{13, 12, 11, 13, 15}, {13, 0, 30, 13, 15}, {13, 15, 40, 13, 15},
                        {13, 30, 0, 13, 30},  {13, 46, 0, 14, 0},  {23, 50, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
    // The clock has to be set before the form is built and the day chosen, as the start is worked
    // out from it.
    test.dates->clock = test.at(2026, 3, 4, c.hour, c.minute, c.second);
    auto form = createForm();
    choose(SelectorChoice{SelectorChoice::date{day}});
    EXPECT_EQ(form->startAt.get(), test.at(2026, 3, 9, c.startHour, c.startMinute));
  }
}

TEST_F(TaskEntryViewModelTest, SavingANewTaskSendsTheFormThenClosesIt) {
  test.dates->clock = test.at(2026, 3, 4, 13, 12, 11);
  auto form = createForm();
  EXPECT_FALSE(form->canSave.get());
  // One choice fills three fields: with the clock at 13:12:11 the start becomes 13:15, the end
  // follows an hour later at 14:15, and the new start brings the ten-minute reminder. The form
  // still cannot be saved, for want of a title.
  choose(SelectorChoice{SelectorChoice::date{test.at(2026, 3, 9, 0, 0)}});
  EXPECT_EQ(form->startAt.get(), test.at(2026, 3, 9, 13, 15, 0));
  EXPECT_EQ(form->endAt.get(), test.at(2026, 3, 9, 14, 15, 0));
  EXPECT_EQ(form->reminder.get(), TaskReminder::min10);

  form->updateTitle("Call back Jordan");
  choose(SelectorChoice{SelectorChoice::taskPriority{VellomarAPI::UserTaskPriority::high}});
  EXPECT_TRUE(form->canSave.get());
  form->titleBarTrailingButtonTapped();
  EXPECT_TRUE(form->isBusy.get());
  form->titleBarTrailingButtonTapped();  // a second tap while in flight sends nothing
  // The input is recorded during the first tap, before any queue turn. In the JSON below, assignee
  // 5 is the root's signed-in user, and the reminder travels as reminderMinutes 10 while the
  // reminder field itself says NONE.
  ASSERT_EQ(test.api->added.size(), 1u);
  // Berlin is an hour ahead of UTC in March; the untouched lists are left out.
  EXPECT_EQ(test.api->added[0].jsonValue().dump(),
            R"({"assignees":[{"id":5}],"endAt":"2026-03-09T13:15:00.000Z","isAllDay":false,)"
            R"("priority":"HIGH","reminder":"NONE","reminderMinutes":10,)"
            R"("startAt":"2026-03-09T12:15:00.000Z","title":"Call back Jordan"})");
  // The scripted answer exists already, but the form handles it only in a later turn, so it must
  // still be open here.
  EXPECT_TRUE(test.presenter->dismissals.empty());

  TaskScreensTestRoot::turns();
  ASSERT_EQ(postedNames(), std::vector<std::string>{"taskAdded"});
  // Listeners receive the input that was sent, not the service's answer, so the id 77 in the
  // scripted answer does not reach them this way.
  EXPECT_EQ(std::any_cast<VellomarAPI::UserTaskInput>(test.posted[0].object), test.api->added[0]);
  ASSERT_EQ(test.toasts->shown.size(), 1u);
  EXPECT_EQ(test.toasts->shown[0].message.toastType, ToastType::done);
  EXPECT_EQ(test.toasts->shown[0].message.message,
            Translatable::localized("taskentryview-task-created-successfully"));
  EXPECT_EQ(test.presenter->dismissals, std::vector<DismissMode>{DismissMode::manual});
  EXPECT_TRUE(form->isBusy.get());  // a saved form saves no more
  form->titleBarTrailingButtonTapped();
  EXPECT_EQ(test.api->added.size(), 1u);
}

TEST_F(TaskEntryViewModelTest, AnUpdateAnsweredWithoutATaskStaysOpenButStillTells) {
  // Declared before the form because the callback holds it by reference and must not outlive it.
  int emptyAnswers = 0;
  auto form = editForm(TaskItem{.id = 12, .title = "Send the contract"}, [&] { ++emptyAnswers; });
  form->updateTitle("Send the signed contract");
  form->titleBarTrailingButtonTapped();
  TaskScreensTestRoot::turns();
  ASSERT_EQ(test.api->updated.size(), 1u);
  EXPECT_EQ(test.api->updated[0].jsonValue()["id"], 12);
  // An empty answer still counts as a success for the notification and the toast. Only the closing
  // is withheld, and the callback is told once instead.
  EXPECT_EQ(emptyAnswers, 1);
  EXPECT_TRUE(test.presenter->dismissals.empty());
  EXPECT_EQ(postedNames(), std::vector<std::string>{"taskUpdated"});
  ASSERT_EQ(test.toasts->shown.size(), 1u);
  EXPECT_EQ(test.toasts->shown[0].message.message,
            Translatable::localized("taskentryview-task-updated-successfully"));
}

TEST_F(TaskEntryViewModelTest, AFailedSaveShowsTheErrorAndKeepsTheForm) {
  test.api->failure = NetworkError::timeout();
  auto form = editForm(TaskItem{.id = 12, .title = "Send the contract"});
  form->updateTitle("Send the signed contract");
  choose(SelectorChoice{SelectorChoice::taskReminder{TaskReminder::hour02}});
  form->titleBarTrailingButtonTapped();
  // Even a failure set in advance is handled in a later turn, so the form is busy first. Unlike a
  // successful save, a failed one must lift the busy state, or the second attempt below would send
  // nothing.
  EXPECT_TRUE(form->isBusy.get());
  TaskScreensTestRoot::turns();
  EXPECT_FALSE(form->isBusy.get());
  ASSERT_EQ(test.toasts->shown.size(), 1u);
  EXPECT_EQ(test.toasts->shown[0].message.toastType, ToastType::fail);
  EXPECT_EQ(test.toasts->shown[0].message.message,
            Translatable::localized("error-network-problem"));
  EXPECT_TRUE(test.posted.empty());
  EXPECT_TRUE(test.presenter->dismissals.empty());
  EXPECT_EQ(form->title.get(), "Send the signed contract");
  EXPECT_EQ(form->reminder.get(), TaskReminder::hour02);
  EXPECT_EQ(form->id.get(), 12);

  test.api->failure.reset();  // and it can be saved again
  // The answer has to carry a task this time: with an empty one the form would stay open, as in
  // the test before. The form then takes the answered task as its own.
  test.api->updateAnswer = TaskItem{.id = 12, .title = "Send the signed contract"};
  form->titleBarTrailingButtonTapped();
  TaskScreensTestRoot::turns();
  EXPECT_EQ(form->taskItem.get()->title, "Send the signed contract");
  EXPECT_EQ(test.presenter->dismissals, std::vector<DismissMode>{DismissMode::manual});
}

TEST_F(TaskEntryViewModelTest, LeavingAsksOnlyWhenTheFormHoldsSomething) {
  auto alerts = test.root->alertController();
  auto form = createForm();
  // A reminder alone does not count as content worth asking about, so the form closes at once.
  choose(SelectorChoice{SelectorChoice::taskReminder{TaskReminder::hour01}});
  form->titleBarLeadingButtonTapped();
  EXPECT_FALSE(alerts->alertMessage.get());
  EXPECT_EQ(test.presenter->dismissals, std::vector<DismissMode>{DismissMode::manual});

  // The presenter is shared by both forms, and the first one's dismissal would spoil the checks on
  // the second.
  test.presenter->dismissals.clear();
  auto titled = createForm();
  titled->updateTitle("  ");  // blanks count, though they cannot be saved
  titled->titleBarLeadingButtonTapped();
  ASSERT_TRUE(alerts->alertMessage.get());
  EXPECT_EQ(alerts->alertMessage.get()->title,
            Translatable::localized("taskentryview-task-edit-alert-title"));
  EXPECT_TRUE(alerts->alertMessage.get()->isDestructive);
  // Cancelling keeps the form open and leaves it able to ask again; dismiss() is the answer that
  // lets it close.
  alerts->cancel();
  EXPECT_TRUE(test.presenter->dismissals.empty());
  titled->titleBarLeadingButtonTapped();
  alerts->dismiss();
  EXPECT_EQ(test.presenter->dismissals, std::vector<DismissMode>{DismissMode::manual});
}

TEST_F(TaskEntryViewModelTest, AnOvernightTaskKeepsItsTimesUntilTheUserChangesThem) {
  auto alerts = test.root->alertController();
  // 21:30 to 00:30 the next day: only the title is edited, and the times go
  // back exactly as they came.
  const TaskItem lateEvening{.id = 8,
                             .title = "Night shift handover",
                             .startAt = test.at(2026, 3, 4, 21, 30),
                             .endAt = test.at(2026, 3, 5, 0, 30)};
  auto form = editForm(lateEvening);
  EXPECT_EQ(form->startAt.get(), test.at(2026, 3, 4, 21, 30));
  EXPECT_EQ(form->endAt.get(), test.at(2026, 3, 5, 0, 30));
  form->titleBarLeadingButtonTapped();  // nothing changed: leaves without asking
  EXPECT_FALSE(alerts->alertMessage.get());
  EXPECT_EQ(test.presenter->dismissals, std::vector<DismissMode>{DismissMode::manual});

  form = editForm(lateEvening);
  form->updateTitle("Night shift handover notes");
  form->titleBarTrailingButtonTapped();
  TaskScreensTestRoot::turns();
  // One update in total also shows that the first form, which was left unchanged, sent nothing.
  ASSERT_EQ(test.api->updated.size(), 1u);
  const auto sent = test.api->updated[0].jsonValue();
  // Berlin is an hour ahead of UTC in March.
  EXPECT_EQ(sent["startAt"], "2026-03-04T20:30:00.000Z");
  EXPECT_EQ(sent["endAt"], "2026-03-04T23:30:00.000Z");

  // Moved to another day, it still ends three hours later, past midnight.
  form = editForm(lateEvening);
  // An existing start keeps its time of day, 21:30, and does not take the clock's next quarter
  // hour. The three-hour length is carried over too, which puts the end at 00:30 on the 11th.
  choose(SelectorChoice{SelectorChoice::date{test.at(2026, 3, 10, 0, 0)}});
  EXPECT_EQ(form->startAt.get(), test.at(2026, 3, 10, 21, 30));
  EXPECT_EQ(form->endAt.get(), test.at(2026, 3, 11, 0, 30));
}

TEST_F(TaskEntryViewModelTest, TheFormHoldsOnlyDatesTheServiceTextCarries) {
  const auto at = [](double seconds) { return Date::fromTimeIntervalSince1970(seconds); };
  auto form = createForm();
  // A task from about 10,700 BC to about 14,600 AD moved to the later day:
  // kept at its distance the end would lie near year 40,000.
  choose(SelectorChoice{SelectorChoice::date{at(-4e11)}});
  // A day before year 1 keeps its era: the start lies on that day.
  ASSERT_TRUE(form->startAt.get());
  // Only the day is chosen and the time of day is filled in by the form, so the start may differ
  // from the choice, but by less than a day. The absolute value allows for either direction.
  EXPECT_LT(std::fabs(*form->startAt.get() - at(-4e11)), 86400.0);
  choose(SelectorChoice{SelectorChoice::endTime{at(4e11)}});
  choose(SelectorChoice{SelectorChoice::date{at(4e11)}});
  const auto start = form->startAt.get();
  const auto end = form->endAt.get();
  ASSERT_TRUE(start && end);
  // Start and end were about 8e11 seconds apart, so keeping that distance from 4e11 would give
  // 1.2e12, beyond what the date text can hold. The end is instead brought to within a day of the
  // start and never before it.
  EXPECT_TRUE(isIsoWritable(*end));
  EXPECT_LE(*start, *end);
  EXPECT_LT(*end - *start, 86400.0);

  form->updateTitle("Far ahead");
  form->titleBarTrailingButtonTapped();
  TaskScreensTestRoot::turns();
  ASSERT_EQ(test.api->added.size(), 1u);
  const auto sent = test.api->added[0].jsonValue();
  // Reading the sent text back must give exactly the form's dates, so nothing is lost or shifted
  // on the way out.
  EXPECT_EQ(toIsoDate(sent["startAt"].get<std::string>()), start);
  EXPECT_EQ(toIsoDate(sent["endAt"].get<std::string>()), end);

  // Answers beyond the range leave the day, the start and the end as they are.
  const auto day = form->taskDate.get();
  // 2e12 seconds lies beyond the year 60,000, outside the writable range. Such a choice is dropped
  // whole and not clamped to the limit.
  choose(SelectorChoice{SelectorChoice::date{at(2e12)}});
  choose(SelectorChoice{SelectorChoice::startTime{at(-2e12)}});
  choose(SelectorChoice{SelectorChoice::endTime{at(2e12)}});
  EXPECT_EQ(form->taskDate.get(), day);
  EXPECT_EQ(form->startAt.get(), start);
  EXPECT_EQ(form->endAt.get(), end);

  // A start in the range's last hour ends where it starts.
  const double last = ISO8601DateFormatter(ISO8601DateFormatter::Options::withInternetDateTime |
                                           ISO8601DateFormatter::Options::withFractionalSeconds)
                          .maximumInterval();
  // Cleared so that the rule for a missing end applies. The usual hour would give last - 600 +
  // 3600, which is 3000 seconds past the limit, so the end falls back to the start itself.
  form->endAt = std::nullopt;
  form->updateTaskEndTime(at(last - 600));
  EXPECT_EQ(form->endAt.get(), at(last - 600));
}

}  // namespace
