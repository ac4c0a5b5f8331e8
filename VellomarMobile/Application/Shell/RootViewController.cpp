/*
 * Turns each published root state into a child screen and each overlay message into a hosted view
 * in front of it. Values come in through the subscriptions made when the view loads; an overlay
 * handler shows a view for a message and removes it for an empty one. Taps take the other way: the
 * closures given to an overlay only call its presenter, and the view goes when an empty message
 * comes back. The delegate hears of a change after the views have been changed.
 */
#include "VellomarMobile/Application/Shell/RootViewController.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/DeclarativeUI/UIHostingController.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIColor.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controls/SwiftUI/ActionSheetView.h"
#include "VellomarMobile/Controls/SwiftUI/AlertView.h"
#include "VellomarMobile/Controls/SwiftUI/ToastView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/ChildViewControllers.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Screens/Dashboard/DashboardViewController.h"
#include "VellomarMobile/Screens/Home/HomeViewController.h"
#include "VellomarMobile/Screens/Login/PinPadViewController.h"
#include "VellomarMobile/Screens/Login/UserLoginViewController.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"
#include "VellomarMobile/Screens/Splash/SplashScreenViewController.h"

namespace {

// How far above the top a toast starts its slide in, and how long it takes.
constexpr CGFloat toastStartOffset = -200;
constexpr TimeInterval toastSlideDuration = 0.3;

}  // namespace

// Only stores what it is given. Nothing is subscribed until viewDidLoad, when there is a view to
// put screens and overlays in.
RootViewController::RootViewController(std::shared_ptr<RootViewModel> viewModel,
                                       RootDependencies dependencies)
    : dependencies_(std::move(dependencies)), viewModel_(std::move(viewModel)) {}

RootViewController::~RootViewController() = default;

// The presenters are looked up at every call and never kept here, so a tap reaches the one the
// dependencies hold at that moment.
std::shared_ptr<ToastController> RootViewController::toastController() const {
  return dependencies_.get<HasToastController>().toastController();
}
std::shared_ptr<AlertController> RootViewController::alertController() const {
  return dependencies_.get<HasAlertController>().alertController();
}
std::shared_ptr<SelectorController> RootViewController::selectorController() const {
  return dependencies_.get<HasSelectorController>().selectorController();
}
std::shared_ptr<ActionSheetController> RootViewController::actionSheetController() const {
  return dependencies_.get<HasActionSheetController>().actionSheetController();
}

// Needs a shared_ptr owner, so it cannot be used in the constructor. The overlay closures take
// this weak pointer because this controller owns the overlay hosts; a strong one would close a
// cycle and neither would be freed.
std::weak_ptr<RootViewController> RootViewController::weakSelf() {
  return std::static_pointer_cast<RootViewController>(shared_from_this());
}

template <class Value>
void RootViewController::observe(Published<Value>& value,
                                 void (RootViewController::*handler)(const Value&)) {
  // Each value arrives on a later turn of the main queue, repeats dropped;
  // a value reaching a controller that is gone is ignored.
  follow(value.publisher().removeDuplicates(), *this, handler, nextTurn());
}

// The subscriptions stay with the presenters found here. A presenter replaced later would get the
// taps, through the lookups above, while its messages went unseen, so replacements belong before
// the view loads.
void RootViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  observe(viewModel_->rootState, &RootViewController::setView);
  observe(alertController()->alertMessage, &RootViewController::showAlert);
  observe(toastController()->toastMessage, &RootViewController::showToast);
  observe(selectorController()->selectorMessage, &RootViewController::showSelector);
  observe(actionSheetController()->actionSheetType, &RootViewController::showActionSheet);
}

// The flow starts here and not in viewDidLoad, so the subscription to rootState is already in
// place when the model leaves `none`.
void RootViewController::viewDidAppear(bool animated) {
  UIViewController::viewDidAppear(animated);
  viewModel_->viewAppeared();
}

// Null while no screen is shown; the platform then asks this controller itself for the style.
UIViewController* RootViewController::childForStatusBarStyle() const {
  return childViewController_.get();
}

