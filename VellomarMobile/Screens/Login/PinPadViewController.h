#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Screens/Login/PinPadViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/PinPadOpener.h"

// The PIN pad: the logo, the step's caption, four dots for the digits
// entered, the keypad with its biometrics and delete keys, and the exit
// button. It draws its view model's state and hands every tap back to it.
class PinPadViewController : public BindableViewController<PinPadViewModel> {
  UI_TYPE_NAME(PinPadViewController)

 public:
  explicit PinPadViewController(std::shared_ptr<PinPadViewModel> viewModel);

  std::optional<UIColor> navigationBarColor() const override;
  void viewDidLoad() override;
  // The navigation bar, if any, hides while the pad shows.
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
};

// One dot: a ring while its digit is still to come, a disc once entered.
struct PinDigitRegister : View {
  PinDigitRegister(std::size_t triggerLevel, std::string pin)
      : triggerLevel(triggerLevel), pin(std::move(pin)) {}
  AnyView body() const override;

  std::size_t triggerLevel;
  std::string pin;
};

// One key of the keypad.
struct PinDigitButton : View {
  PinDigitButton(PinPadDigit digit, std::optional<BiometricsMode> biometricsMode,
                 std::function<void(PinPadDigit)> tap)
      : digit(digit), biometricsMode(biometricsMode), tap(std::move(tap)) {}
  AnyView body() const override;

  PinPadDigit digit;
  std::optional<BiometricsMode> biometricsMode;
  std::function<void(PinPadDigit)> tap;

 private:
  // The ring behind a digit key; none for the delete and biometrics keys.
  std::optional<AnyView> calcBackground() const;
};

class PinPadView : public View {
 public:
  explicit PinPadView(std::shared_ptr<PinPadViewModel> viewModel);
  AnyView body() const override;

  // The whole pad from plain values and two actions.
  class Content : public View {
   public:
    Content(std::size_t maxPinDigits, std::string pin, std::string exitTitle,
            BiometricsMode biometricsMode, PinMode pinMode, bool isBusy, bool shouldShowBiometrics,
            std::function<void(PinPadDigit)> tap, std::function<void()> onExit);
    AnyView body() const override;

    // The caption key of the step.
    std::string pinPadCaption() const;

    std::size_t maxPinDigits;
    std::string pin;
    std::string exitTitle;
    BiometricsMode biometricsMode;
    PinMode pinMode;
    bool isBusy;
    bool shouldShowBiometrics;
    std::function<void(PinPadDigit)> tap;
    std::function<void()> onExit;

   private:
    AnyView dots() const;
    AnyView keypad() const;
  };

 private:
  ObservedObject<PinPadViewModel> viewModel_;
};

// Design-time samples: the pad with no digit and with all four entered.
struct PinPadView_Previews {
  static AnyView previews();
};
