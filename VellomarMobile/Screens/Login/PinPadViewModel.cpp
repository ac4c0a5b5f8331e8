/*
 * Runs the PIN pad from the first key to the accepted PIN. tap() grows `pin`, and the fourth digit
 * decides: a first entry goes to reset(), an entry equal to confirmPin to match(), any other to
 * failPin(). Unlocking, by PIN or by biometric prompt, passes through refreshToken() before the
 * handler is called, while a confirmed new PIN goes through finish(). Delayed steps run as tracked
 * requests, which make the pad busy, and they read the shared `pin` and `confirmPin` when they
 * complete.
 */
#include "VellomarMobile/Screens/Login/PinPadViewModel.h"

#include <array>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Reactive/PublisherTiming.h"
#include "Platform/Reactive/Sources.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Login/LoginFailure.h"

namespace {

// Indexed by the enumerator's value, so the order must match the enum: `confirm` is 1 and gives
// "confirm". The array of key texts below follows the same rule, with deleteDigit at 10 for "D".
constexpr std::array<std::string_view, 3> pinModeRawValues{"set", "confirm", "enter"};
constexpr std::array<std::string_view, 12> pinPadDigitRawValues{"0", "1", "2", "3", "4", "5",
                                                                "6", "7", "8", "9", "D", "B"};

// The PIN cannot unlock a session that the service no longer honours, so the
// pad would be a dead end: it says so and leaves for the sign-in screen,
// which keeps the user's e-mail address.
void leaveForTheSignIn(PinPadViewModel& pad, const NetworkError& error,
                       SourceLocation location = SourceLocation::current()) {
  // Records without a toast, since the one below takes its place, and passes on the location so
  // that the log names the caller and not this helper.
  recordFailedLogin(pad, error, location);
  pad.toastController()->showToast(ToastType::fail,
                                   Translatable::localized("pinpadview-error-session-ended"));
  pad.pin = std::string();
  pad.exit();
}

// What the toast says when the keychain did not keep the PIN.
const char* pinNotKeptKey(OSStatus status) {
  if (status == errSecUserCanceled) return "pinpadview-error-keychain-dismissed";
  if (status == errSecInteractionNotAllowed) return "pinpadview-error-keychain-locked";
  return "pinpadview-error-keychain-unavailable";
}

}  // namespace

std::string_view rawValue(PinMode mode) {
  return pinModeRawValues[static_cast<std::size_t>(mode)];
}

std::optional<PinMode> pinModeFromRawValue(std::string_view raw) {
  for (std::size_t index = 0; index < pinModeRawValues.size(); ++index) {
    if (pinModeRawValues[index] == raw) return static_cast<PinMode>(index);
  }
  return std::nullopt;
}

std::string_view rawValue(PinPadDigit digit) {
  return pinPadDigitRawValues[static_cast<std::size_t>(digit)];
}

std::optional<PinPadDigit> pinPadDigitFromRawValue(std::string_view raw) {
  for (std::size_t index = 0; index < pinPadDigitRawValues.size(); ++index) {
    if (pinPadDigitRawValues[index] == raw) return static_cast<PinPadDigit>(index);
  }
  return std::nullopt;
}

PinPadViewModel::PinPadViewModel(PageDependencies pageDependencies, PinPadDependencies dependencies,
                                 PinViewState pinViewState, PinMode pinMode,
                                 const std::string& initialPin,
                                 std::function<void(const std::string&)> match,
                                 std::function<void()> exit, double transitionDelay)
    : PageViewModel(std::move(pageDependencies), nullptr),
      dependencies_(std::move(dependencies)),
      onMatch_(std::move(match)),
      onExit_(std::move(exit)),
      pinViewState_(pinViewState),
      transitionDelay_(transitionDelay) {
  this->pinMode = pinMode;
  confirmPin = initialPin;
  // Needs dependencies_, which is set by now. The virtual getters it calls resolve to this class's
  // versions during construction, so a subclass's overrides are not used yet.
  checkBiometrics();
}

std::shared_ptr<APIController> PinPadViewModel::apiController() const {
  return dependencies_.get<HasAPIController>().apiController();
}

std::shared_ptr<BiometricsController> PinPadViewModel::biometricsController() const {
  return dependencies_.get<HasBiometricsController>().biometricsController();
}

std::shared_ptr<SettingsController> PinPadViewModel::settingsController() const {
  return dependencies_.get<HasSettingsController>().settingsController();
}

AnySchedulerOf<DispatchQueue> PinPadViewModel::transitionDelayQueue() const {
  return dependencies_.get<HasViewModelQueue>().viewModelQueue();
}

