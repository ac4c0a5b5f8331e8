/*
 * Sorts each SDL event by type and passes it on: the left button and motion to pointer(), the
 * wheel to scroll(), text and keys to UIHardwareKeyboard. A press makes the single UITouch kept in
 * touch_; motion and release do nothing without it, and a release or a loss of focus lets it go.
 * Delivering an event can run code that calls back in here, so touch_ is emptied before an ended
 * or cancelled touch is sent.
 */
#include "Platform/Window/DesktopInput.h"

#include <algorithm>

#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIWindow.h"

namespace {

double desktopInputSeconds(Uint32 milliseconds) {
  return static_cast<double>(milliseconds) / 1000.0;
}

// The scroll view at or above `view` that can move along the axis.
UIScrollView* desktopInputScrollViewFor(UIView* view, bool horizontal) {
  for (UIView* v = view; v; v = v->superview()) {
    auto* scroll = dynamic_cast<UIScrollView*>(v);
    if (!scroll || !scroll->isScrollEnabled()) continue;
    const CGPoint lowest = scroll->minimumContentOffset();
    const CGPoint highest = scroll->maximumContentOffset();
    // Room is the whole range, not what is left of it: a list already at its end is still chosen,
    // so the wheel does not pass on to an outer one.
    const CGFloat room = horizontal ? highest.x - lowest.x : highest.y - lowest.y;
    if (room > 0) return scroll;
  }
  return nullptr;
}

}  // namespace

DesktopInput::~DesktopInput() = default;

UIKey DesktopInput::key(const SDL_KeyboardEvent& event) {
  // SDL numbers its keyboard scancodes by the USB HID usages, so a cast does without a table.
  UIKey key{static_cast<UIKeyboardHIDUsage>(event.keysym.scancode)};
  const Uint16 mod = event.keysym.mod;
  if (mod & KMOD_SHIFT) key.modifierFlags = key.modifierFlags | UIKeyModifierFlags::shift();
  if (mod & KMOD_CTRL) key.modifierFlags = key.modifierFlags | UIKeyModifierFlags::control();
  if (mod & KMOD_ALT) key.modifierFlags = key.modifierFlags | UIKeyModifierFlags::alternate();
  if (mod & KMOD_GUI) key.modifierFlags = key.modifierFlags | UIKeyModifierFlags::command();
  if (mod & KMOD_CAPS) key.modifierFlags = key.modifierFlags | UIKeyModifierFlags::alphaShift();
  return key;
}

bool DesktopInput::handle(const SDL_Event& event, UIWindow& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      return pointer(UITouch::Phase::began, toPoints(event.button.x, event.button.y),
                     desktopInputSeconds(event.button.timestamp), event.button.clicks, window);
    case SDL_MOUSEMOTION:
      if (!touch_) return false;
      return pointer(UITouch::Phase::moved, toPoints(event.motion.x, event.motion.y),
                     desktopInputSeconds(event.motion.timestamp), 0, window);
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      return pointer(UITouch::Phase::ended, toPoints(event.button.x, event.button.y),
                     desktopInputSeconds(event.button.timestamp), 0, window);
    case SDL_MOUSEWHEEL: {
      // SDL counts a turn away from the user as positive y, while content offsets grow downwards.
      // So a preciseY of -1 becomes 1 notch and adds 48 points to the offset.
      CGPoint notches{event.wheel.preciseX, -event.wheel.preciseY};
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = {-notches.x, -notches.y};
      return scroll(toPoints(event.wheel.mouseX, event.wheel.mouseY), notches, window);
    }
    case SDL_TEXTINPUT:
      return UIHardwareKeyboard::insertText(window, event.text.text);
    case SDL_KEYDOWN:
      return UIHardwareKeyboard::press(window, key(event.key));
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return cancelTouch(window);
      return false;
    default:
      return false;
  }
}

bool DesktopInput::pointer(UITouch::Phase phase, CGPoint point, double timestamp, int clicks,
                           UIWindow& window) {
  // Handlers may drop the last other reference to the window; this one holds it until the call
  // returns.
  const auto keepAlive = window.weak_from_this().lock();
  if (phase == UITouch::Phase::began) {
    // A press while a touch is down (a second button's release was lost):
    // the old touch ends where it is.
    if (touch_) pointer(UITouch::Phase::ended, touch_->location(nullptr), timestamp, 0, window);
    window.layoutIfNeeded();
    touch_ = std::make_shared<UITouch>(&window, point);
    touch_->tapCount = std::max(clicks, 1);
  } else {
    if (!touch_) return false;
    // A release away from the last known place sends a move there first: down at (10, 10) and
    // released at (10, 40) gives moved, then ended, both at (10, 40). A handler of that move may
    // cancel the touch, which leaves nothing to end.
    if (phase == UITouch::Phase::ended && touch_->location(nullptr) != point) {
      pointer(UITouch::Phase::moved, point, timestamp, 0, window);
      if (!touch_) return true;
    }
    if (phase == UITouch::Phase::moved) touch_->moveTo(point);
  }
  const auto touch = touch_;
  if (phase == UITouch::Phase::ended || phase == UITouch::Phase::cancelled) touch_ = nullptr;
  touch->phase = phase;
  touch->timestamp = timestamp;
  window.sendEvent(UIEvent({touch}, timestamp));
  if (phase == UITouch::Phase::began) {
    // Uses the local touch, as a handler may have emptied touch_ by now. Points turn back into
    // pixels: at scale 2, pixel 100 came in as point 50 and is noted as 100.
    lastBegan_ = {lastBegan_.count + 1, {point.x * scale_, point.y * scale_}, {}};
    for (const UIView* view = touch->view(); view; view = view->superview())
      lastBegan_.views.push_back(view);
  }
  return true;
}

bool DesktopInput::cancelTouch(UIWindow& window) {
  if (!touch_) return false;
  const auto keepAlive = window.weak_from_this().lock();
  const auto touch = std::move(touch_);
  touch->phase = UITouch::Phase::cancelled;
  window.sendEvent(UIEvent({touch}, touch->timestamp));
  return true;
}

bool DesktopInput::scroll(CGPoint point, CGPoint notches, UIWindow& window) {
  if (notches.x == 0 && notches.y == 0) return false;
  const auto keepAlive = window.weak_from_this().lock();
  window.layoutIfNeeded();
  UIView* hit = window.hitTest(point, nullptr);
  bool moved = false;
  // Each axis finds its own scroll view, so one diagonal turn can move an inner list sideways and
  // an outer one down.
  for (const bool horizontal : {false, true}) {
    const CGFloat amount = (horizontal ? notches.x : notches.y) * pointsPerWheelNotch;
    if (amount == 0) continue;
    UIScrollView* scroll = desktopInputScrollViewFor(hit, horizontal);
    if (!scroll) continue;
    const CGPoint lowest = scroll->minimumContentOffset();
    const CGPoint highest = scroll->maximumContentOffset();
    CGPoint offset = scroll->contentOffset();
    if (horizontal) {
      // The view was chosen for having room on this axis, so the lower bound is below the upper,
      // as std::clamp needs. With a highest of 300, one notch from 280 stops at 300, not 328.
      offset.x = std::clamp(offset.x + amount, lowest.x, highest.x);
    } else {
      offset.y = std::clamp(offset.y + amount, lowest.y, highest.y);
    }
    if (offset == scroll->contentOffset()) continue;
    scroll->setContentOffset(offset, false);
    moved = true;
  }
  return moved;
}
