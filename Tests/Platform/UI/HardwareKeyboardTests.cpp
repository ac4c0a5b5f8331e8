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
#include "Tests/Platform/UI/Printing.h"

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

// Shift with the keys that move the caret extends the selection from where
// it started: the caret's end moves, back over the start as well, and the
// other end stays; in a right-to-left line the arrows still go the way they
// point. Control with the arrows moves by words, the way they point too.
TEST_F(HardwareKeyboardTest, ShiftExtendsTheSelectionAndControlMovesByWords) {
  const Flags shift = Flags::shift(), control = Flags::control();
  struct Step {
    Usage key;
    Flags flags;
    NSRange selection;
  };
  struct Case {
    const char* text;
    NSRange start;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"abcdef",
       {6, 0},
       {{Usage::keyboardHome, {}, {0, 0}},
        {Usage::keyboardRightArrow, shift, {0, 1}},
        {Usage::keyboardRightArrow, shift, {0, 2}},
        {Usage::keyboardLeftArrow, shift, {0, 1}},
        {Usage::keyboardEnd, shift, {0, 6}},
        {Usage::keyboardLeftArrow, {}, {0, 0}},  // collapses to its left edge
        {Usage::keyboardEnd, {}, {6, 0}},
        {Usage::keyboardLeftArrow, shift, {5, 1}},
        {Usage::keyboardLeftArrow, shift, {4, 2}},
        {Usage::keyboardRightArrow, shift, {5, 1}},
        {Usage::keyboardHome, shift, {0, 6}},
        {Usage::keyboardRightArrow, {}, {6, 0}}}},
      // Through the start the other way: the anchor stays at 2.
      {"abcdef",
       {2, 0},
       {{Usage::keyboardRightArrow, shift, {2, 1}},
        {Usage::keyboardLeftArrow, shift, {2, 0}},
        {Usage::keyboardLeftArrow, shift, {1, 1}},
        {Usage::keyboardLeftArrow, shift, {0, 2}},
        {Usage::keyboardLeftArrow, shift, {0, 2}}}},  // at the start it stays
      {"Call Grace Liu",
       {0, 0},
       {{Usage::keyboardRightArrow, control, {4, 0}},  // to the end of "Call"
        {Usage::keyboardRightArrow, control, {10, 0}},
        {Usage::keyboardRightArrow, control | shift, {10, 4}},
        {Usage::keyboardRightArrow, control, {14, 0}},  // at the text's end
        {Usage::keyboardLeftArrow, control, {11, 0}},   // to the start of "Liu"
        {Usage::keyboardLeftArrow, control | shift, {5, 6}},
        {Usage::keyboardLeftArrow, control, {5, 0}},
        {Usage::keyboardLeftArrow, control, {0, 0}},
        {Usage::keyboardLeftArrow, control, {0, 0}}}},
      // Hebrew, from the right: left is forward through the text.
      {"\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF",  // two words of three letters
       {0, 0},
       {{Usage::keyboardLeftArrow, shift, {0, 1}},
        {Usage::keyboardLeftArrow, shift, {0, 2}},
        {Usage::keyboardRightArrow, shift, {0, 1}},
        {Usage::keyboardEnd, shift, {0, 7}},
        {Usage::keyboardRightArrow, {}, {0, 0}},  // to the selection's right edge
        {Usage::keyboardLeftArrow, control, {3, 0}},
        {Usage::keyboardLeftArrow, control | shift, {3, 4}},
        {Usage::keyboardLeftArrow, {}, {7, 0}},  // to its left edge
        {Usage::keyboardRightArrow, control | shift, {4, 3}},
        {Usage::keyboardRightArrow, control | shift, {0, 7}},
        {Usage::keyboardLeftArrow, shift, {1, 6}}}},
  };
  ASSERT_TRUE(first->becomeFirstResponder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    first->setText(c.text);
    first->setSelectedRange(c.start);
    for (const Step& step : c.steps) {
      EXPECT_TRUE(press(step.key, step.flags));
      EXPECT_EQ(first->selectedRange(), step.selection)
          << static_cast<int>(step.key) << " with " << step.flags.rawValue;
    }
  }
  // What is selected is what the keys act on.
  first->setText("abcdef");
  press(Usage::keyboardHome);
  press(Usage::keyboardRightArrow, shift);
  press(Usage::keyboardRightArrow, shift);
  press(Usage::keyboardDeleteOrBackspace);
  EXPECT_EQ(first->text(), "cdef");
}

// In a text view, shift with up and down extends the selection by lines,
// from the caret's end, which goes back over the start and on; words go
// the way each paragraph runs.
TEST_F(HardwareKeyboardTest, ATextViewExtendsByLinesAndMovesByWordsAsEachParagraphRuns) {
  notes->setText("first\nsecond\nthird");
  ASSERT_TRUE(notes->becomeFirstResponder());
  notes->setSelectedRange({8, 0});  // "se|cond"
  EXPECT_TRUE(press(Usage::keyboardDownArrow, Flags::shift()));
  EXPECT_EQ(notes->selectedRange(), (NSRange{8, 7}));
  press(Usage::keyboardUpArrow, Flags::shift());
  press(Usage::keyboardUpArrow, Flags::shift());
  EXPECT_EQ(notes->selectedRange(), (NSRange{2, 6}));
  press(Usage::keyboardDownArrow, Flags::shift() | Flags::command());
  EXPECT_EQ(notes->selectedRange(), (NSRange{8, 10}));
  press(Usage::keyboardUpArrow);
  EXPECT_EQ(notes->selectedRange(), (NSRange{2, 0}));

  notes->setText("ab cd\n\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF");
  notes->setSelectedRange({6, 0});  // the start of the Hebrew line, at its right
  press(Usage::keyboardLeftArrow, Flags::control());
  EXPECT_EQ(notes->selectedRange(), (NSRange{9, 0}));
  notes->setSelectedRange({0, 0});
  press(Usage::keyboardRightArrow, Flags::control());
  EXPECT_EQ(notes->selectedRange(), (NSRange{2, 0}));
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
