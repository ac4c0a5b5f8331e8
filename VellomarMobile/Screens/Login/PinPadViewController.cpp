/*
 * Draws the PIN pad and turns touches into calls on the view model. The controller embeds a
 * PinPadView, whose body reads the model's published values and copies them into a Content, which
 * builds the dots, the keypad and the exit button from those copies. A key press travels the other
 * way, from PinDigitButton through Content's `tap` to PinPadViewModel::tap(), and the exit button
 * likewise ends in exit(). The views never change the entry themselves, so the picture follows the
 * model.
 */
#include "VellomarMobile/Screens/Login/PinPadViewController.h"

#include <utility>
#include <vector>

#include "Platform/UI/UINavigationController.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Icons/SparklesIcon.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

constexpr CGFloat pinPadSparklesSize = 24;
constexpr CGSize pinPadDeleteIconSize{40, 30};
constexpr CGFloat pinPadBiometricsIconSize = 40;
constexpr double pinPadKeyRingOpacity = 0.5;

}  // namespace

PinPadViewController::PinPadViewController(std::shared_ptr<PinPadViewModel> viewModel)
    : BindableViewController(std::move(viewModel)) {}

std::optional<UIColor> PinPadViewController::navigationBarColor() const {
  return Colors::backgroundPrimary();
}

void PinPadViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  auto hosted = embed(PinPadView(viewModel), *this);
  constrainToEdges(hosted, *view());
}

