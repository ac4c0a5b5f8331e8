#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Async/Task.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Controllers/BiometricsController.h"

struct AuthenticatedUser;
class KeyChainController;

// Where the PIN pad was opened from.
enum class PinViewState {
  // A signed-in session (just signed in, or started with a stored session
  // and PIN): an unlock pad opens the biometric prompt by itself.
  loggedIn,
  // Signed out while the PIN stays stored: unlocks as usual, but never
  // opens the biometric prompt by itself.
  loggedOut,
  // Opened from the PIN settings: no biometrics key, and leaving does not
  // sign out.
  changePin,
};

// The step of the pad: the first entry of a new PIN, its confirmation, or
// the entry of the stored PIN to unlock.
enum class PinMode { set, confirm, enter };

std::string_view rawValue(PinMode mode);
// None for any other text than "set", "confirm" and "enter".
std::optional<PinMode> pinModeFromRawValue(std::string_view raw);

// The twelve keys of the pad; raw values "0" to "9", "D" and "B".
enum class PinPadDigit {
  digit0,
  digit1,
  digit2,
  digit3,
  digit4,
  digit5,
  digit6,
  digit7,
  digit8,
  digit9,
  deleteDigit,
  biometrics,
};

std::string_view rawValue(PinPadDigit digit);
// None for any text that is not one of the twelve raw values.
std::optional<PinPadDigit> pinPadDigitFromRawValue(std::string_view raw);

// The state machine behind the 4-digit PIN pad. Setting a PIN takes two
// entries that must agree; unlocking compares the entry with the stored PIN
// and then refreshes the session token; while biometrics are switched on
// and the device has them, the first accepted PIN registers them with one
// system prompt, and from then on the prompt can stand in for the PIN.
//
// It neither stores the PIN nor moves the app on: `match` receives the
// accepted PIN and `exit` hears that the user left. Busy (and deaf to taps)
// while a step change, the hand-over or a token refresh is pending; each
// waits `transitionDelay` seconds on the view-model queue.
//
// Made by the view-model builder with makeViewModel. Used on the main
// thread.
class PinPadViewModel : public PageViewModel {
 public:
  using PinPadDependencies = Dependencies<HasAPIController, HasBiometricsController,
                                          HasSettingsController, HasViewModelQueue>;

  template <class Root>
  PinPadViewModel(const std::shared_ptr<Root>& dependencies, PinViewState pinViewState,
                  PinMode pinMode, const std::string& initialPin,
                  std::function<void(const std::string&)> match, std::function<void()> exit,
                  double transitionDelay = 0.25)
      : PinPadViewModel(PageDependencies(dependencies), PinPadDependencies(dependencies),
                        pinViewState, pinMode, initialPin, std::move(match), std::move(exit),
                        transitionDelay) {}
  PinPadViewModel(PageDependencies pageDependencies, PinPadDependencies dependencies,
                  PinViewState pinViewState, PinMode pinMode, const std::string& initialPin,
                  std::function<void(const std::string&)> match, std::function<void()> exit,
                  double transitionDelay);

  static constexpr int maxDigits = 4;

  Published<PinMode> pinMode{this, PinMode::set};
  // What a complete entry is compared with: the stored PIN when unlocking,
  // the first entry when confirming.
  Published<std::string> confirmPin{this, ""};
  // The digits typed so far, at most `maxDigits`.
  Published<std::string> pin{this, ""};
  // The biometry this pad offers: none while biometrics are off in the
  // settings or the device has none.
  Published<BiometricsMode> biometricsMode{this, BiometricsMode::none};

  PinViewState pinViewState() const { return pinViewState_; }
  double transitionDelay() const { return transitionDelay_; }

  // Reads the settings and the device again.
  void checkBiometrics();
  // Opens the biometric prompt when this is a signed-in unlock pad that
  // shows the biometrics key.
  void loginWithBiometrics();
  bool shouldShowBiometrics() const;
  // The exit button's text, localised.
  std::string exitTitle() const;

  // A key tap; ignored while busy.
  void tap(PinPadDigit digit);
  // Leaving the pad: signs out (unless changing the PIN), then `exit`.
  void exit();

  // Keeps the PIN the pad reported in the keychain, for the match handler:
  // the store runs on the API facade's queue while the pad waits, busy (as
  // for any request); then `kept` runs on the main queue, or, when the keychain did not keep it
  // (a dismissed keyring prompt, a locked keyring), a toast says why and
  // the pad starts over: a new PIN's first entry, or the unlock entry.
  void keepPin(const std::string& pin, KeyChainController& keyChain, std::function<void()> kept);

  void viewAppeared() override;

 protected:
  virtual std::shared_ptr<APIController> apiController() const;
  virtual std::shared_ptr<BiometricsController> biometricsController() const;
  virtual std::shared_ptr<SettingsController> settingsController() const;
  virtual AnySchedulerOf<DispatchQueue> transitionDelayQueue() const;

 private:
  void startAuthentication();
  void missingPin();
  void reset();
  void match();
  void failPin();
  void refreshToken();
  void refreshTokenSuccess(const AuthenticatedUser& user);
  void finish();
  void startRegisterAuthentication();
  void failAuth();
  // One `true` after the transition delay, received on the view-model queue.
  AnyPublisher<bool, Never> afterTransitionDelay() const;

  static Task<void> authenticate(std::shared_ptr<PinPadViewModel> self);
  static Task<void> registerAuthentication(std::shared_ptr<PinPadViewModel> self);

  PinPadDependencies dependencies_;
  std::function<void(const std::string&)> onMatch_;
  std::function<void()> onExit_;
  PinViewState pinViewState_;
  double transitionDelay_;
};
