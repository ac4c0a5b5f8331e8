#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Screens/Home/JobsViewModel.h"

std::shared_ptr<JobsViewModel> StateController::createJobsViewModel(
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return makeViewModel<JobsViewModel>(
      shared_from_this(), std::vector<std::shared_ptr<DetailPageViewModel>>{}, presentingViewModel);
}