void PinPadViewController::viewWillAppear(bool animated) {
  BindableViewController::viewWillAppear(animated);
  // A pad shown outside a navigation controller has no bar to hide, hence the null check.
  if (auto* navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

// Puts the bar back as the pad goes, because a navigation controller shares one bar among its
// screens and the next one would otherwise come up without it.
void PinPadViewController::viewWillDisappear(bool animated) {
  BindableViewController::viewWillDisappear(animated);
  if (auto* navigation = navigationController()) {
    navigation->setNavigationBarHidden(false, animated);
  }
}

AnyView PinDigitRegister::body() const {
  // Levels count from 0, so a dot fills once the entry is longer than its level: with "12", levels
  // 0 and 1 are discs (0 < 2, 1 < 2) and levels 2 and 3 stay rings.
  const bool entered = triggerLevel < pin.size();
  return Circle()
      .fill(entered ? DeclarativeColors::brandPrimary() : Color::clear())
      .background(Circle().strokeBorder(DeclarativeColors::brandPrimary(), 1));
}

std::optional<AnyView> PinDigitButton::calcBackground() const {
  if (digit == PinPadDigit::deleteDigit || digit == PinPadDigit::biometrics) return std::nullopt;
  return Circle().strokeBorder(DeclarativeColors::brandPrimary().opacity(pinPadKeyRingOpacity), 1);
}

AnyView PinDigitButton::body() const {
  AnyView label;
  switch (digit) {
    case PinPadDigit::deleteDigit:
      label = Image("icon_passcode_delete")
                  .resizable()
                  .renderingMode(Image::TemplateRenderingMode::templateMode)
                  .frame(pinPadDeleteIconSize.width, pinPadDeleteIconSize.height)
                  .foregroundColor(DeclarativeColors::brandPrimary());
      break;
    // An unset mode compares unequal to `fingerprint`, so it gets the face icon, as does `none`.
    // That icon is not seen for `none`, since shouldShowBiometrics() is then false and keypad()
    // hides the key.
    case PinPadDigit::biometrics:
      label = Image(biometricsMode == BiometricsMode::fingerprint ? "icon_passcode_touchid"
                                                                  : "icon_passcode_faceid")
                  .resizable()
                  .renderingMode(Image::TemplateRenderingMode::templateMode)
                  .frame(pinPadBiometricsIconSize, pinPadBiometricsIconSize)
                  .foregroundColor(DeclarativeColors::brandPrimary());
      break;
    default:
      label = Text(std::string(rawValue(digit)))
                  .font(DeclarativeFonts::pinPadDigit())
                  .foregroundColor(DeclarativeColors::brandPrimary());
      break;
  }
  AnyView key = label.frame(Sizes::pinPadButtonHeight, Sizes::pinPadButtonHeight);
  if (auto ring = calcBackground()) key = key.background(*ring);
  // The action copies `tap` and `digit` instead of capturing `this`, so it does not depend on this
  // view value still existing at the press. Identifiers end in the raw value: "pinpad-key-7", or
  // "pinpad-key-D" for delete.
  return Button([tap = tap, digit = digit] { tap(digit); }, key)
      .accessibilityIdentifier("pinpad-key-" + std::string(rawValue(digit)));
}

PinPadView::PinPadView(std::shared_ptr<PinPadViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView PinPadView::body() const {
  auto model = viewModel_.get();
  return Content(
      PinPadViewModel::maxDigits, model->pin.get(), model->exitTitle(), model->biometricsMode.get(),
      model->pinMode.get(), model->isBusy.get(), model->shouldShowBiometrics(),
      [model](PinPadDigit digit) { model->tap(digit); }, [model] { model->exit(); });
}

PinPadView::Content::Content(std::size_t maxPinDigits, std::string pin, std::string exitTitle,
                             BiometricsMode biometricsMode, PinMode pinMode, bool isBusy,
                             bool shouldShowBiometrics, std::function<void(PinPadDigit)> tap,
                             std::function<void()> onExit)
    : maxPinDigits(maxPinDigits),
      pin(std::move(pin)),
      exitTitle(std::move(exitTitle)),
      biometricsMode(biometricsMode),
      pinMode(pinMode),
      isBusy(isBusy),
      shouldShowBiometrics(shouldShowBiometrics),
      tap(std::move(tap)),
      onExit(std::move(onExit)) {}

std::string PinPadView::Content::pinPadCaption() const {
  switch (pinMode) {
    case PinMode::set:
      return "pinpadview-action-set";
    case PinMode::confirm:
      return "pinpadview-action-confirm";
    case PinMode::enter:
      break;
  }
  return "pinpadview-action-enter";
}

AnyView PinPadView::Content::dots() const {
  std::vector<AnyView> cells;
  for (std::size_t level = 0; level < maxPinDigits; ++level) {
    // Framed twice: the inner frame sets the dot's size, and the outer one widens its cell by
    // spacingXS, which spaces the dots without stretching them.
    cells.push_back(AnyView(PinDigitRegister(level, pin))
                        .frame(Sizes::pinPadDotHeight, Sizes::pinPadDotHeight)
                        .frame(Sizes::pinPadDotHeight + Sizes::spacingXS, Sizes::pinPadDotHeight));
  }
  // While busy the dots turn transparent instead of being left out, so the row keeps its height
  // and the keypad below does not jump.
  AnyView row = HStack(std::move(cells))
                    .padding(EdgeSet::vertical(), Sizes::spacingXS)
                    .opacity(isBusy ? 0 : 1);
  if (isBusy) {
    // Laid over the row after its opacity is set, so the sparkles stay visible above the hidden
    // dots.
    row = row.overlay(AnyView(SparklesIcon()).frame(pinPadSparklesSize, pinPadSparklesSize));
  }
  return row.padding(EdgeSet::vertical(), Sizes::spacingXS);
}

AnyView PinPadView::Content::keypad() const {
  const auto key = [this](PinPadDigit digit) {
    return AnyView(PinDigitButton(digit, std::nullopt, tap));
  };
  const auto row = [&](PinPadDigit left, PinPadDigit middle, PinPadDigit right) {
    return HStack({.spacing = Sizes::spacingM}, {key(left), key(middle), key(right)});
  };
  // This key keeps its place even when it is not offered: dropping it would leave two keys in the
  // last row and move 0 out of the middle column. Opacity 0 hides it, and hit testing is switched
  // off as well so that the unseen key takes no taps.
  AnyView biometricsKey = AnyView(PinDigitButton(PinPadDigit::biometrics, biometricsMode, tap))
                              .opacity(shouldShowBiometrics ? 1 : 0)
                              .allowsHitTesting(shouldShowBiometrics);
  return VStack({.spacing = Sizes::spacingM},
                {row(PinPadDigit::digit1, PinPadDigit::digit2, PinPadDigit::digit3),
                 row(PinPadDigit::digit4, PinPadDigit::digit5, PinPadDigit::digit6),
                 row(PinPadDigit::digit7, PinPadDigit::digit8, PinPadDigit::digit9),
                 HStack({.spacing = Sizes::spacingM},
                        {biometricsKey, key(PinPadDigit::digit0), key(PinPadDigit::deleteDigit)})});
}

AnyView PinPadView::Content::body() const {
  // Localised in two steps: the caption key of the step is looked up first, and its text is then
  // the argument of the title.
  const std::string title =
      Translatable::localized("pinpadview-action-title", Translatable::localized(pinPadCaption()));
  // Disabled here while busy because PinPadViewModel::exit(), unlike tap(), does not look at the
  // busy state.
  AnyView exitButton = Button(onExit, Text(exitTitle)
                                          .font(DeclarativeFonts::textTitle())
                                          .foregroundColor(DeclarativeColors::brandPrimary()))
                           .disabled(isBusy)
                           .accessibilityIdentifier("pinpadview-exit");
  // The spacers share out the free height. Three of the six follow the exit button, so the content
  // sits towards the top and not in the middle.
  AnyView column =
      VStack({.spacing = 0},
             {Spacer(),
              Image("logo")
                  .renderingMode(Image::TemplateRenderingMode::templateMode)
                  .foregroundColor(DeclarativeColors::logoPrimary()),
              Spacer(),
              Text(title)
                  .font(DeclarativeFonts::pinPadCaption())
                  .foregroundColor(DeclarativeColors::textSecondary()),
              dots(), keypad().disabled(isBusy).padding(EdgeSet::top(), Sizes::spacingM), Spacer(),
              exitButton, Spacer(), Spacer(), Spacer()})
          .padding(EdgeSet::top(), Sizes::spacingXXL);
  // The background ignores the safe area to fill the screen, while the column stays inside it,
  // centred between two spacers.
  return ZStack({.alignment = Alignment::top()},
                {DeclarativeColors::backgroundPrimary().ignoresSafeArea(),
                 HStack({Spacer(), column, Spacer()})});
}

AnyView PinPadView_Previews::previews() {
  const auto tap = [](PinPadDigit) {};
  const auto pad = [&](std::string pin) {
    return AnyView(PinPadView::Content(4, std::move(pin), "Back to Sign In", BiometricsMode::none,
                                       PinMode::set, false, false, tap, [] {}));
  };
  return VStack({pad(""), pad("1234")});
}

std::shared_ptr<UIViewController> ScreenOpener<PinPadViewController>::open(
    const std::shared_ptr<PinPadViewModel>& viewModel) {
  return makeViewController<PinPadViewController>(viewModel);
}