// The visitor names its return type because the branches make different controller types, and
// std::visit needs one common type. A case added to RootState without a branch here still compiles
// and gives null, which leaves the view without a screen.
std::shared_ptr<UIViewController> RootViewController::makeScreen(const RootState& state) {
  // Both PIN states show the same screen; the view model makes the difference.
  return std::visit(
      [](const auto& screen) -> std::shared_ptr<UIViewController> {
        using Screen = std::decay_t<decltype(screen)>;
        if constexpr (std::is_same_v<Screen, RootState::Splash>) {
          return makeViewController<SplashScreenViewController>(screen.viewModel);
        } else if constexpr (std::is_same_v<Screen, RootState::AuthenticatingUser>) {
          return makeViewController<UserLoginViewController>(screen.viewModel);
        } else if constexpr (std::is_same_v<Screen, RootState::AuthenticatedNeedingPin> ||
                             std::is_same_v<Screen, RootState::CheckingUserPin>) {
          return makeViewController<PinPadViewController>(screen.viewModel);
        } else if constexpr (std::is_same_v<Screen, RootState::ShowingDashboard>) {
          return makeViewController<DashboardViewController>(screen.viewModel);
        } else if constexpr (std::is_same_v<Screen, RootState::ShowingHome>) {
          return makeViewController<HomeViewController>(screen.viewModel);
        } else {
          return nullptr;
        }
      },
      state.value);
}

// Runs only for a state that differs from the last, and since equality goes by view-model
// identity, a new view model of the same case rebuilds the screen too.
void RootViewController::setView(const RootState& state) {
  // The old screen is gone before the new one is made.
  if (childViewController_) {
    // Detached while the pointer still holds it; clearing the member first would leave nothing to
    // detach.
    detachFromParent(*childViewController_);
    childViewController_ = nullptr;
  }
  // In `none` the view stays without a screen, and the delegate is not told.
  if (state.isNone()) return;

  childViewController_ = makeScreen(state);
  if (childViewController_) {
    // Embedding comes before the constraints: they tie the screen to the root view, and the
    // platform refuses to activate constraints between views with no common ancestor.
    auto screen = embed(childViewController_, *this);
    constrainToEdges(screen, *view());
    // Overlays already shown stay in front of the new screen.
    view()->sendSubviewToBack(*screen);
  }
  if (auto delegate = this->delegate()) delegate->didSetView(state);
  // Makes the platform ask childForStatusBarStyle again, so it has to follow the assignment of the
  // new child.
  setNeedsStatusBarAppearanceUpdate();
}

// The clear background lets the screen behind show wherever the overlay draws nothing. The caller
// must keep the returned host in its member, as removeOverlay needs it to take the overlay down.
std::shared_ptr<UIViewController> RootViewController::hostFullScreen(const AnyView& overlay) {
  auto host = asChild(overlay, *this);
  constrainToEdges(host->view(), *view());
  host->view()->setBackgroundColor(UIColor::clear());
  return host;
}

// Takes the member itself by reference, so that the accessor for it reads null once the overlay is
// gone. An overlay that was never shown is left alone.
void RootViewController::removeOverlay(std::shared_ptr<UIViewController>& overlay) {
  if (!overlay) return;
  detachFromParent(*overlay);
  overlay = nullptr;
}

// An empty message hides the alert, and didHideAlert follows even when none was up. The card's two
// closures go to different presenter calls, cancel first and dismiss second.
void RootViewController::showAlert(const std::optional<AlertMessage>& alert) {
  if (!alert) {
    removeOverlay(alertViewController_);
    if (auto delegate = this->delegate()) delegate->didHideAlert();
    return;
  }
  auto weak = weakSelf();
  AlertView card(
      *alert,
      [weak] {
        if (auto self = weak.lock()) self->alertController()->cancel();
      },
      [weak] {
        if (auto self = weak.lock()) self->alertController()->dismiss();
      });
  alertViewController_ = hostFullScreen(AnyView(card));
  if (auto delegate = this->delegate()) delegate->didShowAlert(*alert);
}