void PinPadViewModel::checkBiometrics() {
  biometricsMode = settingsController()->isBiometricsEnabled()
                       ? biometricsController()->biometrics.get()
                       : BiometricsMode::none;
}

bool PinPadViewModel::shouldShowBiometrics() const {
  return biometricsMode.get() != BiometricsMode::none &&
         settingsController()->isBiometricsRegistered() && pinMode.get() == PinMode::enter &&
         pinViewState_ != PinViewState::changePin;
}

void PinPadViewModel::viewAppeared() {
  loginWithBiometrics();
}

void PinPadViewModel::loginWithBiometrics() {
  if (shouldShowBiometrics() && pinViewState_ == PinViewState::loggedIn) startAuthentication();
}

std::string PinPadViewModel::exitTitle() const {
  if (pinMode.get() == PinMode::enter) return Translatable::localized("pinpadview-forgot-pin");
  if (pinViewState_ == PinViewState::changePin) {
    return Translatable::localized("pinpadview-back-to-pin-settings");
  }
  return Translatable::localized("pinpadview-back-to-sign-in");
}

void PinPadViewModel::tap(PinPadDigit digit) {
  // Pending steps read `pin` when their delay ends, so a tap let through now could change the
  // entry under them.
  if (isBusy.get()) return;
  switch (digit) {
    case PinPadDigit::biometrics:
      if (pinMode.get() == PinMode::enter && settingsController()->isBiometricsRegistered()) {
        startAuthentication();
      } else {
        missingPin();
      }
      return;
    case PinPadDigit::deleteDigit: {
      std::string entry = pin.get();
      if (!entry.empty()) entry.pop_back();
      pin = entry;  // observers hear of an empty entry too
      return;
    }
    default:
      break;
  }
  // Keeps the entry within four digits. From "123" a tap on 4 gives "1234", which is judged below;
  // from "12" a tap on 3 gives "123" and the method returns at the next check.
  if (pin.get().size() < static_cast<std::size_t>(maxDigits)) {
    pin = pin.get() + std::string(rawValue(digit));
  }
  if (pin.get().size() != static_cast<std::size_t>(maxDigits)) return;
  if (pinMode.get() == PinMode::set) {
    reset();
  } else if (pin.get() == confirmPin.get()) {
    match();
  } else {
    failPin();
  }
}

void PinPadViewModel::exit() {
  if (pinViewState_ != PinViewState::changePin) apiController()->logout();
  if (onExit_) onExit_();
}

AnyPublisher<bool, Never> PinPadViewModel::afterTransitionDelay() const {
  return Just(true).delay(SchedulerStride::seconds(transitionDelay_), transitionDelayQueue());
}

// Makes the first entry the one to confirm once the delay has passed: after "1234" the pad is in
// `confirm` with confirmPin "1234" and an empty `pin`. The copy must come before the clearing, or
// the second entry would be compared with an empty string.
void PinPadViewModel::reset() {
  trackRequest<PinPadViewModel>(
      *this, afterTransitionDelay(), [](PinPadViewModel&, const bool&) {},
      [](PinPadViewModel& self, const Subscribers::Completion<Never>&) {
        self.pinMode = PinMode::confirm;
        self.confirmPin = self.pin.get();
        self.pin = std::string();
      });
}

// An unlock refreshes the token first, and refreshTokenSuccess() sees to the biometrics
// afterwards. A confirmed new PIN goes straight to finish(), or through the registration prompt
// when biometrics are available but not yet registered.
void PinPadViewModel::match() {
  if (pinMode.get() == PinMode::enter) {
    refreshToken();
  } else if (biometricsMode.get() == BiometricsMode::none ||
             settingsController()->isBiometricsRegistered()) {
    finish();
  } else {
    startRegisterAuthentication();
  }
}

void PinPadViewModel::keepPin(const std::string& pin, KeyChainController& keyChain,
                              std::function<void()> kept) {
  const AnySchedulerOf<DispatchQueue> queue = apiController()->queue();
  // The closure captures by reference, so it must run before keepPin() returns. The promise is
  // needed for longer and is moved into the keychain's callback.
  Future<OSStatus, Never> stored([&](Future<OSStatus, Never>::Promise promise) {
    keyChain.setPin(pin, queue, [promise = std::move(promise)](OSStatus status) {
      promise(Result<OSStatus, Never>::success(status));
    });
  });
  trackRequest<PinPadViewModel>(
      *this, stored, [kept = std::move(kept)](PinPadViewModel& self, const OSStatus& status) {
        if (status == errSecSuccess) {
          if (kept) kept();
          return;
        }
        self.toastController()->showToast(ToastType::fail,
                                          Translatable::localized(pinNotKeptKey(status)));
        // Starting over depends on the step: a new PIN drops its first entry and returns to `set`,
        // while an unlock keeps confirmPin, which the next entry is compared with.
        if (self.pinMode.get() == PinMode::confirm) {
          self.pinMode = PinMode::set;
          self.confirmPin = std::string();
        }
        self.pin = std::string();
      });
}

