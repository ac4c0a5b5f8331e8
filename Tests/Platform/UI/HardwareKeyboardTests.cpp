// A hardware keyboard: keys that move the caret and delete in text inputs,
// Return, Tab between fields, copy and paste through the pasteboard, and the
// keyboard notifications with a hardware keyboard attached.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/UI/UIHardwareKeyboard.h"
#include "Platform/UI/UIKeyboard.h"
#include "Platform/UI/UIPasteboard.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UITextView.h"
#include "Platform/UI/UIWindow.h"

namespace {

using Usage = UIKeyboardHIDUsage;
using Flags = UIKeyModifierFlags;

class HardwareKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{second, first, notes}) {
      window->addSubview(view);
    }
    UIPasteboard::setGeneral(nullptr);
  }
  void TearDown() override {
    UIPasteboard::setGeneral(nullptr);
    UIKeyboard::setHardwareKeyboardAttached(false);
  }

  bool press(Usage key, Flags flags = {}) {
    return UIHardwareKeyboard::press(*window, {key, flags});
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  // Added out of reading order: Tab follows the screen, not the tree.
  std::shared_ptr<UITextField> first = std::make_shared<UITextField>(CGRect{20, 100, 300, 34});
  std::shared_ptr<UITextField> second = std::make_shared<UITextField>(CGRect{20, 150, 300, 34});
  std::shared_ptr<UITextView> notes = std::make_shared<UITextView>(CGRect{20, 200, 300, 200});
};

TEST_F(HardwareKeyboardTest, KeysMoveTheCaretAndDeleteWholeCharacters) {
  notes->setText("ab\U0001F600c\nxy\nlonger line");
  ASSERT_TRUE(notes->becomeFirstResponder());
  notes->setSelectedRange({4, 0});  // after the emoji (two units)
  struct Step {
    Usage key;
    Flags flags;
    NSRange selection;
    std::string text;
  };
  const std::string all = "ab\U0001F600c\nxy\nlonger line";
  const std::vector<Step> steps = {
      {Usage::keyboardLeftArrow, {}, {2, 0}, all},  // over the emoji at once
      {Usage::keyboardRightArrow, {}, {4, 0}, all},
      {Usage::keyboardEnd, {}, {5, 0}, all},         // before the line feed
      {Usage::keyboardDownArrow, {}, {8, 0}, all},   // "xy" is shorter: its end
      {Usage::keyboardDownArrow, {}, {11, 0}, all},  // same column on the last line
      {Usage::keyboardDownArrow, {}, {20, 0}, all},  // past the last line: the end
      {Usage::keyboardHome, {}, {9, 0}, all},
      {Usage::keyboardUpArrow, {}, {6, 0}, all},
      {Usage::keyboardRightArrow, Flags::command(), {8, 0}, all},
      {Usage::keyboardUpArrow, Flags::command(), {0, 0}, all},
      {Usage::keyboardDeleteForward, {}, {0, 0}, "b\U0001F600c\nxy\nlonger line"},
      {Usage::keyboardRightArrow, {}, {1, 0}, "b\U0001F600c\nxy\nlonger line"},
      {Usage::keyboardDeleteForward, {}, {1, 0}, "bc\nxy\nlonger line"},
      {Usage::keyboardDeleteOrBackspace, {}, {0, 0}, "c\nxy\nlonger line"},
      {Usage::keyboardDeleteOrBackspace, {}, {0, 0}, "c\nxy\nlonger line"},  // nothing before
      {Usage::keyboardReturnOrEnter, {}, {1, 0}, "\nc\nxy\nlonger line"},
  };
  for (const auto& step : steps) {
    EXPECT_TRUE(press(step.key, step.flags)) << static_cast<int>(step.key);
    EXPECT_EQ(notes->selectedRange(), step.selection) << static_cast<int>(step.key);
    EXPECT_EQ(notes->text(), step.text) << static_cast<int>(step.key);
  }
  // A selection collapses to the edge the arrow points at.
  notes->setSelectedRange({2, 3});
  press(Usage::keyboardRightArrow);
  EXPECT_EQ(notes->selectedRange(), (NSRange{5, 0}));
  notes->setSelectedRange({2, 3});
  press(Usage::keyboardLeftArrow);
  EXPECT_EQ(notes->selectedRange(), (NSRange{2, 0}));
}

