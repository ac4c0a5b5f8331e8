/*
 * Hosts a declarative view inside a view controller to tell the user that a sign-in link was
 * mailed. The controller embeds `AwaitEmailLinkView` across its whole area; that view observes the
 * view model and passes `Content` just the address and two closures. `Content` therefore draws
 * without knowing the model, which lets the preview show the same layout with a sample address and
 * empty actions.
 */
#include "VellomarMobile/Screens/Login/AwaitEmailLinkViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/ActionButton.h"
#include "VellomarMobile/Controls/SwiftUI/TextHighlighterView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// An upper limit, not a fixed width: a screen 390 points wide keeps at least 70 points free beside
// the block, while a narrower one shrinks it.
constexpr CGFloat awaitEmailLinkMaxWidth = 320;

}  // namespace

AwaitEmailLinkViewController::AwaitEmailLinkViewController(
    std::shared_ptr<AwaitEmailLinkViewModel> viewModel)
    : BindableViewController(std::move(viewModel)) {}

std::optional<UIColor> AwaitEmailLinkViewController::navigationBarColor() const {
  // The body extends its own primary background under the top safe area, so a change of colour
  // here needs the same change there.
  return Colors::backgroundPrimary();
}

void AwaitEmailLinkViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  // Embedding comes before the constraints, since edges can only be tied between views in one
  // hierarchy.
  auto hosted = embed(AwaitEmailLinkView(viewModel), *this);
  constrainToEdges(hosted, *view());
}

AwaitEmailLinkView::AwaitEmailLinkView(std::shared_ptr<AwaitEmailLinkViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView AwaitEmailLinkView::body() const {
  // The closures capture this shared pointer by value, so the model lives as long as they do, even
  // if the view value that made them is gone.
  auto model = viewModel_.get();
  return Content(
      model->email.get(), [model] { model->dismiss(); }, [model] { model->openEmailApp(); });
}

AwaitEmailLinkView::Content::Content(std::string email, std::function<void()> dismiss,
                                     std::function<void()> openEmailApp)
    : email(std::move(email)), dismiss(std::move(dismiss)), openEmailApp(std::move(openEmailApp)) {}

AnyView AwaitEmailLinkView::Content::body() const {
  // The address goes in twice, once to fill the translated sentence and once as the part to
  // highlight; both must be the same string for the highlighter to find it.
  AnyView response =
      VStack(
          {.spacing = 0},
          {AnyView(TextHighlighterView(
                       Translatable::localized("awaitemaillinkview-response-text", email), email))
               .font(DeclarativeFonts::textSubtitle())
               .foregroundColor(DeclarativeColors::textSecondary())})
          .multilineTextAlignment(TextAlignment::center)
          .padding(EdgeSet::top(), Sizes::spacingXS);
  AnyView block =
      VStack({.spacing = 0},
             {Image("illustration_success_email"),
              Text(Translatable::localized("awaitemaillinkview-response-title"))
                  .font(DeclarativeFonts::textTitle())
                  .foregroundColor(DeclarativeColors::textSecondary()),
              response,
              AnyView(ActionButton(Translatable::localized("awaitemaillinkview-button-title"),
                                   {.isTitle = true, .isPadded = false, .isOutline = false},
                                   openEmailApp))
                  .padding(EdgeSet::top(), Sizes::spacingL)})
          .frame({.maxWidth = awaitEmailLinkMaxWidth});
  // Only the colour layer ignores the safe area, and only at the top, so the content stays inside
  // it. The paired spacers centre the block on both axes.
  return ZStack({DeclarativeColors::backgroundPrimary().ignoresSafeArea(SafeAreaRegions::all(),
                                                                        EdgeSet::top()),
                 HStack({Spacer(0), VStack({Spacer(0), block, Spacer(0)}), Spacer(0)})
                     .background(DeclarativeColors::backgroundPrimary())});
}

AnyView AwaitEmailLinkViewController_Previews::previews() {
  return AwaitEmailLinkView::Content(
      "olivia.bennett@harbourfinch.example", [] {}, [] {});
}
