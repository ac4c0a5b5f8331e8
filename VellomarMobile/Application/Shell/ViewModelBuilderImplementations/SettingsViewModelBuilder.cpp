#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Models/User/User.h"
#include "VellomarMobile/Screens/Settings/PIN/PinSettingsViewModel.h"
#include "VellomarMobile/Screens/Settings/SettingsViewModel.h"

std::shared_ptr<SettingsViewModel> StateController::createSettingsViewModel(
    const User& user, std::function<void()> onDismissed,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  // The sections first, none of them with a presenter of its own.
  auto userCard = createSettingsUserCardViewModel(user);
  auto appSettings = createSettingsAppSettingsViewModel();
  auto support = createSettingsSupportViewModel();
  return makeViewModel<SettingsViewModel>(shared_from_this(), std::move(userCard),
                                          std::move(appSettings), std::move(support),
                                          std::move(onDismissed), presentingViewModel);
}

std::shared_ptr<SettingsUserCardViewModel> StateController::createSettingsUserCardViewModel(
    const User& user) {
  auto avatar = std::make_shared<AvatarViewModel>(shared_from_this(), user.avatarConfiguration());
  return makeViewModel<SettingsUserCardViewModel>(shared_from_this(), user, std::move(avatar));
}

std::shared_ptr<SettingsAppSettingsViewModel>
StateController::createSettingsAppSettingsViewModel() {
  return makeViewModel<SettingsAppSettingsViewModel>(shared_from_this(), nullptr);
}

std::shared_ptr<SettingsSupportViewModel> StateController::createSettingsSupportViewModel() {
  return makeViewModel<SettingsSupportViewModel>(shared_from_this(), nullptr);
}

std::shared_ptr<PinSettingsViewModel> StateController::createPinSettingsViewModel(
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return makeViewModel<PinSettingsViewModel>(shared_from_this(), nullptr, presentingViewModel);
}
