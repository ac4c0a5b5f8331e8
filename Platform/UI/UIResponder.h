#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Dispatch/NSObject.h"
#include "Platform/UI/CGGeometry.h"

// Gives a class its type name: the unqualified class name from which
// constraint identifiers and cell reuse identifiers are made. Every view class
// (and every class that reports a type name) puts it in its body:
//
//   class AvatarView : public UIView {
//     UI_TYPE_NAME(AvatarView)
//    public:
//     ...
#define UI_TYPE_NAME(Name)                             \
 public:                                               \
  static constexpr std::string_view kTypeName = #Name; \
  std::string_view typeName() const override {         \
    return kTypeName;                                  \
  }

class UIGestureRecognizer;
class UIView;
class UIWindow;

// One finger on the screen. Locations are in the window's coordinates.
class UITouch {
 public:
  enum class Phase { began, moved, stationary, ended, cancelled };

  Phase phase = Phase::began;
  int tapCount = 1;
  double timestamp = 0;

  // The view the touch began in (hit testing chose it), while it exists.
  UIView* view() const;
  UIWindow* window() const { return window_; }
  // The location in `view`'s coordinates, or the window's for null.
  CGPoint location(const UIView* view) const;
  CGPoint previousLocation(const UIView* view) const;

  // Moves the touch to a new window location, remembering the previous one.
  void moveTo(CGPoint locationInWindow);

  UITouch(UIWindow* window, CGPoint locationInWindow);
  void setView(UIView* view);

  // The gesture recognisers that watch the touch (chosen when it began, from
  // its view and the views above it), while they exist.
  std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers() const;

 private:
  friend class UIWindow;
  friend class UIGestureRecognizer;
  friend class UIScrollView;
  UIWindow* window_;
  std::weak_ptr<NSObject> view_;
  CGPoint beganLocation_;
  CGPoint location_;
  CGPoint previousLocation_;
  std::vector<std::weak_ptr<UIGestureRecognizer>> recognizers_;
  // A recogniser took the touch over: its view got touchesCancelled and
  // sees no more of it.
  bool cancelledInView_ = false;
  // Whether the scroll views around its view have had their say on it.
  bool scrollDecided_ = false;
  // Phases kept from the view while a recogniser that delays them decides.
  std::vector<Phase> heldPhases_;
};

using UITouchSet = std::vector<std::shared_ptr<UITouch>>;

class UIEvent {
 public:
  enum class Type { touches };

  explicit UIEvent(UITouchSet touches, double timestamp = 0)
      : touches_(std::move(touches)), timestamp_(timestamp) {}
  Type type() const { return Type::touches; }
  const UITouchSet& allTouches() const { return touches_; }
  double timestamp() const { return timestamp_; }

 private:
  UITouchSet touches_;
  double timestamp_;
};

// An object that takes part in event handling. Touches not handled by a
// responder go to its next responder (for a view: its view controller when it
// is one's root view, else its superview).
class UIResponder : public NSObject {
 public:
  static constexpr std::string_view kTypeName = "UIResponder";
  // The unqualified class name; see UI_TYPE_NAME.
  virtual std::string_view typeName() const { return kTypeName; }

  virtual UIResponder* next() const { return nullptr; }

  virtual bool canBecomeFirstResponder() const { return false; }
  virtual bool canResignFirstResponder() const { return true; }
  virtual bool becomeFirstResponder() { return false; }
  virtual bool resignFirstResponder() { return true; }
  virtual bool isFirstResponder() const { return false; }

  virtual void touchesBegan(const UITouchSet& touches, const UIEvent& event);
  virtual void touchesMoved(const UITouchSet& touches, const UIEvent& event);
  virtual void touchesEnded(const UITouchSet& touches, const UIEvent& event);
  virtual void touchesCancelled(const UITouchSet& touches, const UIEvent& event);
};
