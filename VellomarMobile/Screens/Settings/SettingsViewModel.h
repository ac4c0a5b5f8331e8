#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/SettingsViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Screens/Settings/SettingsAppSettingsViewModel.h"
#include "VellomarMobile/Screens/Settings/SettingsSupportViewModel.h"
#include "VellomarMobile/Screens/Settings/SettingsUserCardViewModel.h"

class PinSettingsViewModel;

// The settings screen's model: it holds the models of the user card, the
// app settings and the support section, the build version shown at the
// foot of the screen, and carries out the screen's actions: the PIN
// settings, logout, the store review, the support mail and the way back.
//
// `displayState` is the screen's navigation: the PIN settings are pushed
// while it is `isShowingPinView` and popped when it returns to none, which
// every way of closing them reports (`childViewModelDidDismiss`).
//
// The support mail goes to the mail app of the user's preference, or the
// one picked in the app-wide action sheet; with no mail app only the
// "none" toast shows. Made with makeViewModel (by the view-model builder).
class SettingsViewModel : public PageViewModel, public DetailTitleBarViewModel {
 public:
  using SettingsDependencies =
      Dependencies<HasAPIController, HasConfigurationController, HasKeyChainController,
                   HasSettingsController, SettingsViewModelBuilder>;

  enum class DisplayState { isShowingPinView };

  static constexpr const char* supportEmailSubject = "Vellomar Mobile App";

  template <class Root>
  SettingsViewModel(const std::shared_ptr<Root>& dependencies,
                    std::shared_ptr<SettingsUserCardViewModel> userCardViewModel,
                    std::shared_ptr<SettingsAppSettingsViewModel> appSettingsViewModel,
                    std::shared_ptr<SettingsSupportViewModel> supportViewModel,
                    std::function<void()> onDismissed,
                    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : SettingsViewModel(PageDependencies(dependencies), SettingsDependencies(dependencies),
                          std::move(userCardViewModel), std::move(appSettingsViewModel),
                          std::move(supportViewModel), std::move(onDismissed),
                          presentingViewModel) {}
  SettingsViewModel(PageDependencies pageDependencies, SettingsDependencies dependencies,
                    std::shared_ptr<SettingsUserCardViewModel> userCardViewModel,
                    std::shared_ptr<SettingsAppSettingsViewModel> appSettingsViewModel,
                    std::shared_ptr<SettingsSupportViewModel> supportViewModel,
                    std::function<void()> onDismissed,
                    const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  Published<std::shared_ptr<SettingsUserCardViewModel>> userViewModel;
  Published<std::shared_ptr<SettingsAppSettingsViewModel>> appSettingsViewModel;
  Published<std::shared_ptr<SettingsSupportViewModel>> supportViewModel;
  // The app's version, read once when the model is made.
  Published<std::string> buildVersion{this, ""};
  // None while the settings screen itself shows.
  Published<std::optional<DisplayState>> displayState{this, std::nullopt};

  virtual void openPinView();
  // A new model of the PIN settings, with this one as its presenter.
  virtual std::shared_ptr<PinSettingsViewModel> createPinViewModel();
  // Signs out through the API facade, which hands back to the root flow.
  virtual void logout();
  // Opens the store's page of the app at its review form.
  virtual void writeReview();
  // Whether there is a store page to review the app on: without one the
  // screen offers no review row.
  bool canWriteReview() const;
  // Starts the prefilled mail to support (see the class comment).
  virtual void openEmailSupport();

  // The PIN settings closed, whichever way.
  void childViewModelDidDismiss(DismissMode mode) override;
  // The back button: runs `onDismissed`, if any.
  void titleBarLeadingButtonTapped() override;

  // The support mail's body as the user sees it in the mail app: the
  // greeting, room to write, and the app, device and account details.
  std::string supportEmailBody() const;

  void didInit() override;

 protected:
  virtual std::shared_ptr<ConfigurationController> configurationController() const;
  virtual std::shared_ptr<APIController> apiController() const;
  virtual std::shared_ptr<SettingsController> settingsController() const;
  virtual std::shared_ptr<KeyChainController> keyChainController() const;

 private:
  void loadBuildVersion();
  void loadProfileAvatar();
  void bindEmailActionSheetChoice();
  void openEmailApp(ContactOption option);
  std::optional<URL> reviewURL() const;

  SettingsDependencies dependencies_;
  std::function<void()> onDismissed_;
};
