#pragma once

#include <functional>
#include <memory>
#include <string>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/UserLoginViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"

class PinPadViewModel;

// The PIN settings: the biometric-unlock switch and the way to a new PIN.
//
// The switch starts on only when the device can authenticate with
// biometrics and the user has not switched them off; every later change is
// stored, and switching on where the device cannot authenticate also opens
// the app's page in the system settings. A new PIN is set and confirmed on
// the PIN pad (`isShowingChangePinView` pushes it); once it agrees it is
// stored in the keychain and the presenting settings screen hears
// `manual`, which takes it back to itself. The PIN itself is never kept
// here, logged or shown.
//
// Made with makeViewModel (by the view-model builder).
class PinSettingsViewModel : public PageViewModel, public DetailTitleBarViewModel {
 public:
  using PinSettingsDependencies = Dependencies<HasBiometricsController, HasKeyChainController,
                                               HasSettingsController, UserLoginViewModelBuilder>;

  // `onDismissed` is accepted for the builder's sake and never called.
  template <class Root>
  PinSettingsViewModel(const std::shared_ptr<Root>& dependencies, std::function<void()> onDismissed,
                       const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : PinSettingsViewModel(PageDependencies(dependencies), PinSettingsDependencies(dependencies),
                             std::move(onDismissed), presentingViewModel) {}
  PinSettingsViewModel(PageDependencies pageDependencies, PinSettingsDependencies dependencies,
                       std::function<void()> onDismissed,
                       const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  // The biometric-unlock switch.
  Published<bool> biometrics{this, true};
  // The name of the device's biometry ("Face ID"), empty without one.
  Published<std::string> biometricsLabel{this, ""};
  // True while the PIN pad to change the PIN is to show.
  Published<bool> isShowingChangePinView{this, false};

  // The switch from the device and the stored choice.
  virtual void checkBiometrics();
  virtual void openChangePinView();
  // A new PIN pad model in the change state, at the first entry of a new PIN.
  virtual std::shared_ptr<PinPadViewModel> createChangePinViewModel();
  // The pad accepted a new PIN: it is stored, off the main thread while that
  // pad waits, and the settings screen told; a PIN the keychain did not keep
  // leaves the pad up, saying why.
  virtual void match(const std::string& pin, const std::shared_ptr<PinPadViewModel>& pad);
  // Back from the pad to the PIN settings.
  virtual void exit();

  // A swipe back from the pad leaves the pad; anything else is the PIN
  // settings closing and goes on to the presenter.
  void childViewModelDidDismiss(DismissMode mode) override;
  void titleBarLeadingButtonTapped() override;

  void didInit() override;

 protected:
  virtual std::shared_ptr<SettingsController> settingsController() const;
  virtual std::shared_ptr<BiometricsController> biometricsController() const;
  virtual std::shared_ptr<KeyChainController> keyChainController() const;

 private:
  void biometricsChanged(bool enabled);

  PinSettingsDependencies dependencies_;
};
