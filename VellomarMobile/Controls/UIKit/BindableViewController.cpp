/*
 * Runs what screens share: bars laid over the root view, an animated action menu and the report of
 * a finished swipe back. didInit() subscribes to the view model, and changes of
 * displayFloatingState then open or close the menu one main-queue turn later. Each appearance lays
 * the bars out again, because viewWillDisappear() takes them and the overlay out of the view tree.
 * The overlay object is kept, while its rows and their two constraint lists are rebuilt together,
 * and the menu moves by swapping which list is active.
 */
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"

#include <numbers>

#include "Platform/Reactive/Reactive.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIView.h"
#include "Platform/UI/UIViewControllerTransitioning.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/FloatingActionsView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

BindableViewControllerBase::BindableViewControllerBase(
    std::shared_ptr<PresentingViewModel> presentingViewModel)
    : presentingViewModel_(std::move(presentingViewModel)) {}

BindableViewControllerBase::~BindableViewControllerBase() = default;

std::shared_ptr<PresentingViewModel> BindableViewControllerBase::dismissable() const {
  return presentingViewModel_;
}

// The subclass's bind() runs before the base subscriptions, so a displayFloatingState it sets
// straight away is the current value that bindFloatingDisplayState() skips.
void BindableViewControllerBase::didInit() {
  setHidesBottomBarWhenPushed(tabBarHides());
  bind();
  bindFloatingActionItems();
  bindFloatingDisplayState();
}

void BindableViewControllerBase::showFloatingActionMenu() {
  auto button = commandActionButton();
  if (!button) return;
  auto root = view();
  auto overlay = floatingActionsView();
  // The order matters: the button goes last and so ends above the overlay, where it can still be
  // tapped to close the menu.
  root->bringSubviewToFront(*overlay);
  root->bringSubviewToFront(*button);
  // The by-reference captures rely on the block running before animate() returns.
  UIView::animate(Durations::defaultDuration, [&] { overlay->setAlpha(1); });
  // Both lists pin the same bottom anchors, mostly at different offsets, so one must be off before
  // the other goes on or the constraints conflict.
  NSLayoutConstraint::deactivate(floatingViewsHiddenConstraints_);
  NSLayoutConstraint::activate(floatingViewsShowingConstraints_);
  UIView::animate(Durations::maxDuration, 0, Sizes::floatingDamping, Sizes::floatingSpringVelocity,
                  {}, [&] {
                    // This is 135 degrees; a plus looks the same after each quarter turn, so it
                    // comes to rest as a cross.
                    button->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 4 * 3));
                    for (const auto& row : floatingActionItemsView_) row->setAlpha(1);
                    // Swapping constraints only marks the layout as stale. Laying out inside the
                    // block is what makes the rows slide instead of jump.
                    root->layoutIfNeeded();
                  });
}

void BindableViewControllerBase::hideFloatingActionMenu() {
  auto button = commandActionButton();
  if (!button) return;
  auto root = view();
  auto overlay = floatingActionsView();
  UIView::animate(Durations::defaultDuration, [&] { overlay->setAlpha(0); });
  NSLayoutConstraint::deactivate(floatingViewsShowingConstraints_);
  NSLayoutConstraint::activate(floatingViewsHiddenConstraints_);
  UIView::animate(
      Durations::maxDuration, 0, Sizes::floatingDamping, Sizes::floatingSpringVelocity, {},
      [&] {
        button->setTransform(CGAffineTransform::makeRotation(0));
        for (const auto& row : floatingActionItemsView_) row->setAlpha(0);
        root->layoutIfNeeded();
      },
      [weakRoot = std::weak_ptr<UIView>(root), overlay](bool) {
        if (auto root = weakRoot.lock()) root->sendSubviewToBack(*overlay);
      });
}

const std::shared_ptr<FloatingActionsView>& BindableViewControllerBase::floatingActionsView() {
  // Made on first use and kept, so every later rebuild of the rows works on the same overlay.
  if (!floatingActionsView_) {
    floatingActionsView_ = makeView<FloatingActionsView>(
        std::static_pointer_cast<FloatingActionsViewModel>(presentingViewModel_));
  }
  return floatingActionsView_;
}

void BindableViewControllerBase::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  // Outside a navigation controller there is no bar to fill, and the title view is not asked for.
  if (navigationController()) {
    auto item = navigationItem();
    item->setHidesBackButton(true, false);
    item->setLeftBarButtonItems({}, false);
    item->setRightBarButtonItems({}, false);
    if (auto title = titleBarView()) {
      item->setTitleView(title);
      invalidateTitleBarView();
    }
  }
  addSubViewsIfNeeded();
}

