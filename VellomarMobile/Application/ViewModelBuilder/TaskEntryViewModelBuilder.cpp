/*
 * Makes the view models for a task's row, detail and editor, each handed this controller through
 * shared_from_this, so a shared_ptr must already own the controller. The editor and detail made
 * from an existing row start with that row's assignees and are then configured from the whole row
 * before they are returned. The three picker makers ignore their arguments and return null, so
 * their callers must accept a null model.
 */
#include "VellomarMobile/Application/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Models/User/UserItem.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewModel.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemViewModel.h"

// The task row, the task detail, the task editor and its pickers.

std::shared_ptr<TasksItemViewModel> StateController::createTaskItemViewModel(const TaskItem& task) {
  return std::make_shared<TasksItemViewModel>(shared_from_this(), task);
}

std::shared_ptr<TaskEntryViewModel> StateController::createTaskEntryCreateViewModel(
    const std::optional<TaskPrimaryRecord>& primaryRecord,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  // A new task is the signed-in user's; before the user is known it is no
  // one's (the editor then shows no assignee) rather than a stopped app.
  std::vector<TaskAssignee> assignees;
  if (const auto user = apiController()->currentUser.get()) {
    // The list holds one assignee at most: the loaded user, converted through UserItem.
    assignees.push_back(UserItem::from(user->user).taskAssignee());
  }
  // The null sits where the edit maker passes onEmptyUpdateResponse, so a new task carries no such
  // callback.
  return makeViewModel<TaskEntryViewModel>(shared_from_this(), std::move(assignees), primaryRecord,
                                           PageMode::create, nullptr, presentingViewModel);
}

std::shared_ptr<TaskEntryViewModel> StateController::createTaskEntryEditViewModel(
    const std::shared_ptr<TasksItemViewModel>& taskItem,
    std::function<void()> onEmptyUpdateResponse,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  // The row must not be null, as its assignees are read here. No primary record is passed, unlike
  // in create mode.
  auto model = makeViewModel<TaskEntryViewModel>(
      shared_from_this(), taskItem->assignees, std::nullopt, PageMode::edit,
      std::move(onEmptyUpdateResponse), presentingViewModel);
  // Runs on the finished model, so the caller never receives an editor that has not been given its
  // row.
  model->configure(*taskItem);
  return model;
}

std::shared_ptr<TaskDetailViewModel> StateController::createTaskDetailViewModel(
    const std::shared_ptr<TasksItemViewModel>& item,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  // View mode takes neither a primary record nor a callback; the row is read here too and must not
  // be null.
  auto model = makeViewModel<TaskDetailViewModel>(shared_from_this(), item->assignees,
                                                  PageMode::view, presentingViewModel);
  model->configure(*item);
  return model;
}

// The pickers come with their screens; until then the editor opens none.
std::shared_ptr<AddAssigneesViewModel> StateController::createAddAssigneesViewModel(
    const std::vector<TaskAssignee>&, const std::shared_ptr<PresentingViewModel>&) {
  return nullptr;
}

std::shared_ptr<TaskRecordTypeSelectorViewModel>
StateController::createTaskRecordTypeSelectorViewModel(
    SelectRecordType, const std::shared_ptr<PresentingViewModel>&) {
  return nullptr;
}

std::shared_ptr<TaskRecordsSelectorViewModel> StateController::createTaskRecordsSelectorViewModel(
    const std::optional<TaskPrimaryRecord>&, const std::vector<AnyTaskRecord>&, SelectRecordType,
    TaskRecordType, const std::shared_ptr<PresentingViewModel>&) {
  return nullptr;
}
