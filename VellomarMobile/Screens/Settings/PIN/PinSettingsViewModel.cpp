#include "VellomarMobile/Screens/Settings/PIN/PinSettingsViewModel.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIApplication.h"
#include "VellomarMobile/Controllers/BiometricsController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Login/PinPadViewModel.h"

PinSettingsViewModel::PinSettingsViewModel(
    PageDependencies pageDependencies, PinSettingsDependencies dependencies,
    std::function<void()> /*onDismissed*/,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : PageViewModel(std::move(pageDependencies), presentingViewModel),
      dependencies_(std::move(dependencies)) {}

std::shared_ptr<SettingsController> PinSettingsViewModel::settingsController() const {
  return dependencies_.get<HasSettingsController>().settingsController();
}

std::shared_ptr<BiometricsController> PinSettingsViewModel::biometricsController() const {
  return dependencies_.get<HasBiometricsController>().biometricsController();
}

std::shared_ptr<KeyChainController> PinSettingsViewModel::keyChainController() const {
  return dependencies_.get<HasKeyChainController>().keyChainController();
}

void PinSettingsViewModel::didInit() {
  PageViewModel::didInit();
  checkBiometrics();
  // A device without biometry still shows the switch: it gets a general name.
  const std::string label = biometricsController()->getBiometricsLabel();
  biometricsLabel =
      label.empty() ? Translatable::localized("pinview-settings-biometrics-label") : label;
  // The value just set is the stored one; only later changes are written.
  biometrics.publisher()
      .dropFirst()
      .receive(viewModelQueue())
      .sink([weak = std::weak_ptr<PinSettingsViewModel>(sharedAs<PinSettingsViewModel>())](
                bool enabled) {
        if (auto self = weak.lock()) self->biometricsChanged(enabled);
      })
      .store(notifierSubscriptions);
}

void PinSettingsViewModel::checkBiometrics() {
  biometrics = biometricsController()->canAuthenticateWithBiometrics() &&
               settingsController()->isBiometricsEnabled();
}

void PinSettingsViewModel::biometricsChanged(bool enabled) {
  if (enabled && !biometricsController()->canAuthenticateWithBiometrics()) {
    const std::optional<URL> settings = URL::fromString(UIApplication::openSettingsURLString);
    if (!settings || !sharedURLOpener()->canOpenURL(*settings)) {
      // No system settings to enrol in (a desktop has none): nothing can
      // ever stand behind the switch, so it turns back off and says why.
      settingsController()->setIsBiometricsEnabled(false);
      toastController()->showToast(
          ToastType::fail, Translatable::localized("pinview-settings-biometrics-not-available"));
      biometrics = false;
      return;
    }
    // The switch stays on; the user enrols or allows biometrics there.
    settingsController()->setIsBiometricsEnabled(true);
    open(*settings);
    return;
  }
  settingsController()->setIsBiometricsEnabled(enabled);
}

void PinSettingsViewModel::openChangePinView() {
  isShowingChangePinView = true;
}

std::shared_ptr<PinPadViewModel> PinSettingsViewModel::createChangePinViewModel() {
  // The pad holds this model through its handlers, not the other way round;
  // its match handler names the pad weakly, for the pad to wait on the store.
  auto self = sharedAs<PinSettingsViewModel>();
  auto reporting = std::make_shared<std::weak_ptr<PinPadViewModel>>();
  auto pad = dependencies_.get<UserLoginViewModelBuilder>().createPinPadViewModel(
      PinViewState::changePin, PinMode::set, "",
      [self, reporting](const std::string& pin) { self->match(pin, reporting->lock()); },
      [self] { self->exit(); });
  *reporting = pad;
  return pad;
}

void PinSettingsViewModel::match(const std::string& pin,
                                 const std::shared_ptr<PinPadViewModel>& pad) {
  if (!pad) return;
  std::weak_ptr<PinSettingsViewModel> weak = sharedAs<PinSettingsViewModel>();
  pad->keepPin(pin, *keyChainController(), [weak] {
    if (auto self = weak.lock()) self->childViewModelDidDismiss(DismissMode::manual);
  });
}

void PinSettingsViewModel::exit() {
  if (isShowingChangePinView.get()) isShowingChangePinView = false;
}

void PinSettingsViewModel::childViewModelDidDismiss(DismissMode mode) {
  if (mode == DismissMode::swipedBack) {
    exit();
    return;
  }
  if (auto presenting = presentingViewModel()) presenting->childViewModelDidDismiss(mode);
}

void PinSettingsViewModel::titleBarLeadingButtonTapped() {
  childViewModelDidDismiss(DismissMode::manual);
}
