/*
 * Makes the avatar view models, passing each the root as a shared pointer, so the root must
 * already have a shared owner when these are called.
 */
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

std::shared_ptr<AvatarViewModel> StateController::createAvatarViewModel(
    const AvatarConfiguration& configuration) {
  return std::make_shared<AvatarViewModel>(shared_from_this(), configuration);
}

// A missing URL is passed on as it is, leaving that case to the view model.
std::shared_ptr<AvatarViewModel> StateController::createAvatarViewModel(
    const std::optional<std::string>& url) {
  return std::make_shared<AvatarViewModel>(shared_from_this(), url);
}

std::shared_ptr<MultiAvatarViewModel> StateController::createMultiAvatarViewModel(
    const std::vector<AvatarConfiguration>& configurations) {
  return std::make_shared<MultiAvatarViewModel>(shared_from_this(), configurations);
}
