/*
 * Joins the PIN settings model to navigation and hosts the declarative page. A tap on the change
 * row goes to the model, which raises a flag; the controller follows that flag, pushing the PIN
 * pad when it turns on and popping back when it turns off. The page never navigates by itself. The
 * biometrics switch bypasses the controller and writes to the model through a binding.
 */
#include "VellomarMobile/Screens/Settings/PIN/PinSettingsViewController.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Settings/SettingsRows.h"
#include "VellomarMobile/Screens/Shared/Openers/PinPadOpener.h"

// The bar is made on the first call and kept, so later calls return the same view.
std::shared_ptr<UIView> PinSettingsViewController::titleBarView() {
  if (!titleBar_) titleBar_ = makeView<PinSettingsTitleBarView>(viewModel);
  return titleBar_;
}

void PinSettingsViewController::bind() {
  BindableViewController::bind();
  // The value already held at subscription is dropped, since the initial false would otherwise ask
  // for a pop before anything was pushed. Repeats are dropped too: false, true, true, false gives
  // one push and one pop, so a second true cannot stack another pad.
  follow(
      viewModel->isShowingChangePinView.publisher().dropFirst().removeDuplicates(), *this,
      [](PinSettingsViewController& self, bool showing) {
        if (showing) {
          self.showChangePinViewController();
        } else {
          self.hideChangePinViewController();
        }
      },
      nextTurn());
}

void PinSettingsViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  // `embed` comes first because it yields the view that the constraints then tie to the
  // controller's own view.
  auto hosted = embed(PinSettingsView(viewModel), *this);
  constrainToEdges(hosted, *view());
}

// Each showing asks the model for a new pad model, so nothing typed on an earlier pad carries
// over. Without a navigation controller the new pad is simply let go.
void PinSettingsViewController::showChangePinViewController() {
  auto pad = openScreen<PinPadViewController>(viewModel->createChangePinViewModel());
  if (auto* navigation = navigationController()) navigation->pushViewController(pad, true);
}

// Pops to this screen and not merely one level. After a swipe back the model also turns the flag
// off, and by then the pad has already left the stack; a plain pop would remove the PIN settings
// as well.
void PinSettingsViewController::hideChangePinViewController() {
  if (auto* navigation = navigationController()) navigation->popToViewController(*this, true);
}

PinSettingsView::PinSettingsView(std::shared_ptr<PinSettingsViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView PinSettingsView::body() const {
  const auto& model = viewModel_.get();
  // The binding works both ways: a flip reaches the model, which stores it, and when the model
  // sets `biometrics` back to false because biometry cannot be used, the switch turns off again.
  return Content(viewModel_.binding(&PinSettingsViewModel::biometrics),
                 model->biometricsLabel.get(), [model] { model->openChangePinView(); });
}

// Takes plain values and an action instead of the model, so the page can be built without one.
PinSettingsView::Content::Content(Binding<bool> biometrics, std::string biometricsLabel,
                                  std::function<void()> openChangePinView)
    : biometrics(std::move(biometrics)),
      biometricsLabel(std::move(biometricsLabel)),
      openChangePinView(std::move(openChangePinView)) {}

AnyView PinSettingsView::Content::body() const {
  AnyView column = VStack({.alignment = HorizontalAlignment::leading, .spacing = 0},
                          {PinSettingsContentView(biometrics, biometricsLabel, openChangePinView)})
                       .padding(EdgeSet::top(), Sizes::spacingXS)
                       .padding(EdgeSet::horizontal(), Sizes::spacingXS);
  // Clipping keeps scrolled rows inside the page's bounds, and ignoring the bottom safe area lets
  // the background run to the screen's lower edge.
  return ZStack({.alignment = Alignment::top()},
                {ScrollView(Axis::vertical, false, column)
                     .background(DeclarativeColors::backgroundSecondary())})
      .clipped()
      .ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::bottom());
}

PinSettingsView::Content::PinSettingsContentView::PinSettingsContentView(
    Binding<bool> biometrics, std::string biometricsLabel, std::function<void()> openChangePinView)
    : biometrics(std::move(biometrics)),
      biometricsLabel(std::move(biometricsLabel)),
      openChangePinView(std::move(openChangePinView)) {}

AnyView PinSettingsView::Content::PinSettingsContentView::body() const {
  using namespace SettingsRows;
  // The biometrics label is shown as received, because the model has already chosen between the
  // device's own name and a translated general one. The accessibility identifiers are fixed
  // strings, so they stay the same whatever the language of the visible texts.
  return section(
      Translatable::localized("pinview-settings-title"),
      {linkRow(std::nullopt, Translatable::localized("pinview-settings-change-pin-label"),
               std::nullopt, openChangePinView, false, Sizes::settingsCellViewMinHeight)
           .accessibilityIdentifier("pin-settings-change-pin"),
       rule(),
       switchRow(std::nullopt, biometricsLabel, biometrics, Sizes::settingsCellViewMinHeight)
           .accessibilityIdentifier("pin-settings-biometrics")});
}

std::shared_ptr<UIViewController> ScreenOpener<PinSettingsViewController>::open(
    const std::shared_ptr<PinSettingsViewModel>& viewModel) {
  // Only makes the controller over the model given; putting it on screen is left to the caller.
  return makeViewController<PinSettingsViewController>(viewModel);
}
