#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Screens/Home/Pickers/AddAssigneesViewModel.h"
#include "VellomarMobile/Screens/Home/Pickers/TaskRecordsSelectorViewModel.h"

std::shared_ptr<AddAssigneesViewModel> StateController::createAddAssigneesViewModel(
    const std::vector<TaskAssignee>& initialAssignees,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return makeViewModel<AddAssigneesViewModel>(shared_from_this(), initialAssignees,
                                              presentingViewModel);
}

std::shared_ptr<TaskRecordTypeSelectorViewModel>
StateController::createTaskRecordTypeSelectorViewModel(
    SelectRecordType selectRecordType,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return makeViewModel<TaskRecordTypeSelectorViewModel>(shared_from_this(), selectRecordType,
                                                        presentingViewModel);
}

std::shared_ptr<TaskRecordsSelectorViewModel> StateController::createTaskRecordsSelectorViewModel(
    const std::optional<TaskPrimaryRecord>& primaryRecord,
    const std::vector<AnyTaskRecord>& taskRecordItems, SelectRecordType selectRecordType,
    TaskRecordType taskRecordType,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return makeViewModel<TaskRecordsSelectorViewModel>(shared_from_this(), selectRecordType,
                                                     taskRecordType, primaryRecord, taskRecordItems,
                                                     presentingViewModel);
}