void BindableViewControllerBase::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  if (auto* navigation = navigationController()) {
    if (const auto& pop = navigation->interactivePopGestureRecognizer()) {
      pop->addTarget(sharedSelf(), &BindableViewControllerBase::handleSwipedBack);
    }
  }
  presentingViewModel_->viewAppeared();
  // These getters are called again at each stage of an appearance, so an override must return the
  // same view each time: a new one here would leave the added one at alpha 0.
  auto button = commandActionButton();
  auto bar = commandBarView();
  UIView::animate(Durations::defaultDuration, [&] {
    if (button) button->setAlpha(1);
    if (bar) bar->setAlpha(1);
  });
}

void BindableViewControllerBase::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  // Leaving the view tree also drops the constraints to the root, so the next appearance can
  // activate new ones without doubling them.
  if (auto button = commandActionButton()) button->removeFromSuperview();
  if (auto bar = commandBarView()) bar->removeFromSuperview();
  floatingActionsView()->removeFromSuperview();
}

void BindableViewControllerBase::viewWillTransition(
    CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) {
  ViewController::viewWillTransition(size, coordinator);
  // The title view's natural size may depend on the width, so it is measured again for the new
  // size.
  invalidateTitleBarView();
}

std::shared_ptr<BindableViewControllerBase> BindableViewControllerBase::sharedSelf() {
  // Works only once a shared_ptr owns the controller; in a constructor shared_from_this() would
  // throw.
  return std::static_pointer_cast<BindableViewControllerBase>(shared_from_this());
}

void BindableViewControllerBase::invalidateTitleBarView() {
  if (auto title = titleBarView()) title->invalidateIntrinsicContentSize();
}

void BindableViewControllerBase::addSubViewsIfNeeded() {
  auto root = view();
  if (auto bar = commandBarView()) {
    bar->setAlpha(0);
    addConstrainedSubviews(*root, {bar});
    NSLayoutConstraint::activate({
        bar->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        bar->bottomAnchor().constraintEqualTo(root->bottomAnchor(),
                                              -Sizes::commandBarBottomPadding),
    });
  }
  if (auto button = commandActionButton()) {
    button->setAlpha(0);
    addConstrainedSubviews(*root, {button});
    NSLayoutConstraint::activate({
        button->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -Sizes::spacingM),
        button->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -Sizes::fabBottomPadding),
    });
  }
  // Read directly because the subscription ignores items that arrive before the view is loaded,
  // and removeDuplicates() would not send the same list again.
  const auto& items = presentingViewModel_->floatingActionItems.get();
  if (!items.empty()) addFloatingActionsButton(items);
  closeFloatingActionMenu();
}

// A screen appears with its menu closed: a row that opened another screen
// (create task, add document) left it open, and the rows were rebuilt
// closed under a still dimmed overlay and a turned plus button.
void BindableViewControllerBase::closeFloatingActionMenu() {
  floatingActionsView()->setAlpha(0);
  if (auto button = commandActionButton()) button->setTransform(CGAffineTransform::identity());
  // The view is already closed by now; if the view model then publishes false,
  // hideFloatingActionMenu() runs a turn later and ends in the same state.
  if (presentingViewModel_->displayFloatingState.get()) {
    presentingViewModel_->hideFloatingActionView();
  }
}

void BindableViewControllerBase::bindFloatingActionItems() {
  follow(
      presentingViewModel_->floatingActionItems.publisher().removeDuplicates(), *this,
      [](BindableViewControllerBase& self, const std::vector<FloatingActionType>& items) {
        // A view not loaded yet gets its rows when it appears: the items
        // never load a view (a page's) before it is shown.
        if (!items.empty() && self.isViewLoaded()) self.addFloatingActionsButton(items);
      },
      nextTurn());
}

void BindableViewControllerBase::bindFloatingDisplayState() {
  // Without dropFirst() the current value would arrive too, and a false would run the hide
  // animation, loading the view of a screen with a plus button before it is shown.
  follow(
      presentingViewModel_->displayFloatingState.publisher().dropFirst(), *this,
      [](BindableViewControllerBase& self, bool display) {
        if (display) {
          self.showFloatingActionMenu();
        } else {
          self.hideFloatingActionMenu();
        }
      },
      nextTurn());
}

