#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIDevice.h"
#include "Platform/UI/UIView.h"

class UINavigationController;
class UINavigationItem;
class UIPresentationController;
class UITabBarItem;
class UIViewControllerTransitionCoordinator;
class UIViewControllerTransitioningDelegate;
class UIWindow;

// The look of the status bar's content. `defaultStyle` is the platform's
// `.default` (dark content on a light screen).
enum class UIStatusBarStyle { defaultStyle, lightContent, darkContent };

// How a presented controller covers its presenter.
enum class UIModalPresentationStyle {
  fullScreen,          // covers the screen; the presenter's view leaves the window
  pageSheet,           // a card over the screen, the presenter dimmed behind it
  formSheet,           // the same on a phone
  currentContext,      // covers the presentation context; its view leaves
  custom,              // the transitioning delegate's presentation controller decides
  overFullScreen,      // covers the screen; the presenter stays visible beneath
  overCurrentContext,  // covers the context; the presenter stays visible beneath
  popover,             // shown as a sheet on a phone
  none,
  automatic,  // a page sheet
};

// The animation of a presentation without a transitioning delegate's animator.
enum class UIModalTransitionStyle { coverVertical, flipHorizontal, crossDissolve, partialCurl };

// Manages a screen: its root view, loaded on first use, the callbacks of its
// appearance, its place among other controllers (children of a container,
// presented ones) and what it asks of the bars and the status bar.
//
// Controllers are held by std::shared_ptr: a parent owns its children, a
// presenting controller the controller it presents, a window its root.
// Appearance callbacks come in pairs (will and did appear, will and did
// disappear) as the controller's view enters or leaves a window: from
// the container or presentation that moves it, or, for a controller whose
// view is added by hand (a child put in its parent's view), from the window
// itself. A container forwards them to those children whose views are in its
// own view (shouldAutomaticallyForwardAppearanceMethods).
class UIViewController : public UIResponder {
  UI_TYPE_NAME(UIViewController)

 public:
  UIViewController();
  ~UIViewController() override;
  UIViewController(const UIViewController&) = delete;
  UIViewController& operator=(const UIViewController&) = delete;

  // MARK: View

  // The root view, loaded (loadView, then viewDidLoad) on first use.
  const std::shared_ptr<UIView>& view();
  const std::shared_ptr<UIView>& viewIfLoaded() const { return view_; }
  bool isViewLoaded() const { return view_ != nullptr; }
  void loadViewIfNeeded();
  // Sets the root view (none unloads it: the next `view()` loads again).
  void setView(std::shared_ptr<UIView> view);
  // Makes the root view; the base makes a plain view of the screen's size
  // that follows its superview's size.
  virtual void loadView();
  virtual void viewDidLoad();

  virtual void viewWillAppear(bool animated);
  virtual void viewDidAppear(bool animated);
  virtual void viewWillDisappear(bool animated);
  virtual void viewDidDisappear(bool animated);
  // Around the layout of the root view's subviews.
  virtual void viewWillLayoutSubviews();
  virtual void viewDidLayoutSubviews();
  // The size of the controller's view is about to change (the window turns
  // or resizes); the base passes it on to the children and the presented
  // controller. `coordinator` is none for a change without animation.
  virtual void viewWillTransition(
      CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator);

