// The desktop's input events as the window gets them: the left button as a
// finger (taps, drags, the swipe back), the wheel over scroll views, typed
// text and keys. The events are made by hand: no display is needed.
#include <gtest/gtest.h>

#include <cstring>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/NSLayoutAnchor.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIPasteboard.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/Window/DesktopInput.h"
#include "Tests/Platform/UI/TouchLog.h"

namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 ms, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.button.type = type;
  event.button.button = button;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  event.button.timestamp = ms;
  return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 ms) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.timestamp = ms;
  return event;
}

SDL_Event wheel(int x, int y, float notchesUp, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event event{};
  event.wheel.type = SDL_MOUSEWHEEL;
  event.wheel.preciseY = notchesUp;
  event.wheel.direction = direction;
  event.wheel.mouseX = x;
  event.wheel.mouseY = y;
  return event;
}

SDL_Event textInput(const char* text) {
  SDL_Event event{};
  event.text.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  return event;
}

SDL_Event keyDown(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.key.type = SDL_KEYDOWN;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = mod;
  return event;
}

class DesktopInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->makeKeyAndVisible();
  }
  void TearDown() override { UIPasteboard::setGeneral(nullptr); }

  // A press, moves in steps of 20 ms, and a release, in pixels.
  void drag(DesktopInput& input, CGPoint from, CGPoint to, int steps = 5) {
    Uint32 ms = 1000;
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, from.x, from.y, ms), *window);
    for (int i = 1; i <= steps; ++i) {
      const double t = double(i) / steps;
      input.handle(
          mouseMotion(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, ms += 20),
          *window);
    }
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, to.x, to.y, ms += 20), *window);
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
};

TEST_F(DesktopInputTest, TheLeftButtonTapsControlsAtTheWindowsScale) {
  auto button = std::make_shared<UIButton>(CGRect{100, 100, 100, 44});
  window->addSubview(button);
  int taps = 0;
  button->addAction(UIAction::make([&](UIAction&) { ++taps; }), UIControl::Event::touchUpInside());
  DesktopInput input(2);

  // (300, 244) pixels are (150, 122) points: inside the button.
  EXPECT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 244, 10), *window));
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONUP, 300, 244, 90), *window));
  EXPECT_EQ(taps, 1);
  // The touch is kept for the screen's description: in pixels, with its view.
  EXPECT_EQ(input.lastBeganTouch().count, 1);
  EXPECT_EQ(input.lastBeganTouch().pixel, (CGPoint{300, 244}));
  EXPECT_EQ(input.lastBeganTouch().views, (std::vector<const void*>{button.get(), window.get()}));

  // Released far outside: no tap. Other buttons and moves with no button
  // held touch nothing.
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 244, 200), *window);
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 700, 1200, 300), *window);
  EXPECT_FALSE(
      input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 244, 400, SDL_BUTTON_RIGHT), *window));
  EXPECT_FALSE(input.handle(mouseMotion(310, 250, 410), *window));
  EXPECT_EQ(taps, 1);
}

TEST_F(DesktopInputTest, ADragScrollsAndALeftEdgeDragPopsThePushedScreen) {
  auto root = std::make_shared<UIViewController>();
  auto pushed = std::make_shared<UIViewController>();
  auto navigation = std::make_shared<UINavigationController>(root);
  window->setRootViewController(navigation);
  navigation->pushViewController(pushed, false);
  auto scroll = std::make_shared<UIScrollView>(CGRect{0, 100, 390, 600});
  scroll->setContentSize({390, 2000});
  pushed->view()->addSubview(scroll);
  window->layoutIfNeeded();
  DesktopInput input(1);

  // Lifted while moving 40 points each 20 ms, the content runs on by the
  // normal deceleration (with no animation clock, at once).
  drag(input, {200, 600}, {200, 400});
  EXPECT_NEAR(scroll->contentOffset().y, 200 + 2000 / 2.002, 1);
  ASSERT_EQ(navigation->viewControllers().size(), 2u);

  drag(input, {3, 400}, {300, 400});
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(navigation->topViewController(), root.get());
}

