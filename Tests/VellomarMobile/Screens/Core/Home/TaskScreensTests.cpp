/*
 * Puts the task detail and task entry screens into a phone-sized window, over view models made by
 * a test root, and checks what their views show. Each test sets the test clock before it makes the
 * model, because the date texts depend on it, then wraps the model in a controller and hands that
 * to the window. A later change to the model or a control reaches the views through the main loop,
 * so the tests call settle() between a change and the checks on it. The first-frame tests leave
 * those turns out on purpose. Pictures are written beside the checks for someone to look at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/PictureForAPerson.h"
#include "Tests/VellomarMobile/Screens/Core/Home/TaskScreensTestRoot.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Shared/SelectorChoice.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

namespace {

// A screen pushed on a navigation stack in a phone-sized window.
struct TaskScreenWindow {
  // Settled: the main loop served for a few turns; else laid out as the
  // first frame is drawn, before any turn.
  explicit TaskScreenWindow(std::shared_ptr<UIViewController> screen, bool settled = true) {
    navigation = std::make_shared<NavigationController>(std::move(screen));
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    if (settled) {
      settle();
    } else {
      // Layout without a single main-loop turn: a value that a screen binds through queued work is
      // still missing here, so the first-frame checks fail on it.
      window->layoutIfNeeded();
    }
  }
  void settle() {
    // The turns come before the layout, so that changes delivered during them are already in the
    // views when frames are worked out.
    TaskScreensTestRoot::turns(6);
    window->layoutIfNeeded();
  }
  void writePictureForAPerson(const std::string& name) {
    testsupport::writePictureForAPerson(*window, name);
  }
  // Shown on screen: the view and its ancestors are visible.
  static bool shows(const std::shared_ptr<UIView>& view) {
    // Walks from the view itself up to the topmost superview. Hidden flags alone decide: a view
    // with zero alpha still counts as shown, and so does a null pointer, since the loop is then
    // never entered.
    for (const UIView* v = view.get(); v; v = v->superview()) {
      if (v->isHidden()) return false;
    }
    return true;
  }

  // Initialised before the constructor body runs, which uses it at once. The struct holds the
  // window, so the screen stays in it for as long as the test keeps its TaskScreenWindow.
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<NavigationController> navigation;
};

// A task with a day, a time range, assignees, a primary record and one
// linked record, as the detail and the editor open it.
std::shared_ptr<TasksItemViewModel> taskScreensRow(TaskScreensTestRoot& test, std::string title,
                                                   Date start, Date end) {
  // Later checks lean on these values: the primary record is a company, whose avatar has empty
  // initials, and the linked records hold a company but no candidate, so the editor shows one
  // section and not the other.
  return test.root->createTaskItemViewModel(TaskItem{
      .id = 4,
      .title = std::move(title),
      .assignees = {{.id = 5, .firstName = "Olivia", .lastName = "Bennett"},
                    {.id = 6, .firstName = "Jordan", .lastName = "Avery"}},
      .startAt = start,
      .endAt = end,
      .priority = VellomarAPI::UserTaskPriority::high,
      .primaryRecord = TaskPrimaryRecord{.company = TaskCompany{.id = 3, .name = "Quantum Ledger"}},
      .companies = std::vector<TaskCompany>{{.id = 7, .name = "Northwind"}},
      .reminder = TaskReminder::min30,
      .updatedBy = TaskUpdatedBy{
          .userId = 6, .fullName = "Jordan Avery", .updatedAt = test.at(2026, 6, 14, 9, 0)}});
}

// A late-evening task of 15 June 2026, running past midnight.
constexpr const char* taskScreensTitle = "Call Jordan about the offer";
Date taskScreensStart(TaskScreensTestRoot& test) {
  return test.at(2026, 6, 15, 21, 30);
}
// Three hours after the start but on the next calendar day, so the range covers two dates.
Date taskScreensEnd(TaskScreensTestRoot& test) {
  return test.at(2026, 6, 16, 0, 30);
}

TEST(TaskScreensFirstFrame, TheDetailIsDrawnBoundBeforeAnyTurn) {
  TaskScreensTestRoot test;
  // 10:00 on the day the task starts, eleven and a half hours before its 21:30 start, so the task
  // is not yet due.
  test.dates->clock = test.at(2026, 6, 15, 10, 0);
  auto model = test.root->createTaskDetailViewModel(
      taskScreensRow(test, taskScreensTitle, taskScreensStart(test), taskScreensEnd(test)),
      test.presenter);
  auto screen = makeViewController<TaskDetailViewController>(model);
  TaskScreenWindow phone(screen, false);
  const auto& views = screen->views();
  EXPECT_EQ(views.taskDescription->text(), "Call Jordan about the offer");
  EXPECT_TRUE(TaskScreenWindow::shows(views.taskDateContainer));
  // A missing text is read as an empty one, so an unset label fails the same way as a blank one.
  EXPECT_FALSE(views.taskDateView->text().value_or("").empty());
  EXPECT_TRUE(TaskScreenWindow::shows(views.taskTimeContainer));
  EXPECT_FALSE(views.taskTimeView->text().value_or("").empty());
  EXPECT_TRUE(TaskScreenWindow::shows(views.taskReminderContainer));
  EXPECT_NE(views.taskAssigneesAvatarView->viewModel, nullptr);
  EXPECT_EQ(views.primaryRecordEntityName->text(), "Quantum Ledger");
  // The text is the linked company alone; the primary record, Quantum Ledger, is not repeated in
  // it.
  EXPECT_EQ(views.titleAssociatedRecordsView->text(), "Northwind");
  EXPECT_FALSE(views.taskStatusView->text().value_or("").empty());
  phone.writePictureForAPerson("task-detail-first-frame.png");
}

TEST(TaskScreensFirstFrame, TheEditorIsDrawnBoundBeforeAnyTurn) {
  struct Case {
    const char* name;
    bool edit;
  };
  // Both modes run the same checks, with c.edit as the expected value wherever they differ. Each
  // pass makes its own test root, so nothing carries over from create to edit.
  for (const Case& c : {Case{"create", false}, Case{"edit", true}}) {
    SCOPED_TRACE(c.name);
    TaskScreensTestRoot test;
    test.dates->clock = test.at(2026, 6, 15, 10, 0);
    auto row = taskScreensRow(test, taskScreensTitle, taskScreensStart(test), taskScreensEnd(test));
    auto model = c.edit ? test.root->createTaskEntryEditViewModel(row, nullptr, test.presenter)
                        : test.root->createTaskEntryCreateViewModel(std::nullopt, test.presenter);
    auto screen = makeViewController<TaskEntryViewController>(model);
    TaskScreenWindow phone(screen, false);
    const auto& views = screen->views();
    // No dictation under way: its meter is not drawn.
    EXPECT_EQ(views.taskSpeechVisualizerView->alpha(), 0);
    // Saving needs a title: the new task has none yet, while the edited one brings its own.
    EXPECT_EQ(screen->titleBar()->trailingButton()->button()->isEnabled(), c.edit);
    EXPECT_NE(views.taskAssigneesAvatarView->viewModel, nullptr);
    // Only the kinds of linked records the task has show a section.
    EXPECT_FALSE(TaskScreenWindow::shows(views.taskAssociatedRecordCandidateContainer));
    EXPECT_EQ(TaskScreenWindow::shows(views.taskAssociatedRecordCompanyContainer), c.edit);
    EXPECT_EQ(TaskScreenWindow::shows(views.taskPrimaryRecordSelectView), c.edit);
    EXPECT_EQ(TaskScreenWindow::shows(views.startTimeEntryView), c.edit);
    // The fallback for a missing start time is the placeholder itself, so a label without text
    // fails the check too.
    if (c.edit) {
      EXPECT_EQ(views.taskEntry->text(), "Call Jordan about the offer");
      EXPECT_EQ(views.taskPrimaryRecordNameView->text(), "Quantum Ledger");
      // Not the made-up time the field is built with.
      EXPECT_NE(views.startTimeView->text().value_or("12:45"), "12:45");
    }
    phone.writePictureForAPerson(std::string("task-entry-first-frame-") + c.name + ".png");
  }
}

TEST(TaskEntryScreen, TheSaveButtonFollowsTheTitleAndTheSaveInFlight) {
  TaskScreensTestRoot test;
  test.dates->clock = test.at(2026, 3, 4, 13, 12, 11);
  auto model = test.root->createTaskEntryCreateViewModel(std::nullopt, test.presenter);
  auto screen = makeViewController<TaskEntryViewController>(model);
  TaskScreenWindow phone(screen);
  const auto& bar = screen->titleBar();
  const auto& views = screen->views();
  EXPECT_EQ(bar->titleLabel()->text(), Translatable::localized("taskentryview-task-create-title"));
  EXPECT_FALSE(bar->trailingButton()->button()->isEnabled());
  // No day yet: only the date and the priority rows.
  EXPECT_FALSE(TaskScreenWindow::shows(views.isAllDayEntryView));
  EXPECT_FALSE(TaskScreenWindow::shows(views.reminderEntryView));
  EXPECT_TRUE(TaskScreenWindow::shows(views.taskPriorityEntryView));
  EXPECT_FALSE(TaskScreenWindow::shows(views.taskPrimaryRecordSelectView));
  phone.writePictureForAPerson("task-entry-new.png");

  // A tap on the entry starts editing there; typing becomes the title.
  UITesting::tap(*views.taskEntry);
  phone.settle();
  EXPECT_TRUE(views.taskEntry->isFirstResponder());
  // Typed through the text entry rather than set on the model, so the check on the model's title
  // covers the path from view to model.
  views.taskEntry->insertText("Call back");
  phone.settle();
  EXPECT_EQ(model->title.get(), "Call back");
  // Replaces the whole text, where insertText added to it: the title becomes this string, not
  // "Call back" twice.
  views.taskEntry->updateText("Call back Jordan about the offer");
  // The choices go straight to the root's selector controller, with no picker tapped. The day is
  // what brings up the start time and reminder rows that were hidden above.
  test.root->selectorController()->choose(
      SelectorChoice{SelectorChoice::date{test.at(2026, 3, 9, 0, 0)}});
  test.root->selectorController()->choose(
      SelectorChoice{SelectorChoice::taskPriority{VellomarAPI::UserTaskPriority::medium}});
  phone.settle();
  EXPECT_EQ(model->title.get(), "Call back Jordan about the offer");
  EXPECT_TRUE(bar->trailingButton()->button()->isEnabled());
  EXPECT_TRUE(TaskScreenWindow::shows(views.startTimeEntryView));
  EXPECT_TRUE(TaskScreenWindow::shows(views.reminderEntryView));
  // No reminder was chosen in this test; ten minutes is what the row shows once the task has a
  // day.
  EXPECT_EQ(views.reminderView->text(), Translatable::localized("taskreminder-name-10-minutes"));
  EXPECT_EQ(views.taskPriorityNameView->text(),
            Translatable::localized("taskpriority-short-name-medium"));
  phone.writePictureForAPerson("task-entry-filled.png");

  // Set by hand to stand for a save under way; no save is started. The progress view then takes
  // the button's place and the whole screen stops taking touches.
  model->isBusy = true;
  phone.settle();
  EXPECT_TRUE(bar->trailingButton()->button()->isHidden());
  EXPECT_FALSE(bar->trailingButton()->progressView()->isHidden());
  EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
  model->isBusy = false;
  // A title of nothing but spaces and line breaks counts as empty: the button comes back once the
  // model is no longer busy, but stays disabled.
  views.taskEntry->updateText(" \n ");
  phone.settle();
  EXPECT_FALSE(bar->trailingButton()->button()->isHidden());
  EXPECT_FALSE(bar->trailingButton()->button()->isEnabled());
}

// The avatar a screen's primary-record row is bound to.
std::optional<std::string> shownAvatarInitials(const std::shared_ptr<AvatarView>& view) {
  // Keeps two cases apart: no value means that no avatar model is bound, while an empty string
  // means a bound avatar without initials, as for a company.
  if (!view->viewModel) return std::nullopt;
  return view->viewModel->initials.get();
}

TEST(TaskEntryScreen, ThePrimaryRecordAvatarIsTheChosenRecords) {
  // A contact has a first and a last name, so its avatar gives initials: Daniel Okafor becomes
  // "DO".
  const TaskPrimaryRecord daniel{
      .contact = TaskContact{.id = 8, .firstName = "Daniel", .lastName = "Okafor"}};
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit ? "edit" : "create");
    TaskScreensTestRoot test;
    test.dates->clock = test.at(2026, 6, 15, 10, 0);
    auto row = taskScreensRow(test, taskScreensTitle, taskScreensStart(test), taskScreensEnd(test));
    auto model = edit ? test.root->createTaskEntryEditViewModel(row, nullptr, test.presenter)
                      : test.root->createTaskEntryCreateViewModel(std::nullopt, test.presenter);
    auto screen = makeViewController<TaskEntryViewController>(model);
    TaskScreenWindow phone(screen);
    const auto& views = screen->views();
    // A new task starts without a primary record, so there is an earlier avatar to check in edit
    // mode only.
    if (edit) {
      EXPECT_EQ(shownAvatarInitials(views.taskPrimaryRecordAvatarView), "");  // a company
    }

    // In edit mode this swaps a company for a person, so an avatar still bound to the old record
    // would show "" instead of "DO".
    model->updateSelectedTaskPrimaryRecord(daniel);
    phone.settle();
    EXPECT_EQ(views.taskPrimaryRecordNameView->text(), "Daniel Okafor");
    EXPECT_EQ(shownAvatarInitials(views.taskPrimaryRecordAvatarView), "DO");
  }
}

TEST(TaskDetailScreen, ASavedEditShowsTheNewPrimaryRecordsAvatar) {
  TaskScreensTestRoot test;
  test.dates->clock = test.at(2026, 6, 15, 10, 0);
  auto row = taskScreensRow(test, taskScreensTitle, taskScreensStart(test), taskScreensEnd(test));
  auto model = test.root->createTaskDetailViewModel(row, test.presenter);
  auto screen = makeViewController<TaskDetailViewController>(model);
  TaskScreenWindow phone(screen);
  const auto& views = screen->views();
  EXPECT_EQ(shownAvatarInitials(views.taskPrimaryRecordAvatarView), "");  // a company

  // A copy of the row's task: changing it leaves the screen alone until updateTaskItem hands it
  // over.
  auto saved = row->model();
  // Assigns a whole new record, so the company is gone and the contact is its one member.
  saved.primaryRecord = TaskPrimaryRecord{
      .contact = TaskContact{.id = 8, .firstName = "Daniel", .lastName = "Okafor"}};
  model->updateTaskItem(saved);
  phone.settle();
  EXPECT_EQ(views.primaryRecordEntityName->text(), "Daniel Okafor");
  EXPECT_EQ(shownAvatarInitials(views.taskPrimaryRecordAvatarView), "DO");
  // Compares the pointers, not the initials: the view must hold the very avatar model that the
  // detail model now has.
  EXPECT_EQ(model->avatarPrimaryRecordViewModel, views.taskPrimaryRecordAvatarView->viewModel);
}

TEST(TaskDetailScreen, ShowsTheTaskAndFollowsItsCompletion) {
  TaskScreensTestRoot test;
  test.dates->clock = test.at(2026, 6, 15, 10, 0);
  auto row = taskScreensRow(test,
                            "Prepare the shortlist for the data engineer role and call the two "
                            "strongest candidates before Friday",
                            test.at(2026, 5, 16, 12, 12), test.at(2026, 5, 16, 17, 13));
  auto model = test.root->createTaskDetailViewModel(row, test.presenter);
  auto screen = makeViewController<TaskDetailViewController>(model);
  TaskScreenWindow phone(screen);
  const auto& views = screen->views();
  // Counted in calendar days: 16 May to 15 June is 15 days to the end of May and 15 more. By the
  // clock, 12:12 to 10:00 falls short of 30 full days.
  EXPECT_EQ(views.taskDateView->text(), "Due 30 days ago");
  EXPECT_EQ(views.taskDateView->textColor(), Colors::textDestructive());
  EXPECT_EQ(views.primaryRecordEntityName->text(), "Quantum Ledger");
  EXPECT_EQ(views.titleAssociatedRecordsView->text(), "Northwind");
  EXPECT_FALSE(screen->titleBar()->trailingButton()->isHidden());
  phone.writePictureForAPerson("task-detail-open.png");

  UITesting::tap(*views.taskCompletionButton);
  phone.settle();
  // The detail model was made from this same row, so completing the task on the screen shows in
  // the row as well.
  EXPECT_TRUE(row->isCompleted.get());
  // Compares the whole list, so a second dismissal would fail as surely as none.
  EXPECT_EQ(test.presenter->dismissals, std::vector<DismissMode>{DismissMode::manual});
  EXPECT_TRUE(screen->titleBar()->trailingButton()->isHidden());
  EXPECT_EQ(screen->titleBar()->titleLabel()->text(),
            Translatable::localized("taskdetailview-task-completed-title"));
  // The button now offers the reverse action, as the completed task can be reopened from here.
  EXPECT_EQ(views.taskCompletionButton->title(UIControl::State::normal()),
            Translatable::localized("taskdetailview-mark-incomplete-button"));
  phone.writePictureForAPerson("task-detail-completed.png");
}

}  // namespace
