#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include <numbers>
#include <vector>

#include "Platform/Reactive/Reactive.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIView.h"
#include "Platform/UI/UIViewControllerTransitioning.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/FloatingActionsView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"

// The base of every screen: one controller bound to one view model. It puts
// the screen's title bar in the navigation bar, its command bar and plus
// button at the bottom (added on every appearance, faded in once the screen
// shows), runs the floating action menu from the view model's
// floatingActionItems and displayFloatingState, and tells the view model of
// the screen that a completed swipe back uncovers that its child was closed.
//
// Screens are made with makeViewController<Screen>(...), which runs bind()
// once the new controller is shared, so that overrides run and subscriptions
// can hold the controller weakly.
template <std::derived_from<PresentingViewModel> ViewModel>
class BindableViewController : public ViewController {
 public:
  explicit BindableViewController(std::shared_ptr<ViewModel> viewModel)
      : viewModel(std::move(viewModel)) {}

  std::shared_ptr<ViewModel> viewModel;

  // The view model that hears about this screen's dismissal.
  virtual std::shared_ptr<PresentingViewModel> dismissable() const { return viewModel; }
  // Whether the tab bar hides while this screen is pushed.
  virtual bool tabBarHides() const { return true; }
  // The view shown as the navigation item's title view.
  virtual std::shared_ptr<UIView> titleBarView() { return nullptr; }
  // The command bar, centred at the bottom of the screen.
  virtual std::shared_ptr<UIView> commandBarView() { return nullptr; }
  // The floating plus button at the bottom trailing corner.
  virtual std::shared_ptr<UIView> commandActionButton() { return nullptr; }

  // Subscribes to the view model; called once, when the controller is made.
  virtual void bind() {}

  // The rest of the making, once the controller is shared.
  virtual void didInit() {
    setHidesBottomBarWhenPushed(tabBarHides());
    bind();
    bindFloatingActionItems();
    bindFloatingDisplayState();
  }