TEST_F(DesktopInputTest, TheWheelScrollsTheScrollViewUnderThePointerWithinItsContent) {
  auto left = std::make_shared<UIScrollView>(CGRect{0, 0, 195, 844});
  auto right = std::make_shared<UIScrollView>(CGRect{195, 0, 195, 844});
  auto inner = std::make_shared<UIView>(CGRect{0, 0, 195, 100});
  left->setContentSize({195, 1000});
  right->setContentSize({195, 900});
  left->addSubview(inner);
  window->addSubview(left);
  window->addSubview(right);
  DesktopInput input(2);

  window->layoutIfNeeded();  // both start at the top, under the safe area
  const CGFloat top = left->contentOffset().y;

  // Two notches down over a subview of the left one (pixels at 2x).
  EXPECT_TRUE(input.handle(wheel(100, 100, -2), *window));
  EXPECT_EQ(left->contentOffset().y, top + 2 * DesktopInput::pointsPerWheelNotch);
  EXPECT_EQ(right->contentOffset().y, top);
  // Up past the top stops at it (the safe area's inset above the content);
  // then nothing moves any more.
  EXPECT_TRUE(input.handle(wheel(100, 100, 5), *window));
  EXPECT_EQ(left->contentOffset().y, top);
  EXPECT_FALSE(input.handle(wheel(100, 100, 1), *window));
  // A flipped wheel (natural scrolling) goes the other way; the end holds.
  input.handle(wheel(600, 100, 100, SDL_MOUSEWHEEL_FLIPPED), *window);
  EXPECT_EQ(right->contentOffset().y, right->maximumContentOffset().y);
  EXPECT_GT(right->contentOffset().y, 900 - 844);
  // Content that fits does not scroll.
  right->setContentSize({195, 500});
  right->setContentOffset({0, 0});
  EXPECT_FALSE(input.handle(wheel(600, 100, -1), *window));
}

TEST_F(DesktopInputTest, TypedTextAndKeysReachTheFocusedField) {
  auto field = std::make_shared<UITextField>(CGRect{20, 100, 350, 40});
  auto other = std::make_shared<UITextField>(CGRect{20, 160, 350, 40});
  window->addSubview(field);
  window->addSubview(other);
  DesktopInput input(1);

  EXPECT_FALSE(input.handle(textInput("lost"), *window));
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 120, 10), *window);
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 120, 50), *window);
  ASSERT_TRUE(field->isFirstResponder());
  EXPECT_TRUE(input.handle(textInput("h\xC3\xA9llo"), *window));
  EXPECT_TRUE(input.handle(keyDown(SDL_SCANCODE_BACKSPACE), *window));
  input.handle(keyDown(SDL_SCANCODE_LEFT), *window);
  input.handle(textInput("!"), *window);
  EXPECT_EQ(field->text(), "h\u00E9l!l");
  // Shift and control held reach the field: a character, then a word, selected.
  input.handle(keyDown(SDL_SCANCODE_LEFT, KMOD_LSHIFT), *window);
  input.handle(keyDown(SDL_SCANCODE_LEFT, KMOD_RSHIFT | KMOD_LCTRL), *window);
  EXPECT_EQ(field->selectedRange(), (NSRange{0, 4}));

  input.handle(keyDown(SDL_SCANCODE_A, KMOD_LCTRL), *window);
  input.handle(keyDown(SDL_SCANCODE_C, KMOD_RCTRL), *window);
  EXPECT_EQ(UIPasteboard::general()->string(), "h\u00E9l!l");
  input.handle(keyDown(SDL_SCANCODE_TAB), *window);
  ASSERT_TRUE(other->isFirstResponder());
  input.handle(keyDown(SDL_SCANCODE_V, KMOD_LCTRL), *window);
  EXPECT_EQ(other->text(), "h\u00E9l!l");
  input.handle(keyDown(SDL_SCANCODE_TAB, KMOD_LSHIFT), *window);
  EXPECT_TRUE(field->isFirstResponder());
}

TEST_F(DesktopInputTest, KeyModifiersMapToThePlatformsFlags) {
  const UIKey key = DesktopInput::key(keyDown(SDL_SCANCODE_HOME, KMOD_LSHIFT | KMOD_RGUI).key);
  EXPECT_EQ(key.keyCode, UIKeyboardHIDUsage::keyboardHome);
  EXPECT_EQ(key.modifierFlags, UIKeyModifierFlags::shift() | UIKeyModifierFlags::command());
}

TEST_F(DesktopInputTest, LosingTheFocusMidDragCancelsTheTouch) {
  auto view = std::make_shared<TouchLog>(CGRect{0, 0, 390, 844});
  window->addSubview(view);
  DesktopInput input(1);
  SDL_Event focusLost{};
  focusLost.window.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;

  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, 10), *window);
  input.handle(mouseMotion(100, 150, 30), *window);
  EXPECT_TRUE(input.handle(focusLost, *window));
  EXPECT_FALSE(input.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 150, 50), *window));
  EXPECT_EQ(view->phases, (std::vector<std::string>{"began", "moved", "cancelled"}));
}

}  // namespace
