/*
 * Tracks a touch in window coordinates and passes unhandled touch events along the responder
 * chain. Each default handler hands the same touches and event to next(), so they climb until an
 * override keeps them or next() is null. A touch refers to its view and recognisers weakly, but to
 * its window by a raw pointer.
 */
#include "Platform/UI/UIResponder.h"

#include "Platform/UI/UIGestureRecognizer.h"
#include "Platform/UI/UIView.h"
#include "Platform/UI/UIWindow.h"

UITouch::UITouch(UIWindow* window, CGPoint locationInWindow)
    : window_(window),
      beganLocation_(locationInWindow),
      location_(locationInWindow),
      previousLocation_(locationInWindow) {}

UIView* UITouch::view() const {
  const auto object = view_.lock();
  // The locked pointer is released on return, so the caller gets a raw pointer that does not keep
  // the view alive; it is null once the view is gone.
  return static_cast<UIView*>(object.get());
}

void UITouch::setView(UIView* view) {
  if (view) {
    view_ = view->weak_from_this();
  } else {
    view_.reset();
  }
}

CGPoint UITouch::location(const UIView* view) const {
  if (!view || !window_) return location_;
  return view->convertFrom(location_, window_);
}

CGPoint UITouch::previousLocation(const UIView* view) const {
  if (!view || !window_) return previousLocation_;
  return view->convertFrom(previousLocation_, window_);
}

std::vector<std::shared_ptr<UIGestureRecognizer>> UITouch::gestureRecognizers() const {
  std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers;
  for (const auto& weak : recognizers_) {
    if (auto recognizer = weak.lock()) recognizers.push_back(std::move(recognizer));
  }
  return recognizers;
}

void UITouch::moveTo(CGPoint locationInWindow) {
  // The old location must be saved before it is overwritten.
  previousLocation_ = location_;
  location_ = locationInWindow;
}

void UIResponder::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  if (UIResponder* n = next()) n->touchesBegan(touches, event);
}

void UIResponder::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  if (UIResponder* n = next()) n->touchesMoved(touches, event);
}

void UIResponder::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  if (UIResponder* n = next()) n->touchesEnded(touches, event);
}

void UIResponder::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
  if (UIResponder* n = next()) n->touchesCancelled(touches, event);
}
