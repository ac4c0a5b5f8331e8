/*
 * Drives the task detail screen's view model through a scripted composition root and checks what
 * its rows show and what its actions set off. A test builds a list row from a TaskItem, hands it
 * to the detail model and serves the main queue, since the model's published values are read after
 * queued work has run. Actions are then observed from outside: notifications collect in
 * test.posted, alerts sit in the root's alert controller, and closings are counted by
 * test.presenter. A test that depends on the date sets test.dates->clock before it builds dates or
 * models.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Tests/VellomarMobile/Screens/Core/Home/TaskScreensTestRoot.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewModel.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

namespace {

class TaskDetailViewModelTest : public testing::Test {
 protected:
  // Keeps the row in the fixture before building the model from it, so that a test can compare
  // that same object with what the model changes or posts. The four turns let queued updates land;
  // without them the display values might be read too early.
  std::shared_ptr<TaskDetailViewModel> detail(const TaskItem& task) {
    row = test.root->createTaskItemViewModel(task);
    auto model = test.root->createTaskDetailViewModel(row, test.presenter);
    TaskScreensTestRoot::turns(4);
    return model;
  }
  // A day `daysBack` days before the clock's, at the time.
  Date daysAgo(int daysBack, int hour, int minute) const {
    // Day and time are laid out in the test's Berlin calendar, and the shift back is made in
    // calendar days. With the clock at 15 June 2026, daysAgo(30, 12, 12) is 16 May at 12:12. The
    // clock is read at the call, so it has to be set first.
    const auto& calendar = test.dates->calendar;
    return *dateFromValues(calendar, year(test.dates->clock, calendar),
                           month(test.dates->clock, calendar), day(test.dates->clock, calendar),
                           hour, minute) +
           days(-daysBack, calendar);
  }

  TaskScreensTestRoot test;
  std::shared_ptr<TasksItemViewModel> row;
};

TEST_F(TaskDetailViewModelTest, TheShortBuildersNameNoRecordAndNoPresenterOfTheirOwn) {
  auto bare = test.root->createTaskEntryCreateViewModel();
  EXPECT_FALSE(bare->primaryRecord.get());
  EXPECT_EQ(bare->presentingViewModel(), nullptr);
  auto presented = test.root->createTaskEntryCreateViewModel(test.presenter);
  EXPECT_FALSE(presented->primaryRecord.get());
  EXPECT_EQ(presented->presentingViewModel(), test.presenter);

  row = test.root->createTaskItemViewModel(TaskItem{.id = 4, .title = "Chase references"});
  auto shown = test.root->createTaskDetailViewModel(row);
  EXPECT_EQ(shown->presentingViewModel(), nullptr);
  TaskScreensTestRoot::turns(4);
  EXPECT_EQ(shown->title.get(), "Chase references");
}

TEST_F(TaskDetailViewModelTest, AnOpenTaskThatStartedThirtyDaysBackIsOverdue) {
  // The task ended on 16 May at 17:13 and the clock says 15 June, 10:00. Less than 30 full days
  // have passed (29 days and nearly 17 hours), yet 30 is expected: calendar days count, not spans
  // of 24 hours.
  test.dates->clock = test.at(2026, 6, 15, 10, 0);
  const auto start = daysAgo(30, 12, 12);
  const auto end = daysAgo(30, 17, 13);
  auto model =
      detail(TaskItem{.id = 4, .title = "Chase references", .startAt = start, .endAt = end});
  EXPECT_TRUE(model->isOverdueTaskDate);
  EXPECT_EQ(model->formattedOverdueDays.get(), "Due 30 days ago");
  EXPECT_EQ(model->taskDateViewModel.get(),
            (TaskDetailViewModel::TaskDateViewModel{"Due 30 days ago", true, false}));
  const auto& time = *Formatting::shortDateTimeTimeOnlyFormatter();
  EXPECT_EQ(model->taskTimeViewModel.get(),
            (TaskDetailViewModel::TaskTimeViewModel{time.string(start) + " - " + time.string(end),
                                                    false}));
}

TEST_F(TaskDetailViewModelTest, ATaskWithoutTimesHidesItsTimeRow) {
  auto model = detail(TaskItem{.id = 4, .title = "Someday"});
  EXPECT_FALSE(model->hasTimeRange.get());
  // The time row still carries a text while hidden, so both the text and the flag are compared.
  // The reminder row below differs: without a reminder it stays visible and names the "none"
  // choice.
  EXPECT_EQ(model->taskTimeViewModel.get(),
            (TaskDetailViewModel::TaskTimeViewModel{"Not set", true}));
  EXPECT_TRUE(model->taskDateViewModel.get()->isHidden);
  EXPECT_TRUE(model->taskPriorityViewModel.get()->isHidden);
  EXPECT_TRUE(model->primaryRecordTextViewModel.get()->isHidden);
  EXPECT_TRUE(model->associatedRecordsViewModel.get()->isHidden);
  EXPECT_EQ(model->taskReminderViewModel.get(),
            (TaskDetailViewModel::TaskReminderViewModel{
                Translatable::localized("taskreminder-name-none"), false}));
}

TEST_F(TaskDetailViewModelTest, CompletingFlipsTheRowPostsOnceAndLeaves) {
  auto model = detail(TaskItem{.id = 4, .title = "Chase references"});
  model->toggleCompletion();
  EXPECT_TRUE(model->isCompleted.get());
  EXPECT_TRUE(row->isCompleted.get());
  // Stops here if nothing was posted, as the next lines index the first entry. The any_cast throws
  // unless the posted object holds exactly this shared pointer type, and comparing it with row
  // demands the same object, not an equal copy.
  ASSERT_EQ(test.posted.size(), 1u);
  EXPECT_EQ(test.posted[0].name, AppNotifications::taskCompletion());
  EXPECT_EQ(std::any_cast<std::shared_ptr<TasksItemViewModel>>(test.posted[0].object), row);
  EXPECT_EQ(test.presenter->dismissals, std::vector<DismissMode>{DismissMode::manual});
}

TEST_F(TaskDetailViewModelTest, DeletingAsksFirstAndOnlyAConfirmationDeletes) {
  auto alerts = test.root->alertController();
  auto model = detail(TaskItem{.id = 4, .title = "Chase references"});
  model->deleteTaskAction();
  ASSERT_TRUE(alerts->alertMessage.get());
  const auto alert = *alerts->alertMessage.get();
  EXPECT_EQ(alert.title, Translatable::localized("taskdetailview-task-delete-alert-title"));
  EXPECT_EQ(alert.message, Translatable::localized("taskdetailview-task-delete-alert-message"));
  EXPECT_EQ(alert.highlight, "");
  EXPECT_EQ(alert.cancelTitle, Translatable::localized("taskdetailview-task-delete-alert-cancel"));
  EXPECT_EQ(alert.actionTitle, Translatable::localized("taskdetailview-task-delete-alert-action"));
  EXPECT_TRUE(alert.isDestructive);
  // cancel() is the refusing answer and must leave the task and the screen alone. The confirming
  // answer is dismiss(), used further down, which posts the deletion and closes the screen.
  alerts->cancel();
  EXPECT_TRUE(test.posted.empty());
  EXPECT_TRUE(test.presenter->dismissals.empty());

  model->deleteTaskAction();
  alerts->dismiss();
  ASSERT_EQ(test.posted.size(), 1u);
  EXPECT_EQ(test.posted[0].name, AppNotifications::taskDeletion());
  EXPECT_EQ(test.presenter->dismissals, std::vector<DismissMode>{DismissMode::manual});
}

TEST_F(TaskDetailViewModelTest, EditingOpensTheEditorAndASavedTaskRefreshesTheRows) {
  auto model = detail(TaskItem{.id = 4, .title = "Chase references"});
  model->titleBarTrailingButtonTapped();
  EXPECT_EQ(model->displayState.get(), TaskDetailViewModel::DisplayState::isShowingTaskEdit);
  auto editor = model->createTaskEntryViewModel();
  ASSERT_TRUE(editor);
  // The editor reports its closing to the detail model, not to test.presenter, which is why the
  // detail can stay open when the editor goes.
  EXPECT_EQ(editor->presentingViewModel(), model);
  EXPECT_EQ(editor->initialMode, PageMode::edit);

  // Plays the editor's part by hand: the saved task is handed over first, then the dismissal.
  // Afterwards the model holds a new row object, so code that keeps the old row would not see the
  // new title.
  model->updateTaskItem(TaskItem{
      .id = 4, .title = "Chase both references", .priority = VellomarAPI::UserTaskPriority::high});
  model->childViewModelDidDismiss(DismissMode::manual);
  TaskScreensTestRoot::turns(4);
  EXPECT_EQ(model->displayState.get(), std::nullopt);
  EXPECT_NE(model->taskItem, row);
  EXPECT_EQ(model->title.get(), "Chase both references");
  EXPECT_FALSE(model->taskPriorityViewModel.get()->isHidden);
  EXPECT_TRUE(test.presenter->dismissals.empty());  // the detail stays
}

}  // namespace
