#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Screens/Home/JobsViewModel.h"

std::shared_ptr<FoldersViewModel> StateController::createFoldersViewModel(
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return makeViewModel<FoldersViewModel>(
      shared_from_this(), std::vector<std::shared_ptr<DetailPageViewModel>>{}, presentingViewModel);
}
