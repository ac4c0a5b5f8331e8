#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Models/User/UserItem.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewModel.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

// The task detail and the task editor.

std::shared_ptr<TaskEntryViewModel> StateController::createTaskEntryCreateViewModel(
    const std::optional<TaskPrimaryRecord>& primaryRecord,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  // A new task is the signed-in user's; before the user is known it is no
  // one's (the editor then shows no assignee) rather than a stopped app.
  std::vector<TaskAssignee> assignees;
  if (const auto user = apiController()->currentUser.get()) {
    assignees.push_back(UserItem::from(user->user).taskAssignee());
  }
  return makeViewModel<TaskEntryViewModel>(shared_from_this(), std::move(assignees), primaryRecord,
                                           PageMode::create, nullptr, presentingViewModel);
}

std::shared_ptr<TaskEntryViewModel> StateController::createTaskEntryEditViewModel(
    const std::shared_ptr<TasksItemViewModel>& taskItem,
    std::function<void()> onEmptyUpdateResponse,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  auto model = makeViewModel<TaskEntryViewModel>(
      shared_from_this(), taskItem->assignees, std::nullopt, PageMode::edit,
      std::move(onEmptyUpdateResponse), presentingViewModel);
  model->configure(*taskItem);
  return model;
}

std::shared_ptr<TaskDetailViewModel> StateController::createTaskDetailViewModel(
    const std::shared_ptr<TasksItemViewModel>& item,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  auto model = makeViewModel<TaskDetailViewModel>(shared_from_this(), item->assignees,
                                                  PageMode::view, presentingViewModel);
  model->configure(*item);
  return model;
}
