#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

// An avatar is allocated apart from its shared count: the rows of long lists
// hold theirs weakly (AvatarHandle), and a weak hold on a model made by
// std::make_shared would keep the model's whole memory after it is gone.
std::shared_ptr<AvatarViewModel> StateController::createAvatarViewModel(
    const AvatarConfiguration& configuration) {
  return std::shared_ptr<AvatarViewModel>(new AvatarViewModel(shared_from_this(), configuration));
}

std::shared_ptr<AvatarViewModel> StateController::createAvatarViewModel(
    const std::optional<std::string>& url) {
  return std::shared_ptr<AvatarViewModel>(new AvatarViewModel(shared_from_this(), url));
}

std::shared_ptr<MultiAvatarViewModel> StateController::createMultiAvatarViewModel(
    const std::vector<AvatarConfiguration>& configurations) {
  return std::make_shared<MultiAvatarViewModel>(shared_from_this(), configurations);
}
