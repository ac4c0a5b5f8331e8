/*
 * Decides from a window's first responder whether the keyboard is up, and announces each movement.
 * firstResponderChanged compares what the responder wants with isVisible and calls move on a
 * difference; move records the new state, posts the will notification, then the did notification
 * when the animation completes. One process-wide state is shared by all of it, without a lock.
 */
#include "Platform/UI/UIKeyboard.h"

#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UITextInput.h"
#include "Platform/UI/UIView.h"
#include "Platform/UI/UIWindow.h"

namespace {

struct KeyboardState {
  // The window whose first responder raised the keyboard; the keyboard
  // goes with it.
  std::weak_ptr<const NSObject> window;
  bool visible = false;
  // A count, not a flag, so that nested transfers hold changes back until the last one ends.
  int transfers = 0;
  bool hardware = false;
};

KeyboardState& keyboard() {
  static KeyboardState s;
  return s;
}

CGFloat keyboardHeight() {
  return keyboard().hardware ? 0 : UIKeyboard::height;
}

CGRect offScreenFrame() {
  const CGRect screen = UIScreen::main().bounds();
  return {screen.minX(), screen.maxY(), screen.width(), keyboardHeight()};
}

void move(const UIWindow& window, bool show) {
  // State changes before the notifications, so an observer asking isVisible already gets the new
  // answer.
  keyboard().visible = show;
  keyboard().window = show ? window.weak_from_this() : std::weak_ptr<const NSObject>();
  const auto center = NotificationCenter::defaultCenter();
  std::map<std::string, std::any> info{
      {UIKeyboardFrameBeginUserInfoKey, show ? offScreenFrame() : UIKeyboard::frame()},
      {UIKeyboardFrameEndUserInfoKey, show ? UIKeyboard::frame() : offScreenFrame()},
      {UIKeyboardAnimationDurationUserInfoKey, UIKeyboard::animationDuration},
      {UIKeyboardAnimationCurveUserInfoKey, UIKeyboard::animationCurve},
  };
  center->post(show ? UIKeyboardWillShowNotification : UIKeyboardWillHideNotification, {}, info);
  // The completion holds its own copies of the centre and the info, as it may run after this
  // function has returned.
  UIView::animate(UIKeyboard::animationDuration, nullptr, [center, show, info](bool) {
    center->post(show ? UIKeyboardDidShowNotification : UIKeyboardDidHideNotification, {}, info);
  });
}

}  // namespace

bool UIKeyboard::isVisible() {
  // A destroyed window counts as no keyboard, so the next text input raises it again.
  return keyboard().visible && !keyboard().window.expired();
}

CGRect UIKeyboard::frame() {
  const CGRect screen = UIScreen::main().bounds();
  const CGFloat shown = keyboardHeight();
  // On a screen 800 points high the keyboard's top is at 800 - 336 = 464, or at 800 with hardware
  // attached.
  return {screen.minX(), screen.maxY() - shown, screen.width(), shown};
}

void UIKeyboard::setHardwareKeyboardAttached(bool attached) {
  keyboard().hardware = attached;
}

bool UIKeyboard::isHardwareKeyboardAttached() {
  return keyboard().hardware;
}

void UIKeyboard::firstResponderChanged(const UIWindow& window) {
  if (keyboard().transfers > 0) return;
  const bool wantsKeyboard = dynamic_cast<const UIKeyInput*>(window.firstResponder()) != nullptr;
  if (wantsKeyboard != isVisible()) move(window, wantsKeyboard);
}

UIKeyboard::FocusTransfer::FocusTransfer() {
  ++keyboard().transfers;
}

UIKeyboard::FocusTransfer::~FocusTransfer() {
  --keyboard().transfers;
}
