#pragma once

#include <functional>
#include <memory>

class PresentingViewModel;
class SettingsViewModel;
class SettingsUserCardViewModel;
class SettingsAppSettingsViewModel;
class SettingsSupportViewModel;
class PinSettingsViewModel;
struct User;

// The settings screen with its three sections, and its PIN settings.
class SettingsViewModelBuilder {
 public:
  virtual ~SettingsViewModelBuilder() = default;
  // The user card, the app settings and the support section first (none of
  // them with a presenting view model), then the screen's model holding
  // them. `onDismissed` runs when the screen's back button is tapped.
  virtual std::shared_ptr<SettingsViewModel> createSettingsViewModel(
      const User& user, std::function<void()> onDismissed,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<SettingsViewModel> createSettingsViewModel(const User& user) {
    return createSettingsViewModel(user, nullptr, nullptr);
  }
  // The card of the user, with an avatar view model of the user's picture.
  virtual std::shared_ptr<SettingsUserCardViewModel> createSettingsUserCardViewModel(
      const User& user) = 0;
  virtual std::shared_ptr<SettingsAppSettingsViewModel> createSettingsAppSettingsViewModel() = 0;
  virtual std::shared_ptr<SettingsSupportViewModel> createSettingsSupportViewModel() = 0;
  virtual std::shared_ptr<PinSettingsViewModel> createPinSettingsViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<PinSettingsViewModel> createPinSettingsViewModel() {
    return createPinSettingsViewModel(nullptr);
  }
};