// Rebuilds the menu's rows, closed, on an overlay above the whole screen.
void BindableViewControllerBase::addFloatingActionsButton(
    const std::vector<FloatingActionType>& items) {
  auto root = view();
  auto overlay = floatingActionsView();
  // Taking the overlay out first clears its old constraints to the root and puts it on top when it
  // is added back.
  overlay->removeFromSuperview();
  addConstrainedSubviews(*root, {overlay});
  NSLayoutConstraint::activate(fill(*overlay, *root, ViewPinning::allEdges()));

  // The old constraints name rows that are now gone, so both lists must be emptied with them;
  // activating one later would refer to a view outside the tree.
  for (const auto& row : floatingActionItemsView_) row->removeFromSuperview();
  floatingActionItemsView_.clear();
  floatingViewsHiddenConstraints_.clear();
  floatingViewsShowingConstraints_.clear();

  // The controller owns the rows and the rows own their actions, so a strong capture would form a
  // cycle. The item is copied because the list belongs to the caller.
  std::weak_ptr<BindableViewControllerBase> weak = sharedSelf();
  for (const auto& item : items) {
    auto action = UIAction::make([weak, item](UIAction&) {
      auto self = weak.lock();
      if (self && item.isEnabled()) self->presentingViewModel_->floatingActionButtonTapped(item);
    });
    floatingActionItemsView_.push_back(
        floatingActionView(item.text(), item.icon(), item.isEnabled(), action));
  }
  addConstrainedSubviews(*overlay,
                         {floatingActionItemsView_.begin(), floatingActionItemsView_.end()});

  CGFloat offset = 0;
  // Goes from the last row up, so the first item ends on top. If spacing and button size were 16
  // and 48, three rows would open 0, 64 and 128 above the base position, while closed they all lie
  // on it.
  for (auto it = floatingActionItemsView_.rbegin(); it != floatingActionItemsView_.rend(); ++it) {
    const auto& row = *it;
    row->setAlpha(0);
    NSLayoutConstraint::activate({
        row->leadingAnchor().constraintEqualTo(overlay->leadingAnchor(),
                                               Sizes::floatingActionViewMargin),
        row->trailingAnchor().constraintEqualTo(overlay->trailingAnchor(),
                                                -Sizes::floatingActionViewMargin),
    });
    floatingViewsHiddenConstraints_.push_back(row->bottomAnchor().constraintEqualTo(
        overlay->bottomAnchor(), -Sizes::floatingActionBottom));
    floatingViewsShowingConstraints_.push_back(row->bottomAnchor().constraintEqualTo(
        overlay->bottomAnchor(), -Sizes::floatingActionBottom - offset));
    offset += Sizes::spacingM + Sizes::floatingActionButtonSize;
  }
  NSLayoutConstraint::activate(floatingViewsHiddenConstraints_);
}

// Target of the navigation's swipe-back recogniser, at each of its state
// changes: once per swipe, asks to hear how the swipe ends; when it
// completes and uncovers this screen, tells this screen's view model.
void BindableViewControllerBase::handleSwipedBack() {
  auto* navigation = navigationController();
  // An empty stack stops here, which back() below depends on.
  if (!navigation || navigation->viewControllers().empty()) return;
  auto* top = navigation->topViewController();
  if (!top) return;
  auto coordinator = top->transitionCoordinator();
  // The recogniser fires many times per swipe, but one transition has one coordinator. An expired
  // watchedSwipe_ locks to null, so a new swipe is not mistaken for an old one.
  if (!coordinator || coordinator.get() == watchedSwipe_.lock().get()) return;
  watchedSwipe_ = coordinator;

  // During an interactive pop the leaving screen is already off the stack, so the last controller
  // is the one being uncovered. It is captured now because the stack may differ when the swipe
  // ends.
  auto revealed = navigation->viewControllers().back();
  auto container = std::static_pointer_cast<UINavigationController>(navigation->shared_from_this());
  coordinator->notifyWhenInteractionChanges(
      [weak = std::weak_ptr<BindableViewControllerBase>(sharedSelf()), revealed,
       container](const UIViewControllerTransitionCoordinatorContext& context) {
        auto self = weak.lock();
        // Other screens on the stack may be listening too, so only the uncovered one goes on. A
        // cancelled swipe keeps the target, ready for the next try.
        if (!self || context.isCancelled() || revealed.get() != self.get()) return;
        // Once removed, the target comes back at this screen's next viewDidAppear().
        container->interactivePopGestureRecognizer()->removeTarget(
            self.get(), &BindableViewControllerBase::handleSwipedBack);
        self->presentingViewModel_->childViewModelDidDismiss(DismissMode::swipedBack);
      });
}