// The arrows move the caret the way they point on the screen: in Hebrew,
// left is forward; at the line's ends the caret stays.
TEST_F(HardwareKeyboardTest, ArrowsMoveTheCaretAsRightToLeftTextShows) {
  first->setText("\u05E9\u05DC\u05D5\u05DD");  // four letters
  ASSERT_TRUE(first->becomeFirstResponder());
  EXPECT_TRUE(press(Usage::keyboardRightArrow));  // from the end, at the left
  EXPECT_EQ(first->selectedRange(), (NSRange{3, 0}));
  press(Usage::keyboardLeftArrow);
  press(Usage::keyboardLeftArrow);
  EXPECT_EQ(first->selectedRange(), (NSRange{4, 0}));
  first->setSelectedRange({0, 0});
  press(Usage::keyboardRightArrow);
  EXPECT_EQ(first->selectedRange(), (NSRange{0, 0}));
  press(Usage::keyboardLeftArrow);
  EXPECT_EQ(first->selectedRange(), (NSRange{1, 0}));
}

TEST_F(HardwareKeyboardTest, TextAndReturnGoToTheFirstResponderOnly) {
  EXPECT_FALSE(UIHardwareKeyboard::insertText(*window, "lost"));
  EXPECT_FALSE(press(Usage::keyboardLeftArrow));
  ASSERT_TRUE(first->becomeFirstResponder());
  int returns = 0;
  first->addAction(UIAction::make([&](UIAction&) { ++returns; }),
                   UIControl::Event::editingDidEndOnExit());
  EXPECT_TRUE(UIHardwareKeyboard::insertText(*window, "h\u00E9llo"));
  EXPECT_TRUE(press(Usage::keypadEnter));
  EXPECT_EQ(first->text(), "h\u00E9llo");
  EXPECT_EQ(returns, 1);
  EXPECT_TRUE(second->text().value_or("").empty());
}

TEST_F(HardwareKeyboardTest, TabMovesThroughTheTextInputsInReadingOrderAndRound) {
  auto hidden = std::make_shared<UITextField>(CGRect{20, 120, 300, 34});
  hidden->setHidden(true);
  auto disabled = std::make_shared<UITextField>(CGRect{20, 130, 300, 34});
  disabled->setEnabled(false);
  window->addSubview(hidden);
  window->addSubview(disabled);

  EXPECT_TRUE(press(Usage::keyboardTab));  // nothing focused: the first
  EXPECT_TRUE(first->isFirstResponder());
  press(Usage::keyboardTab);
  EXPECT_TRUE(second->isFirstResponder());
  press(Usage::keyboardTab);
  EXPECT_TRUE(notes->isFirstResponder());
  press(Usage::keyboardTab);
  EXPECT_TRUE(first->isFirstResponder());
  press(Usage::keyboardTab, Flags::shift());
  EXPECT_TRUE(notes->isFirstResponder());
  // Tab moves focus; it types nothing.
  EXPECT_EQ(notes->text(), "");
}

TEST_F(HardwareKeyboardTest, CopyCutAndPasteGoThroughTheGeneralPasteboard) {
  ASSERT_TRUE(first->becomeFirstResponder());
  UIHardwareKeyboard::insertText(*window, "copy me");
  EXPECT_FALSE(press(Usage::keyboardC, Flags::control()));  // nothing selected
  EXPECT_FALSE(UIPasteboard::general()->hasStrings());
  EXPECT_TRUE(press(Usage::keyboardA, Flags::control()));
  EXPECT_EQ(first->selectedRange(), (NSRange{0, 7}));
  EXPECT_TRUE(press(Usage::keyboardX, Flags::command()));
  EXPECT_EQ(UIPasteboard::general()->string(), "copy me");
  EXPECT_EQ(first->text(), "");

  ASSERT_TRUE(second->becomeFirstResponder());
  EXPECT_TRUE(press(Usage::keyboardV, Flags::control()));
  EXPECT_TRUE(press(Usage::keyboardV, Flags::control()));
  EXPECT_EQ(second->text(), "copy mecopy me");

  // A secure field's text never leaves it.
  second->setSecureTextEntry(true);
  press(Usage::keyboardA, Flags::control());
  EXPECT_FALSE(press(Usage::keyboardC, Flags::control()));
  EXPECT_EQ(UIPasteboard::general()->string(), "copy me");
}

TEST_F(HardwareKeyboardTest, AnAttachedKeyboardStillPostsTheNotificationsWithNoHeight) {
  UIKeyboard::setHardwareKeyboardAttached(true);
  std::vector<CGRect> frames;
  auto observation = NotificationCenter::defaultCenter()->addObserver(
      UIKeyboardWillShowNotification, [&](const Notification& n) {
        frames.push_back(std::any_cast<CGRect>(n.userInfo.at(UIKeyboardFrameEndUserInfoKey)));
      });
  ASSERT_TRUE(first->becomeFirstResponder());
  EXPECT_TRUE(UIKeyboard::isVisible());
  EXPECT_THAT(frames, ::testing::ElementsAre(CGRect{0, 844, 390, 0}));
  EXPECT_EQ(UIKeyboard::frame(), (CGRect{0, 844, 390, 0}));
  first->resignFirstResponder();
}

}  // namespace
