#pragma once

#include <memory>

#include "Platform/UI/UIView.h"

class UIViewController;
class UIWindowScene;
enum class UIStatusBarStyle;

// The root of a view tree on screen. Views in a window are laid out on the
// main queue after they ask for it, get safe-area insets from the window, and
// receive touches through `sendEvent`. A window shows the view of its root
// view controller and keeps the status-bar style that its controllers ask for.
class UIWindow : public UIView {
  UI_TYPE_NAME(UIWindow)

 public:
  // A window filling the main screen, with the screen's safe-area insets.
  UIWindow();
  explicit UIWindow(const CGRect& frame);
  // A window for the scene, filling its screen as UIWindow() does.
  explicit UIWindow(const std::shared_ptr<UIWindowScene>& windowScene);
  explicit UIWindow(UIWindowScene& windowScene);

  // The scene the window was made for, while it exists.
  std::shared_ptr<UIWindowScene> windowScene() const;

  // The edges of the window that content should keep clear of (status bar,
  // home indicator). The device sets them; here whoever makes the window.
  void setSafeAreaInsets(const UIEdgeInsets& insets);
  const UIEdgeInsets& windowSafeAreaInsets() const { return safeAreaInsets_; }

  // Makes the window the key window (the one the application sends actions
  // and keyboard input to) and shows it.
  void makeKeyAndVisible();
  bool isKeyWindow() const;
  // The window made key last, while it exists.
  static UIWindow* keyWindow();

  // The controller whose view fills the window. Setting it puts its view in
  // the window in place of the former one's (which gets its disappearance
  // callbacks, as the new one gets its appearance callbacks).
  const std::shared_ptr<UIViewController>& rootViewController() const {
    return rootViewController_;
  }
  void setRootViewController(std::shared_ptr<UIViewController> controller);

  // The status-bar style the window's controllers ask for, as read at the
  // last setNeedsStatusBarAppearanceUpdate (or change of root, presentation
  // or navigation): the topmost full-screen presented controller, or the
  // root, handing down through childForStatusBarStyle.
  UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
  void updateStatusBarAppearance();

  // Delivers the touches of an event: a touch that begins goes to the view
  // that hit testing finds under it, and stays with that view until it ends.
  // The gesture recognisers of that view and the views above it see each
  // touch first; one that recognises can take the touch from the view.
  virtual void sendEvent(const UIEvent& event);

  UIResponder* firstResponder() const {
    return static_cast<UIResponder*>(firstResponder_.lock().get());
  }

  // A size change of the window tells the root view controller first
  // (viewWillTransition).
  void setFrame(const CGRect& frame) override;

  ~UIWindow() override;

 private:
  friend class UIView;
  friend class UIGestureRecognizer;
  friend class UIWindowScene;

  // Whether a window is delivering touches now (recognisers reset after it).
  static bool isDispatchingEvent();
  // The recogniser recognised: its touches leave their views.
  static void cancelTouchesInViews(UIGestureRecognizer& recognizer);
  // Gives views the touch phases that recognisers no longer hold back.
  static void releaseHeldTouches();
  static void deliverToView(const std::shared_ptr<UITouch>& touch, UITouch::Phase phase,
                            const UIEvent& event);
  static bool holdsPhase(const UITouch& touch, UITouch::Phase phase);

  UIEdgeInsets safeAreaInsets_;
  // Cleared by the scene when it goes first.
  UIWindowScene* windowScene_ = nullptr;
  std::weak_ptr<NSObject> firstResponder_;
  std::shared_ptr<UIViewController> rootViewController_;
  UIStatusBarStyle statusBarStyle_;
};
