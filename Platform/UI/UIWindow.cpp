#include "Platform/UI/UIWindow.h"

#include "Platform/UI/Layout/LayoutEngine.h"
#include "Platform/UI/UIScreen.h"

namespace {

std::weak_ptr<NSObject>& keyWindowSlot() {
  static std::weak_ptr<NSObject> slot;
  return slot;
}

}  // namespace

UIWindow::UIWindow() : UIWindow(UIScreen::main().bounds()) {}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {}

UIWindow::~UIWindow() = default;

void UIWindow::setSafeAreaInsets(const UIEdgeInsets& insets) {
  if (insets == safeAreaInsets_) return;
  safeAreaInsets_ = insets;
  if (LayoutEngine* engine = layoutEngine()) engine->safeAreaChanged();
  safeAreaInsetsDidChange();
  setNeedsLayout();
}

void UIWindow::makeKeyAndVisible() {
  keyWindowSlot() = weak_from_this();
  setHidden(false);
  setNeedsLayout();
}

bool UIWindow::isKeyWindow() const {
  return keyWindow() == this;
}

UIWindow* UIWindow::keyWindow() {
  const auto object = keyWindowSlot().lock();
  return static_cast<UIWindow*>(static_cast<UIResponder*>(object.get()));
}

void UIWindow::sendEvent(const UIEvent& event) {
  // Touches grouped by the view they belong to, in the order they came.
  std::vector<std::pair<UIView*, UITouchSet>> groups;
  auto groupFor = [&groups](UIView* view) -> UITouchSet& {
    for (auto& [v, set] : groups) {
      if (v == view) return set;
    }
    groups.emplace_back(view, UITouchSet{});
    return groups.back().second;
  };
  for (const auto& touch : event.allTouches()) {
    if (touch->phase == UITouch::Phase::began && !touch->view()) {
      touch->setView(hitTest(touch->location(nullptr), &event));
    }
    if (UIView* view = touch->view()) groupFor(view).push_back(touch);
  }
  for (auto& [view, touches] : groups) {
    const auto keepAlive = view->weak_from_this().lock();
    switch (touches.front()->phase) {
      case UITouch::Phase::began:
        view->touchesBegan(touches, event);
        break;
      case UITouch::Phase::moved:
      case UITouch::Phase::stationary:
        view->touchesMoved(touches, event);
        break;
      case UITouch::Phase::ended:
        view->touchesEnded(touches, event);
        break;
      case UITouch::Phase::cancelled:
        view->touchesCancelled(touches, event);
        break;
    }
  }
}