  // True while the controller is being presented (until its viewDidAppear)
  // or dismissed (until its viewDidDisappear).
  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }

  // Where the controller stands in its appearance callbacks.
  enum class Appearance { disappeared, appearing, appeared, disappearing };
  Appearance appearance() const { return appearance_; }

  // Starts and ends the appearance callbacks by hand, for containers that
  // show their children themselves. Calls that would repeat the current
  // state are ignored.
  void beginAppearanceTransition(bool isAppearing, bool animated);
  void endAppearanceTransition();
  // Whether this container's appearance callbacks go on to its children
  // whose views are in its view (default true).
  virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }

  // MARK: Title and bars

  const std::optional<std::string>& title() const { return title_; }
  // Also the navigation item's title.
  virtual void setTitle(std::optional<std::string> title);
  // What a navigation bar shows for this controller (made on first use).
  const std::shared_ptr<UINavigationItem>& navigationItem();
  // What a tab bar shows for this controller (made on first use, with the title).
  const std::shared_ptr<UITabBarItem>& tabBarItem();
  void setTabBarItem(std::shared_ptr<UITabBarItem> item);
  // Whether a bottom bar (a tab bar) hides while this controller is pushed on
  // a navigation stack. The platform's controllers only keep the flag; the
  // container that shows the bar reads it.
  bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
  void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }

  // Extra safe-area insets of the controller's view (on top of the bars of
  // its containers).
  const UIEdgeInsets& additionalSafeAreaInsets() const { return additionalSafeAreaInsets_; }
  void setAdditionalSafeAreaInsets(const UIEdgeInsets& insets);

  // MARK: Status bar

  virtual UIStatusBarStyle preferredStatusBarStyle() const;
  // The child whose style the status bar takes instead of this controller's
  // (none by default).
  virtual UIViewController* childForStatusBarStyle() const;
  // Asks the window to read the status-bar style again.
  void setNeedsStatusBarAppearanceUpdate();
  // Whether this controller, when presented, decides the status bar: true
  // for the full-screen styles, else `modalPresentationCapturesStatusBarAppearance`.
  bool capturesStatusBarAppearance() const;
  bool modalPresentationCapturesStatusBarAppearance() const { return capturesStatusBar_; }
  void setModalPresentationCapturesStatusBarAppearance(bool captures) {
    capturesStatusBar_ = captures;
  }

  // MARK: Rotation

  // Whether the controller's interface turns with the device (default true),
  // and to which orientations (default all but upside down). The headless
  // screen never turns: these are answers for whoever asks.
  virtual bool shouldAutorotate() const;
  virtual UIInterfaceOrientationMask supportedInterfaceOrientations() const;

  // MARK: Containment

  const std::vector<std::shared_ptr<UIViewController>>& children() const { return children_; }
  UIViewController* parent() const { return parent_; }
  // Adds a child (removing it from a former parent); calls willMove(this).
  // The caller adds the child's view and then calls didMove(this).
  void addChild(std::shared_ptr<UIViewController> child);
  // Leaves the parent; the caller calls willMove(nullptr) and removes the
  // view first. Calls didMove(nullptr).
  void removeFromParent();
  virtual void willMove(UIViewController* parent);
  virtual void didMove(UIViewController* parent);

  // The nearest navigation controller among the controller and its parents.
  UINavigationController* navigationController() const;

  // MARK: Presentation

  // Presents a controller modally: its view covers the screen or the
  // presentation context as its modalPresentationStyle says, animated by its
  // transitioning delegate's animator, the system's slide from the bottom or
  // not at all. `completion` runs after the presented controller's
  // viewDidAppear. A controller that already presents one, or whose view is
  // in no window, presents nothing (reported through UIKitDiagnostics).
  void present(std::shared_ptr<UIViewController> controller, bool animated,
               std::function<void()> completion = nullptr);
  // Dismisses the controller this one (or a parent) presents, or else the
  // one that presents this one, with every controller presented above it.
  // `completion` runs after the dismissed controller's viewDidDisappear.
  void dismiss(bool animated, std::function<void()> completion = nullptr);
  // The controller presented by this one or by the parent that presented for it.
  UIViewController* presentedViewController() const;
  // The controller that presents this one (or a parent of it).
  UIViewController* presentingViewController() const;
  UIPresentationController* presentationController() const { return presentationController_.get(); }

  UIModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
  void setModalPresentationStyle(UIModalPresentationStyle style) {
    modalPresentationStyle_ = style;
  }
  UIModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
  void setModalTransitionStyle(UIModalTransitionStyle style) { modalTransitionStyle_ = style; }
  // Held weakly.
  const std::weak_ptr<UIViewControllerTransitioningDelegate>& transitioningDelegate() const {
    return transitioningDelegate_;
  }
  void setTransitioningDelegate(std::weak_ptr<UIViewControllerTransitioningDelegate> delegate) {
    transitioningDelegate_ = std::move(delegate);
  }
  // Whether presentations over the current context from this controller or
  // its children cover this controller's view.
  bool definesPresentationContext() const { return definesPresentationContext_; }
  void setDefinesPresentationContext(bool defines) { definesPresentationContext_ = defines; }

  // The coordinator of the transition that moves this controller (or its
  // parent, or its presenter) now; none outside an animated transition.
  std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator() const;

  // MARK: Responder chain

  // The superview of the controller's view, the presenting controller for a
  // presented one, else the parent.
  UIResponder* next() const override;

  // Hooks of the view layer: the root view is entering or leaving a window,
  // or being laid out.
  void rootViewWillMoveToWindow(UIWindow* window);
  void rootViewDidMoveToWindow();

 protected:
  // Set while a container or presentation moves the controller.
  void setTransitionCoordinator(std::shared_ptr<UIViewControllerTransitionCoordinator> c) {
    transitionCoordinator_ = std::move(c);
  }

 private:
  friend class UINavigationController;
  friend class PresentationTransition;

  void forwardAppearance(bool begin, bool isAppearing, bool animated);
  void applySafeAreaInsets();
  // The safe-area insets a container adds for its bars.
  void setContainerSafeAreaInsets(const UIEdgeInsets& insets);
  UIViewController* presentationContext(UIModalPresentationStyle style);

  std::shared_ptr<UIView> view_;
  std::optional<std::string> title_;
  std::shared_ptr<UINavigationItem> navigationItem_;
  std::shared_ptr<UITabBarItem> tabBarItem_;
  bool hidesBottomBarWhenPushed_ = false;
  UIEdgeInsets additionalSafeAreaInsets_;
  UIEdgeInsets containerSafeAreaInsets_;
  bool capturesStatusBar_ = false;

  std::vector<std::shared_ptr<UIViewController>> children_;
  UIViewController* parent_ = nullptr;

  Appearance appearance_ = Appearance::disappeared;
  bool appearanceAnimated_ = false;
  // The window started the callbacks (the view was added by hand).
  bool appearanceFromWindow_ = false;
  bool beingPresented_ = false;
  bool beingDismissed_ = false;

  std::shared_ptr<UIViewController> presented_;
  UIViewController* presenting_ = nullptr;
  std::shared_ptr<UIPresentationController> presentationController_;
  // A presentation or dismissal is running; requests made meanwhile wait.
  bool presentationRunning_ = false;
  std::vector<std::function<void()>> afterPresentation_;
  UIModalPresentationStyle modalPresentationStyle_ = UIModalPresentationStyle::automatic;
  UIModalTransitionStyle modalTransitionStyle_ = UIModalTransitionStyle::coverVertical;
  std::weak_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate_;
  bool definesPresentationContext_ = false;
  std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator_;
};