// Unlike the other overlays the toast is not hosted full screen: it takes only its own height, so
// the screen below it stays uncovered.
void RootViewController::showToast(const std::optional<ToastMessage>& toast) {
  if (!toast) {
    removeOverlay(toastViewController_);
    if (auto delegate = this->delegate()) delegate->didHideToast();
    return;
  }
  auto weak = weakSelf();
  ToastView card(*toast, [weak] {
    if (auto self = weak.lock()) self->toastController()->hideToast();
  });
  toastViewController_ = asChild(AnyView(card), *this);
  const auto& toastView = toastViewController_->view();
  toastView->setBackgroundColor(UIColor::clear());

  // The toast keeps the root view's leading edge and spans its width; its
  // height is its content's at that width, all its lines. It starts above
  // the top and slides down to the top of the safe area, so that the status
  // bar stays clear of it however many lines it has.
  auto top = toastView->topAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->topAnchor(),
                                                      toastStartOffset);
  // With a safe area starting at 47 and a toast 80 high, the toast first lies from -153 to -73,
  // out of sight, and ends from 47 to 127.
  Constraints placement{
      top,
      toastView->widthAnchor().constraintEqualTo(view()->widthAnchor()),
      toastView->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
  };
  // The width is proposed and the height left open, so the content answers with the height it
  // needs at that width. A root view 390 wide proposes 390 and no height.
  if (auto* host = dynamic_cast<UIHostingController*>(toastViewController_.get())) {
    const ProposedViewSize width{view()->bounds().size.width, std::nullopt};
    placement.push_back(toastView->heightAnchor().constraintEqualToConstant(
        host->hostingView()->sizeThatFits(width).height));
  }
  NSLayoutConstraint::activate(placement);
  // Settles the starting position before the animation. Without it the first layout would happen
  // inside the animation block, and the toast would grow out of an empty frame as it moved.
  view()->layoutIfNeeded();
  UIView::animate(toastSlideDuration, [weak, top] {
    auto self = weak.lock();
    if (!self) return;
    top->setConstant(0);
    // The layout has to run inside the block: changing the constant alone moves nothing until a
    // later pass, which would not be animated.
    self->view()->layoutIfNeeded();
  });
  // Sent as soon as the slide has begun, not when it ends.
  if (auto delegate = this->delegate()) delegate->didShowToast(*toast);
}

// When one message replaces another, the old sheet goes without a didHideSelector; the delegate
// just gets a second didShowSelector.
void RootViewController::showSelector(const std::optional<SelectorMessage>& selector) {
  if (!selector) {
    removeOverlay(selectorView_);
    if (auto delegate = this->delegate()) delegate->didHideSelector();
    return;
  }
  // A new message always gets a new sheet, which starts afresh.
  removeOverlay(selectorView_);
  auto weak = weakSelf();
  // The closures are cancel first, then choose. ActionSheetView below takes them the other way
  // round.
  SelectorView sheet(
      *selector,
      [weak] {
        if (auto self = weak.lock()) self->selectorController()->cancel();
      },
      [weak](const SelectorChoice& choice) {
        if (auto self = weak.lock()) self->selectorController()->choose(choice);
      },
      dependencies_.get<HasDateController>().dateController()->calendar);
  selectorView_ = hostFullScreen(AnyView(sheet));
  if (auto delegate = this->delegate()) delegate->didShowSelector(*selector);
}

// Works as the alert does: both closures report to the presenter, and the sheet stays up until an
// empty option arrives.
void RootViewController::showActionSheet(const std::optional<ActionSheetOption>& option) {
  if (!option) {
    removeOverlay(actionSheetView_);
    if (auto delegate = this->delegate()) delegate->didHideActionSheet();
    return;
  }
  auto weak = weakSelf();
  ActionSheetView sheet(
      *option, actionSheetController()->supportCenters(),
      [weak](const ActionSheetChoice& choice) {
        if (auto self = weak.lock()) self->actionSheetController()->choose(choice);
      },
      [weak] {
        if (auto self = weak.lock()) self->actionSheetController()->cancel();
      });
  actionSheetView_ = hostFullScreen(AnyView(sheet));
  if (auto delegate = this->delegate()) delegate->didShowActionSheet(*option);
}
