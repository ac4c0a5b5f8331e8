#pragma once

#include <memory>
#include <optional>

#include "Platform/Foundation/URL.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/UI/UIDocumentPickerDelegate.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UINavigationItem.h"
#include "Platform/UI/UIViewController.h"

class PresentingViewModel;
class UINavigationBarAppearance;
enum class AddDocumentDisplayState : int;
template <class Value>
class Published;

// The base of every screen controller: the same status bar, navigation bar,
// background and swipe-back treatment for all screens. Subclasses change the
// look by overriding the computed members.
class ViewController : public UIViewController, public UIDocumentPickerDelegate {
  UI_TYPE_NAME(ViewController)

 public:
  ViewController() = default;

  virtual UIStatusBarStyle statusBarStyle() const { return UIStatusBarStyle::darkContent; }
  virtual std::shared_ptr<UINavigationBarAppearance> navigationBarAppearance() const;
  virtual UIColor defaultNavigationBarColor() const;
  // The colour of the band behind the status and navigation bars; none for
  // the default. Read once, when the view loads.
  virtual std::optional<UIColor> navigationBarColor() const { return std::nullopt; }
  virtual UINavigationItem::LargeTitleDisplayMode largeTitleDisplayMode() const {
    return UINavigationItem::LargeTitleDisplayMode::never;
  }
  virtual UIColor viewBackgroundColor() const;
  virtual bool allowSwipeBack() const { return true; }

  // Subscriptions that live as long as the controller.
  CancellableSet notifierSubscriptions;

  virtual void updateNavigationBar();
  virtual void updateNavigationItem();
  // Closes a child screen that is still pushed above this one; never this
  // screen itself nor the container that holds it.
  virtual void hideChildViewController();
  // Presents the platform's file picker for one file of any kind, as a
  // form sheet, with this controller as its delegate: a picked file goes
  // to showAddDocumentViewController, a cancelled picker only closes.
  virtual void showFilePicker();
  // Follows a view model's add-document requests (from the next one on):
  // each request, a repeated one too, presents the file picker; none closes
  // the child screen.
  void followAddDocumentRequests(
      const Published<std::optional<AddDocumentDisplayState>>& displayState);
  // Opens the add-document form for a picked file; nothing here.
  virtual void showAddDocumentViewController(const URL& /*fileURL*/) {}
  void documentPickerDidPickDocumentsAt(UIDocumentPickerViewController& picker,
                                        const std::vector<URL>& urls) override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  UIStatusBarStyle preferredStatusBarStyle() const override { return statusBarStyle(); }
};

// The app's navigation container: the top screen picks the status-bar
// style, and a popped screen is asked to report its dismissal.
class NavigationController : public UINavigationController {
  UI_TYPE_NAME(NavigationController)

 public:
  explicit NavigationController(std::shared_ptr<UIViewController> rootViewController)
      : UINavigationController(std::move(rootViewController)) {}

  UIViewController* childForStatusBarStyle() const override { return topViewController(); }
  std::shared_ptr<UIViewController> popViewController(bool animated) override;
};

// The nearest view controller above the responder in the responder chain.
UIViewController* parentViewController(const UIResponder& responder);

// Raised by toDismissable() for a controller that names no view model.
enum class DismissableError { NoDismissableBinding };

// The view model that is to hear about the controller's dismissal. No
// controller names one, so this always throws DismissableError.
std::shared_ptr<PresentingViewModel> toDismissable(UIViewController& controller);

// Tells the controller's dismissable view model (if any) that it was closed.
void dismissViewModel(UIViewController& controller);