// Leaves the mode and confirmPin alone, so after a failed confirmation the user repeats the second
// entry against the same first one.
void PinPadViewModel::failPin() {
  toastController()->showToast(ToastType::fail,
                               Translatable::localized("pinpadview-error-incorrect-pin"));
  pin = std::string();
}

void PinPadViewModel::missingPin() {
  toastController()->showToast(ToastType::fail,
                               Translatable::localized("pinpadview-error-not-set-pin"));
}

void PinPadViewModel::finish() {
  // `pin` is read after the delay and still holds the accepted entry, because tap() ignores keys
  // while the request is pending.
  trackRequest<PinPadViewModel>(*this, afterTransitionDelay(),
                                [](PinPadViewModel& self, const bool&) {
                                  if (self.onMatch_) self.onMatch_(self.pin.get());
                                });
}

void PinPadViewModel::refreshToken() {
  trackRequest<PinPadViewModel>(
      *this,
      apiController()->refreshAPITokenPublisher().delay(SchedulerStride::seconds(transitionDelay_),
                                                        transitionDelayQueue()),
      [](PinPadViewModel& self, const AuthenticatedUser& user) { self.refreshTokenSuccess(user); },
      [](PinPadViewModel& self, const Subscribers::Completion<NetworkError>& completion) {
        // The value handler above has dealt with success, so just failures go on. One that ends
        // the session leaves the pad; any other clears the entry, and the user can try the PIN
        // again.
        if (!completion.isFailure()) return;
        if (endsSession(completion.error())) {
          leaveForTheSignIn(self, completion.error());
          return;
        }
        reportFailedLogin(self, completion.error());
        self.pin = std::string();
      });
}

void PinPadViewModel::refreshTokenSuccess(const AuthenticatedUser&) {
  analyticsController()->reportLoginSuccess(AnalyticsLoginMethod::tokenRefresh);
  loggingController()->info("Login succeeded: token refresh");
  if (!settingsController()->isBiometricsRegistered() &&
      biometricsMode.get() != BiometricsMode::none) {
    startRegisterAuthentication();
  } else if (onMatch_) {
    // Passes confirmPin and not `pin`: after a biometric unlock there may be no typed digits,
    // while confirmPin holds the stored PIN.
    onMatch_(confirmPin.get());
  }
}

void PinPadViewModel::startAuthentication() {
  // The shared pointer keeps the view model alive until the prompt is answered, even if the pad
  // closes meanwhile. The static coroutine takes it by value, so its own frame holds it and not
  // the lambda.
  auto self = sharedAs<PinPadViewModel>();
  Task<>::onMain([self] { return authenticate(self); });
}

Task<void> PinPadViewModel::authenticate(std::shared_ptr<PinPadViewModel> self) {
  const bool passed = co_await self->biometricsController()->startAuthentication();
  // Goes back to the main queue, where the view model is used, wherever the coroutine resumes. A
  // passed prompt then takes the same path as a matching PIN.
  DispatchQueue::main().async([self, passed] {
    if (passed) {
      self->refreshToken();
    } else {
      self->failAuth();
    }
  });
}

void PinPadViewModel::failAuth() {
  toastController()->showToast(ToastType::fail,
                               Translatable::localized("pinpadview-error-authentication"));
}

void PinPadViewModel::startRegisterAuthentication() {
  auto self = sharedAs<PinPadViewModel>();
  Task<>::onMain([self] { return registerAuthentication(self); });
}

Task<void> PinPadViewModel::registerAuthentication(std::shared_ptr<PinPadViewModel> self) {
  // The outcome does not matter: the registration is recorded either way.
  co_await self->biometricsController()->startAuthentication();
  DispatchQueue::main().async([self] {
    self->settingsController()->setIsBiometricsRegistered(true);
    // An unlock has already waited for its token refresh, so it is handed over at once; a new PIN
    // still goes through finish() and its delay.
    if (self->pinMode.get() == PinMode::enter) {
      if (self->onMatch_) self->onMatch_(self->confirmPin.get());
    } else {
      self->finish();
    }
  });
}
