/*
 * Forwards the record-less editor request to the two-argument overload; the empty optional needs
 * TaskPrimaryRecord's full definition, included here.
 */
#include "VellomarMobile/Application/ViewModelBuilderProtocols/TasksViewModelBuilder.h"

#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"

std::shared_ptr<TaskEntryViewModel> TasksViewModelBuilder::createTaskEntryCreateViewModel(
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return createTaskEntryCreateViewModel(std::nullopt, presentingViewModel);
}
