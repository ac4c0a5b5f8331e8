#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Screens/Settings/PIN/PinSettingsTitleBarView.h"
#include "VellomarMobile/Screens/Settings/PIN/PinSettingsViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/PinSettingsOpener.h"

// The PIN settings: a card with the way to a new PIN and the biometric
// unlock switch, under a title bar with a back button. It pushes the PIN
// pad when its model's `isShowingChangePinView` turns on and pops back to
// itself when it turns off; it never pops itself (its back button reports
// to the model, whose presenter closes it).
//
// Made with makeViewController<PinSettingsViewController>(viewModel).
class PinSettingsViewController : public BindableViewController<PinSettingsViewModel> {
  UI_TYPE_NAME(PinSettingsViewController)

 public:
  explicit PinSettingsViewController(std::shared_ptr<PinSettingsViewModel> viewModel)
      : BindableViewController(std::move(viewModel)) {}

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  std::shared_ptr<UIView> titleBarView() override;
  void bind() override;
  void viewDidLoad() override;

 private:
  void showChangePinViewController();
  void hideChangePinViewController();

  std::shared_ptr<PinSettingsTitleBarView> titleBar_;
};

class PinSettingsView : public View {
 public:
  explicit PinSettingsView(std::shared_ptr<PinSettingsViewModel> viewModel);
  AnyView body() const override;

  // The page from the switch's binding and label and the change action.
  struct Content : View {
    Content(Binding<bool> biometrics, std::string biometricsLabel,
            std::function<void()> openChangePinView);
    AnyView body() const override;

    // The section title over the card of the two rows.
    struct PinSettingsContentView : View {
      PinSettingsContentView(Binding<bool> biometrics, std::string biometricsLabel,
                             std::function<void()> openChangePinView);
      AnyView body() const override;

      Binding<bool> biometrics;
      std::string biometricsLabel;
      std::function<void()> openChangePinView;
    };

    Binding<bool> biometrics;
    std::string biometricsLabel;
    std::function<void()> openChangePinView;
  };

 private:
  StateObject<PinSettingsViewModel> viewModel_;
};
