#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "VellomarMobile/Controls/UIKit/ViewController.h"

class FloatingActionsView;
struct FloatingActionType;
class NSLayoutConstraint;
class PresentingViewModel;
class UIStackView;
class UIViewControllerTransitionCoordinator;

// The base of every screen: one controller bound to one view model. It puts
// the screen's title bar in the navigation bar, its command bar and plus
// button at the bottom (added on every appearance, faded in once the screen
// shows), runs the floating action menu from the view model's
// floatingActionItems and displayFloatingState, and tells the view model of
// the screen that a completed swipe back uncovers that its child was closed.
//
// What does not depend on the view model's own type lives here, once for
// every screen; BindableViewController adds the typed view model.
class BindableViewControllerBase : public ViewController {
 public:
  explicit BindableViewControllerBase(std::shared_ptr<PresentingViewModel> presentingViewModel);
  ~BindableViewControllerBase() override;

  // The view model that hears about this screen's dismissal.
  virtual std::shared_ptr<PresentingViewModel> dismissable() const;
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
  virtual void didInit();

  // Opens the floating action menu above everything but the plus button.
  void showFloatingActionMenu();
  // Closes the menu and puts its overlay behind the screen's other views.
  void hideFloatingActionMenu();

  // The menu's overlay and rows, for inspection.
  const std::shared_ptr<FloatingActionsView>& floatingActionsView();
  const std::vector<std::shared_ptr<UIStackView>>& floatingActionItemsView() const {
    return floatingActionItemsView_;
  }

  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewWillTransition(
      CGSize size,
      const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) override;

 private:
  std::shared_ptr<BindableViewControllerBase> sharedSelf();

  void invalidateTitleBarView();
  void addSubViewsIfNeeded();
  void closeFloatingActionMenu();
  void bindFloatingActionItems();
  void bindFloatingDisplayState();
  void addFloatingActionsButton(const std::vector<FloatingActionType>& items);
  void handleSwipedBack();

  std::shared_ptr<PresentingViewModel> presentingViewModel_;
  // The transition whose end this screen already waits for.
  std::weak_ptr<UIViewControllerTransitionCoordinator> watchedSwipe_;

  std::shared_ptr<FloatingActionsView> floatingActionsView_;
  std::vector<std::shared_ptr<UIStackView>> floatingActionItemsView_;
  // One bottom constraint per row, last row first, for the closed and the
  // open menu; the closed ones are active once the rows exist.
  std::vector<std::shared_ptr<NSLayoutConstraint>> floatingViewsHiddenConstraints_;
  std::vector<std::shared_ptr<NSLayoutConstraint>> floatingViewsShowingConstraints_;
};

// A screen over its own kind of view model. Screens are made with
// makeViewController<Screen>(...), which runs didInit() once the new
// controller is shared, so that overrides run and subscriptions can hold the
// controller weakly. Base is BindableViewControllerBase or a class derived
// from it that takes the view model first in its constructor.
template <std::derived_from<PresentingViewModel> ViewModel,
          std::derived_from<BindableViewControllerBase> Base = BindableViewControllerBase>
class BindableViewController : public Base {
 public:
  explicit BindableViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(viewModel), viewModel(std::move(viewModel)) {}

  std::shared_ptr<ViewModel> viewModel;
};

// Makes a screen controller and runs its didInit().
template <class Screen, class... Args>
std::shared_ptr<Screen> makeViewController(Args&&... args) {
  auto screen = std::make_shared<Screen>(std::forward<Args>(args)...);
  screen->didInit();
  return screen;
}