  // Opens the floating action menu above everything but the plus button.
  void showFloatingActionMenu() {
    auto button = commandActionButton();
    if (!button) return;
    auto root = view();
    auto overlay = floatingActionsView();
    root->bringSubviewToFront(*overlay);
    root->bringSubviewToFront(*button);
    UIView::animate(Durations::defaultDuration, [&] { overlay->setAlpha(1); });
    NSLayoutConstraint::deactivate(floatingViewsHiddenConstraints_);
    NSLayoutConstraint::activate(floatingViewsShowingConstraints_);
    UIView::animate(
        Durations::maxDuration, 0, Sizes::floatingDamping, Sizes::floatingSpringVelocity, {}, [&] {
          button->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 4 * 3));
          for (const auto& row : floatingActionItemsView_) row->setAlpha(1);
          root->layoutIfNeeded();
        });
  }

  // Closes the menu and puts its overlay behind the screen's other views.
  void hideFloatingActionMenu() {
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

  // The menu's overlay and rows, for inspection.
  const std::shared_ptr<FloatingActionsView>& floatingActionsView() {
    if (!floatingActionsView_) {
      floatingActionsView_ = makeView<FloatingActionsView>(
          std::static_pointer_cast<FloatingActionsViewModel>(viewModel));
    }
    return floatingActionsView_;
  }
  const std::vector<std::shared_ptr<UIStackView>>& floatingActionItemsView() const {
    return floatingActionItemsView_;
  }

  void viewWillAppear(bool animated) override {
    ViewController::viewWillAppear(animated);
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

  void viewDidAppear(bool animated) override {
    ViewController::viewDidAppear(animated);
    if (auto* navigation = navigationController()) {
      if (const auto& pop = navigation->interactivePopGestureRecognizer()) {
        pop->addTarget(sharedSelf(), &BindableViewController::handleSwipedBack);
      }
    }
    viewModel->viewAppeared();
    auto button = commandActionButton();
    auto bar = commandBarView();
    UIView::animate(Durations::defaultDuration, [&] {
      if (button) button->setAlpha(1);
      if (bar) bar->setAlpha(1);
    });
  }

  void viewWillDisappear(bool animated) override {
    ViewController::viewWillDisappear(animated);
    if (auto button = commandActionButton()) button->removeFromSuperview();
    if (auto bar = commandBarView()) bar->removeFromSuperview();
    floatingActionsView()->removeFromSuperview();
  }

  void viewWillTransition(
      CGSize size,
      const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) override {
    ViewController::viewWillTransition(size, coordinator);
    invalidateTitleBarView();
  }

 private:
  std::shared_ptr<BindableViewController> sharedSelf() {
    return std::static_pointer_cast<BindableViewController>(shared_from_this());
  }

  void invalidateTitleBarView() {
    if (auto title = titleBarView()) title->invalidateIntrinsicContentSize();
  }

  void addSubViewsIfNeeded() {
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
    const auto& items = viewModel->floatingActionItems.get();
    if (!items.empty()) addFloatingActionsButton(items);
    closeFloatingActionMenu();
  }

  // A screen appears with its menu closed: a row that opened another screen
  // (create task, add document) left it open, and the rows were rebuilt
  // closed under a still dimmed overlay and a turned plus button.
  void closeFloatingActionMenu() {
    floatingActionsView()->setAlpha(0);
    if (auto button = commandActionButton()) button->setTransform(CGAffineTransform::identity());
    if (viewModel->displayFloatingState.get()) viewModel->hideFloatingActionView();
  }

  void bindFloatingActionItems() {
    viewModel->floatingActionItems.publisher()
        .removeDuplicates()
        .receive(AnyScheduler::main())
        .sink([weak = std::weak_ptr<BindableViewController>(sharedSelf())](
                  const std::vector<FloatingActionType>& items) {
          // A view not loaded yet gets its rows when it appears: the items
          // never load a view (a page's) before it is shown.
          auto self = weak.lock();
          if (self && !items.empty() && self->isViewLoaded()) self->addFloatingActionsButton(items);
        })
        .store(notifierSubscriptions);
  }

  void bindFloatingDisplayState() {
    viewModel->displayFloatingState.publisher()
        .dropFirst()
        .receive(AnyScheduler::main())
        .sink([weak = std::weak_ptr<BindableViewController>(sharedSelf())](bool display) {
          auto self = weak.lock();
          if (!self) return;
          if (display) {
            self->showFloatingActionMenu();
          } else {
            self->hideFloatingActionMenu();
          }
        })
        .store(notifierSubscriptions);
  }

  // Rebuilds the menu's rows, closed, on an overlay above the whole screen.
  void addFloatingActionsButton(const std::vector<FloatingActionType>& items) {
    auto root = view();
    auto overlay = floatingActionsView();
    overlay->removeFromSuperview();
    addConstrainedSubviews(*root, {overlay});
    NSLayoutConstraint::activate(fill(*overlay, *root, ViewPinning::allEdges()));

    for (const auto& row : floatingActionItemsView_) row->removeFromSuperview();
    floatingActionItemsView_.clear();
    floatingViewsHiddenConstraints_.clear();
    floatingViewsShowingConstraints_.clear();

    std::weak_ptr<BindableViewController> weak = sharedSelf();
    for (const auto& item : items) {
      auto action = UIAction::make([weak, item](UIAction&) {
        auto self = weak.lock();
        if (self && item.isEnabled()) self->viewModel->floatingActionButtonTapped(item);
      });
      floatingActionItemsView_.push_back(
          floatingActionView(item.text(), item.icon(), item.isEnabled(), action));
    }
    addConstrainedSubviews(*overlay,
                           {floatingActionItemsView_.begin(), floatingActionItemsView_.end()});

    CGFloat offset = 0;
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
  void handleSwipedBack() {
    auto* navigation = navigationController();
    if (!navigation || navigation->viewControllers().empty()) return;
    auto* top = navigation->topViewController();
    if (!top) return;
    auto coordinator = top->transitionCoordinator();
    if (!coordinator || coordinator.get() == watchedSwipe_.lock().get()) return;
    watchedSwipe_ = coordinator;

    auto revealed = navigation->viewControllers().back();
    auto container =
        std::static_pointer_cast<UINavigationController>(navigation->shared_from_this());
    coordinator->notifyWhenInteractionChanges(
        [weak = std::weak_ptr<BindableViewController>(sharedSelf()), revealed,
         container](const UIViewControllerTransitionCoordinatorContext& context) {
          auto self = weak.lock();
          if (!self || context.isCancelled() || revealed.get() != self.get()) return;
          container->interactivePopGestureRecognizer()->removeTarget(
              self.get(), &BindableViewController::handleSwipedBack);
          self->viewModel->childViewModelDidDismiss(DismissMode::swipedBack);
        });
  }

  // The transition whose end this screen already waits for.
  std::weak_ptr<UIViewControllerTransitionCoordinator> watchedSwipe_;

  std::shared_ptr<FloatingActionsView> floatingActionsView_;
  std::vector<std::shared_ptr<UIStackView>> floatingActionItemsView_;
  // One bottom constraint per row, last row first, for the closed and the
  // open menu; the closed ones are active once the rows exist.
  Constraints floatingViewsHiddenConstraints_;
  Constraints floatingViewsShowingConstraints_;
};

// Makes a screen controller and runs its didInit().
template <class Screen, class... Args>
std::shared_ptr<Screen> makeViewController(Args&&... args) {
  auto screen = std::make_shared<Screen>(std::forward<Args>(args)...);
  screen->didInit();
  return screen;
}
