#pragma once

#include <memory>

#include "Platform/UI/UIView.h"

// The root of a view tree on screen. Views in a window are laid out on the
// main queue after they ask for it, get safe-area insets from the window, and
// receive touches through `sendEvent`.
class UIWindow : public UIView {
  UI_TYPE_NAME(UIWindow)

 public:
  // A window filling the main screen.
  UIWindow();
  explicit UIWindow(const CGRect& frame);

  // The edges of the window that content should keep clear of (status bar,
  // home indicator). The device sets them; here whoever makes the window.
  void setSafeAreaInsets(const UIEdgeInsets& insets);
  const UIEdgeInsets& windowSafeAreaInsets() const { return safeAreaInsets_; }

  void makeKeyAndVisible();
  bool isKeyWindow() const;
  // The window made key last, while it exists.
  static UIWindow* keyWindow();

  // Delivers the touches of an event: a touch that begins goes to the view
  // that hit testing finds under it, and stays with that view until it ends.
  virtual void sendEvent(const UIEvent& event);

  UIResponder* firstResponder() const {
    return static_cast<UIResponder*>(firstResponder_.lock().get());
  }

  ~UIWindow() override;

 private:
  friend class UIView;
  UIEdgeInsets safeAreaInsets_;
  std::weak_ptr<NSObject> firstResponder_;
};
