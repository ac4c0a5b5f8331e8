/*
 * Embeds the declarative splash view in a view controller and pins it to the edges, with button
 * taps passing through a closure to the model's completed() and appearance reported to
 * viewAppeared().
 */
#include "VellomarMobile/Screens/Splash/SplashScreenViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/SwiftUI/ActionButton.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

SplashScreenViewController::SplashScreenViewController(
    std::shared_ptr<SplashScreenViewModel> viewModel)
    : BindableViewController(std::move(viewModel)) {}

std::optional<UIColor> SplashScreenViewController::navigationBarColor() const {
  return Colors::backgroundPrimary();
}

void SplashScreenViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  auto hosted = embed(SplashScreenView(viewModel), *this);
  constrainToEdges(hosted, *view());
}

SplashScreenView::SplashScreenView(std::shared_ptr<SplashScreenViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView SplashScreenView::body() const {
  auto model = viewModel_.get();
  // Both closures capture the model rather than this view, so neither needs the view object to
  // outlive body().
  return AnyView(Content([model] { model->completed(); })).onAppear([model] {
    model->viewAppeared();
  });
}

// Spacer takes up the free height and pushes the button down; the text stays put because it is a
// separate ZStack layer.
AnyView SplashScreenView::Content::body() const {
  // The text is the screen's own, not a translation key.
  return ZStack({Text::verbatim("Splash!"),
                 VStack({Spacer(), AnyView(ActionButton("Continue", completed)).padding()})});
}
