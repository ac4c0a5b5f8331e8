#pragma once

#include <memory>
#include <optional>

#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Published.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIViewController.h"
#include "VellomarMobile/Application/Shell/RootState.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Models/Shared/ActionSheetOption.h"
#include "VellomarMobile/Models/Shared/AlertMessage.h"
#include "VellomarMobile/Models/Shared/SelectorMessage.h"
#include "VellomarMobile/Models/Shared/ToastMessage.h"

class AnyView;
class RootViewModel;

// Follows which screen and which overlays the root view controller shows.
class RootViewControllerDelegate {
 public:
  virtual ~RootViewControllerDelegate() = default;
  virtual void didSetView(const RootState& state) = 0;
  virtual void didShowAlert(const AlertMessage& alert) = 0;
  virtual void didHideAlert() = 0;
  virtual void didShowToast(const ToastMessage& toast) = 0;
  virtual void didHideToast() = 0;
  virtual void didShowSelector(const SelectorMessage& selector) = 0;
  virtual void didHideSelector() = 0;
  virtual void didShowActionSheet(const ActionSheetOption& option) = 0;
  virtual void didHideActionSheet() = 0;
};

// The window's root: shows the screen of the current root state as its one
// child screen, filling its view, and hosts the app-wide overlays (alert,
// toast, selector sheet, action sheet) in front of it. The overlays' messages
// come from their presenters; a tap or a choice goes back to them. Every
// overlay is added as the last subview, and a new screen is sent to the
// back, so overlays are always in front and the one shown last is on top.
//
// Everything runs on the main queue: published values arrive on a later
// turn of it, with repeats dropped.
class RootViewController : public UIViewController {
  UI_TYPE_NAME(RootViewController)

 public:
  using RootDependencies =
      Dependencies<HasActionSheetController, HasAlertController, HasDateController,
                   HasSelectorController, HasToastController>;

  RootViewController(std::shared_ptr<RootViewModel> viewModel, RootDependencies dependencies);
  ~RootViewController() override;

  const std::shared_ptr<RootViewModel>& viewModel() const { return viewModel_; }

  // The screen of the current state; null in `none`.
  const std::shared_ptr<UIViewController>& childViewController() const {
    return childViewController_;
  }
  // The hosting controllers of the overlays shown now.
  const std::shared_ptr<UIViewController>& alertViewController() const {
    return alertViewController_;
  }
  const std::shared_ptr<UIViewController>& toastViewController() const {
    return toastViewController_;
  }
  const std::shared_ptr<UIViewController>& selectorView() const { return selectorView_; }
  const std::shared_ptr<UIViewController>& actionSheetView() const { return actionSheetView_; }

  std::shared_ptr<RootViewControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<RootViewControllerDelegate>& delegate) {
    delegate_ = delegate;
  }

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  UIViewController* childForStatusBarStyle() const override;

  // What the controller follows of its model and the overlay controllers.
  CancellableSet notifierSubscriptions;

 protected:
  // The screen for a state other than `none`, made from the view model the
  // state carries.
  virtual std::shared_ptr<UIViewController> makeScreen(const RootState& state);

 private:
  std::shared_ptr<ToastController> toastController() const;
  std::shared_ptr<AlertController> alertController() const;
  std::shared_ptr<SelectorController> selectorController() const;
  std::shared_ptr<ActionSheetController> actionSheetController() const;

  std::weak_ptr<RootViewController> weakSelf();
  // Hands every new value to the handler, on the main queue.
  template <class Value>
  void observe(Published<Value>& value, void (RootViewController::*handler)(const Value&));
  void setView(const RootState& state);
  void showAlert(const std::optional<AlertMessage>& alert);
  void showToast(const std::optional<ToastMessage>& toast);
  void showSelector(const std::optional<SelectorMessage>& selector);
  void showActionSheet(const std::optional<ActionSheetOption>& option);
  // Hosts an overlay covering the whole view, in front of everything.
  std::shared_ptr<UIViewController> hostFullScreen(const AnyView& overlay);
  void removeOverlay(std::shared_ptr<UIViewController>& overlay);

  RootDependencies dependencies_;
  std::shared_ptr<RootViewModel> viewModel_;
  std::shared_ptr<UIViewController> alertViewController_;
  std::shared_ptr<UIViewController> toastViewController_;
  std::shared_ptr<UIViewController> childViewController_;
  std::shared_ptr<UIViewController> selectorView_;
  std::shared_ptr<UIViewController> actionSheetView_;
  std::weak_ptr<RootViewControllerDelegate> delegate_;
};
