// Text input: edits and the ranges the delegate sees, editing events, the
// keyboard's notifications, secure entry, the search bar, the caret and a
// long text scrolled to it, taps, double taps and drags that place the caret
// and select, right-to-left text, self-sizing text views and the date
// picker.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Foundation/String.h"
#include "Platform/Foundation/TimeZone.h"
#include "Platform/UI/NSLayoutAnchor.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIDatePicker.h"
#include "Platform/UI/UIHardwareKeyboard.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIKeyboard.h"
#include "Platform/UI/UIPasteboard.h"
#include "Platform/UI/UISearchBar.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UITextView.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using ::testing::ElementsAre;
using Event = UIControl::Event;

struct Edit {
  NSRange range;
  std::string replacement;
  bool operator==(const Edit&) const = default;
};

void PrintTo(const Edit& e, std::ostream* os) {
  *os << "{" << e.range.location << ", " << e.range.length << "} \"" << e.replacement << "\"";
}

class RecordingTextFieldDelegate : public UITextFieldDelegate {
 public:
  bool shouldChangeCharactersIn(UITextField&, NSRange range, const std::string& text) override {
    edits.push_back({range, text});
    return accepts;
  }
  bool textFieldShouldEndEditing(UITextField&) override { return mayEnd; }
  bool textFieldShouldReturn(UITextField&) override {
    ++returns;
    return true;
  }
  bool textFieldShouldClear(UITextField&) override {
    ++clears;
    return true;
  }
  std::vector<Edit> edits;
  bool accepts = true;
  bool mayEnd = true;
  int returns = 0;
  int clears = 0;
};

class TextInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    field->setFrame({20, 100, 300, 34});
    window->addSubview(field);
    field->setDelegate(delegate);
    for (const auto* name : {&UIKeyboardWillShowNotification, &UIKeyboardDidShowNotification,
                             &UIKeyboardWillHideNotification, &UIKeyboardDidHideNotification}) {
      observations.push_back(NotificationCenter::defaultCenter()->addObserver(
          *name, [this](const Notification& n) { keyboard.push_back(n); }));
    }
  }

  std::vector<std::string> keyboardNames() const {
    std::vector<std::string> names;
    for (const auto& n : keyboard) names.push_back(n.name.rawValue);
    return names;
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<UITextField> field = std::make_shared<UITextField>();
  std::shared_ptr<RecordingTextFieldDelegate> delegate =
      std::make_shared<RecordingTextFieldDelegate>();
  std::vector<Notification> keyboard;
  std::vector<std::unique_ptr<NotificationObservation>> observations;
};

TEST_F(TextInputTest, ShouldChangeSeesUTF16Ranges) {
  field->setText("a\U0001F600e\u0301");  // a, an emoji (two units), e with a combining accent
  ASSERT_TRUE(field->becomeFirstResponder());
  field->deleteBackward();  // the accented e: two units
  field->deleteBackward();  // the emoji: two units
  field->insertText("\u00E9");
  field->setSelectedRange({0, 1});
  field->insertText("xy");
  EXPECT_THAT(delegate->edits, ElementsAre(Edit{{3, 2}, ""}, Edit{{1, 2}, ""},
                                           Edit{{1, 0}, "\u00E9"}, Edit{{0, 1}, "xy"}));
  EXPECT_EQ(field->text(), "xy\u00E9");
  EXPECT_EQ(field->selectedRange(), (NSRange{2, 0}));

  delegate->accepts = false;
  int changes = 0;
  field->addAction(UIAction::make([&](UIAction&) { ++changes; }), Event::editingChanged());
  field->insertText("z");
  EXPECT_EQ(field->text(), "xy\u00E9");
  EXPECT_EQ(changes, 0);
  field->setText("from code");  // no delegate, no event
  EXPECT_EQ(delegate->edits.size(), 5u);
  EXPECT_EQ(changes, 0);
}

TEST_F(TextInputTest, EditingEventsAndTheKeyboardFollowTheFirstResponder) {
  std::vector<std::string> events;
  field->addAction(UIAction::make([&](UIAction&) { events.push_back("begin"); }),
                   Event::editingDidBegin());
  field->addAction(UIAction::make([&](UIAction&) { events.push_back("end"); }),
                   Event::editingDidEnd());
  field->addAction(UIAction::make([&](UIAction&) { events.push_back("exit"); }),
                   Event::editingDidEndOnExit());
  auto other = std::make_shared<UITextField>(CGRect{20, 200, 300, 34});
  window->addSubview(other);

  UITesting::tap(*field);
  EXPECT_TRUE(field->isEditing());
  EXPECT_THAT(keyboardNames(),
              ElementsAre("UIKeyboardWillShowNotification", "UIKeyboardDidShowNotification"));
  const auto& info = keyboard.front().userInfo;
  EXPECT_EQ(std::any_cast<CGRect>(info.at(UIKeyboardFrameEndUserInfoKey)),
            (CGRect{0, 844 - UIKeyboard::height, 390, UIKeyboard::height}));
  EXPECT_EQ(std::any_cast<double>(info.at(UIKeyboardAnimationDurationUserInfoKey)), 0.25);
  EXPECT_EQ(std::any_cast<int>(info.at(UIKeyboardAnimationCurveUserInfoKey)), 7);

  ASSERT_TRUE(other->becomeFirstResponder());  // focus moves: the keyboard stays up
  EXPECT_EQ(keyboard.size(), 2u);
  EXPECT_THAT(events, ElementsAre("begin", "end"));
  ASSERT_TRUE(field->becomeFirstResponder());

  field->insertText("\n");
  EXPECT_EQ(delegate->returns, 1);
  delegate->mayEnd = false;
  EXPECT_FALSE(field->resignFirstResponder());
  EXPECT_TRUE(window->endEditing(true));  // forced: the delegate is not asked
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_THAT(events, ElementsAre("begin", "end", "begin", "exit", "end"));
  EXPECT_THAT(keyboardNames(),
              ElementsAre("UIKeyboardWillShowNotification", "UIKeyboardDidShowNotification",
                          "UIKeyboardWillHideNotification", "UIKeyboardDidHideNotification"));
  EXPECT_FALSE(UIKeyboard::isVisible());
}

TEST_F(TextInputTest, DraggingAScrollViewThatDismissesOnDragEndsEditing) {
  auto scroll = std::make_shared<UIScrollView>(CGRect{0, 300, 390, 400});
  scroll->setContentSize({390, 2000});
  window->addSubview(scroll);
  ASSERT_TRUE(field->becomeFirstResponder());
  UITesting::drag(*window, {100, 600}, {100, 400});
  EXPECT_TRUE(field->isFirstResponder());  // the default mode keeps the keyboard
  scroll->setKeyboardDismissMode(UIScrollView::KeyboardDismissMode::onDrag);
  UITesting::drag(*window, {100, 600}, {100, 400});
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(keyboardNames().back(), "UIKeyboardDidHideNotification");
}

TEST_F(TextInputTest, ClearButtonShowsWhileEditingWithText) {
  field->setClearButtonMode(UITextField::ViewMode::whileEditing);
  field->setText("Ada");
  EXPECT_TRUE(field->clearButton()->isHidden());
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_FALSE(field->clearButton()->isHidden());
  std::vector<std::string> changes;
  field->addAction(
      UIAction::make([&](UIAction&) { changes.push_back(field->text().value_or("?")); }),
      Event::editingChanged());
  UITesting::tap(*field->clearButton());
  EXPECT_EQ(delegate->clears, 1);
  EXPECT_EQ(field->text(), "");
  EXPECT_THAT(changes, ElementsAre(""));
  EXPECT_TRUE(field->clearButton()->isHidden());
}

TEST_F(TextInputTest, SecureEntryReplacesTheTextAtTheFirstEditUnlessTypedBackIn) {
  field->setSecureTextEntry(true);
  field->setText("secret");
  EXPECT_EQ(field->accessibilityLabel(), "\u2022\u2022\u2022\u2022\u2022\u2022");
  ASSERT_TRUE(field->becomeFirstResponder());
  field->insertText("x");
  EXPECT_EQ(field->text(), "x");
  EXPECT_EQ(delegate->edits.back(), (Edit{{0, 6}, "x"}));

  // What a field that keeps its text does when it begins editing again.
  field->setText("secret");
  field->resignFirstResponder();
  ASSERT_TRUE(field->becomeFirstResponder());
  const std::string former = *field->text();
  field->setText("");
  field->insertText(former);
  field->insertText("!");
  EXPECT_EQ(field->text(), "secret!");
}

TEST_F(TextInputTest, SearchBarReportsEveryChangeIncludingTheChangeToEmpty) {
  struct Delegate : UISearchBarDelegate {
    void textDidChange(UISearchBar&, const std::string& text) override { texts.push_back(text); }
    void searchButtonClicked(UISearchBar&) override { ++searches; }
    std::vector<std::string> texts;
    int searches = 0;
  };
  auto bar = std::make_shared<UISearchBar>(CGRect{0, 0, 390, 56});
  window->addSubview(bar);
  auto barDelegate = std::make_shared<Delegate>();
  bar->setDelegate(barDelegate);
  bar->setPlaceholder("Search");
  bar->setText("ignored");  // from code: not reported
  bar->setText("");
  ASSERT_TRUE(bar->becomeFirstResponder());
  auto& input = *bar->searchTextField();
  input.insertText("a");
  input.insertText("b");
  input.deleteBackward();
  input.deleteBackward();
  input.insertText("c");
  input.clear();
  input.insertText("\n");
  EXPECT_THAT(barDelegate->texts, ElementsAre("a", "ab", "a", "", "c", ""));
  EXPECT_EQ(barDelegate->searches, 1);
  EXPECT_EQ(bar->text(), "");
  EXPECT_EQ(input.placeholder(), "Search");
  ASSERT_NE(input.leftView(), nullptr);
}

TEST_F(TextInputTest, SearchFieldLeavesRoomAroundItsMagnifyingGlass) {
  auto bar = std::make_shared<UISearchBar>(CGRect{0, 0, 390, 56});
  window->addSubview(bar);
  bar->setPlaceholder("Search for records");
  bar->layoutIfNeeded();
  auto& field = *bar->searchTextField();
  field.layoutIfNeeded();
  const CGRect glass = field.leftView()->frame();
  const CGFloat glyph = field.leftView()->intrinsicContentSize().width;
  const CGRect text = field.textRect(field.bounds());
  EXPECT_GE(glass.midX() - glyph / 2, 6);                  // off the field's edge
  EXPECT_GE(text.minX() - (glass.midX() + glyph / 2), 6);  // and off the text
  EXPECT_GT(text.width(), 300);
}

// What a view draws, a point a pixel: dark text and the blue caret counted
// in a rectangle.
struct Drawn {
  std::shared_ptr<UIImage> image;
  explicit Drawn(UIView& view) : image(ViewRenderer::image(view, 1)) {}
  int count(const CGRect& r, bool (*kind)(const UIImage::RGBA&)) const {
    int n = 0;
    for (int y = int(r.minY()); y < int(r.maxY()); ++y) {
      for (int x = int(r.minX()); x < int(r.maxX()); ++x) n += kind(image->pixel(x, y)) ? 1 : 0;
    }
    return n;
  }
  static bool ink(const UIImage::RGBA& p) {
    return p.a > 128 && p.r < 110 && p.g < 110 && p.b < 110;
  }
  static bool caret(const UIImage::RGBA& p) { return p.a > 128 && p.b > 180 && p.r < 120; }
};

// Being edited, a text longer than its field shows its end with the caret
// after it, not its start cut with "…"; the caret moved back to the start
// brings the start back. Not being edited, it shows its start.
TEST_F(TextInputTest, ALongTextScrollsToKeepTheCaretInView) {
  field->setBackgroundColor(UIColor::white());
  field->setFrame({0, 100, 150, 34});
  field->setText("A" + std::string(80, ' ') + "Z");
  const CGRect left{0, 0, 30, 34}, right{110, 0, 40, 34};
  const Drawn idle(*field);
  EXPECT_GT(idle.count(left, Drawn::ink), 0);
  EXPECT_EQ(idle.count(right, Drawn::caret), 0);

  ASSERT_TRUE(field->becomeFirstResponder());
  const Drawn atEnd(*field);
  EXPECT_EQ(atEnd.count(left, Drawn::ink), 0);
  EXPECT_GT(atEnd.count(right, Drawn::ink), 0);  // the "Z"
  EXPECT_GT(atEnd.count(right, Drawn::caret), 0);

  field->setSelectedRange({0, 0});
  const Drawn atStart(*field);
  EXPECT_GT(atStart.count(left, Drawn::ink), 0);
  EXPECT_GT(atStart.count(left, Drawn::caret), 0);
  EXPECT_EQ(atStart.count(right, Drawn::ink), 0);

  // A selection the keys extend backward keeps its moving start in view.
  field->setSelectedRange({82, 0});
  EXPECT_EQ(Drawn(*field).count(left, Drawn::ink), 0);
  UIHardwareKeyboard::press(*window,
                            {UIKeyboardHIDUsage::keyboardHome, UIKeyModifierFlags::shift()});
  EXPECT_EQ(field->selectedRange(), (NSRange{0, 82}));
  EXPECT_GT(Drawn(*field).count(left, Drawn::ink), 0);
}

// The multi-line text view draws its caret where the selection is while
// it is being edited, and none otherwise.
TEST_F(TextInputTest, TextViewDrawsItsCaretWhileEditing) {
  auto view = std::make_shared<UITextView>(CGRect{0, 200, 200, 100});
  view->setBackgroundColor(UIColor::white());
  view->setText("One\nTwo");
  window->addSubview(view);
  const CGFloat line = view->font().lineHeight();
  const CGFloat top = view->textContainerInset().top;
  // The lines, less a few points where they meet.
  const CGRect first{0, top, 200, line - 3}, second{0, top + line + 3, 200, line - 3};
  EXPECT_EQ(Drawn(*view).count({0, 0, 200, 100}, Drawn::caret), 0);

  ASSERT_TRUE(view->becomeFirstResponder());
  const Drawn atEnd(*view);
  EXPECT_EQ(atEnd.count(first, Drawn::caret), 0);
  EXPECT_GT(atEnd.count(second, Drawn::caret), 0);
  view->setSelectedRange({0, 0});
  const Drawn atStart(*view);
  EXPECT_GT(atStart.count({0, top, 12, line}, Drawn::caret), 0);
  EXPECT_EQ(atStart.count(second, Drawn::caret), 0);

  view->resignFirstResponder();
  EXPECT_EQ(Drawn(*view).count({0, 0, 200, 100}, Drawn::caret), 0);
}

// Presses in a row at a point, as the window host sends a double click:
// each a touch of its own that counts the presses so far.
void tapAt(UIWindow& window, CGPoint point, int presses = 1) {
  for (int press = 1; press <= presses; ++press) {
    window.layoutIfNeeded();
    auto touch = std::make_shared<UITouch>(&window, point);
    touch->tapCount = press;
    touch->phase = UITouch::Phase::began;
    window.sendEvent(UIEvent({touch}));
    touch->phase = UITouch::Phase::ended;
    window.sendEvent(UIEvent({touch}));
  }
}

// A line of text as a field of the fixture's (300 points wide at (20, 100),
// no border) shows it while it fits, measured on its own: where each caret
// position stands in the window.
struct ShownLine {
  ShownLine(const std::string& text, const UIFont& font, const CGRect& frame)
      : layout(NSAttributedString(text, {{NSAttributedString::Key::font, font}}), style(font)),
        frame(frame) {}
  static TextLayout::Style style(const UIFont& font) {
    TextLayout::Style style;
    style.font = font;
    return style;
  }
  // Natural alignment puts right-to-left text at the field's right.
  CGPoint at(std::int64_t offset, bool rightToLeft) const {
    const CGFloat start = rightToLeft ? frame.width() - layout.size().width : 0;
    return {frame.minX() + start + layout.caretRect(offset, layout.size().width)->minX(),
            frame.midY()};
  }
  // Between the caret positions `from` and `to`.
  CGPoint between(std::int64_t from, std::int64_t to, bool rightToLeft) const {
    const CGPoint a = at(from, rightToLeft), b = at(to, rightToLeft);
    return {(a.x + b.x) / 2, a.y};
  }
  TextLayout layout;
  CGRect frame;
};

std::string inserted(const std::string& text, std::int64_t at, const std::string& typed) {
  const std::u16string units = utf16FromUTF8(text);
  const auto split = static_cast<std::size_t>(at);
  return utf8FromUTF16(units.substr(0, split)) + typed + utf8FromUTF16(units.substr(split));
}

// The tap that starts editing puts the caret where the finger is, and so
// does a tap while editing goes on, in any script: typing then goes in
// there, not at the end.
TEST_F(TextInputTest, ATapPutsTheCaretWhereTheFingerIs) {
  struct Case {
    const char* text;
    bool rightToLeft;
    std::int64_t first;
    std::int64_t second;
  };
  const Case cases[] = {
      {"Call Grace tomorrow", false, 5, 1}, {"王秀英 山田花子", false, 2, 6},
      {"محمد الأحمد", true, 4, 2},          {"דוד כהן", true, 3, 5},
      {"Dr דוד כהן 42", false, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    field->resignFirstResponder();
    field->setText(c.text);
    const ShownLine line(c.text, field->font(), field->frame());
    UITesting::tap(*window, line.at(c.first, c.rightToLeft));
    ASSERT_TRUE(field->isEditing());
    EXPECT_EQ(field->selectedRange(), (NSRange{c.first, 0}));
    UITesting::tap(*window, line.at(c.second, c.rightToLeft));
    EXPECT_EQ(field->selectedRange(), (NSRange{c.second, 0}));
    UIHardwareKeyboard::insertText(*window, "X");
    EXPECT_EQ(field->text(), inserted(c.text, c.second, "X"));
  }
}

// A double tap selects the word under it (a secure field's whole text,
// whose words do not show), and the selection is drawn; a drag selects
// what it crosses; the keyboard's copy, cut and paste, and typing, act on
// what is selected.
TEST_F(TextInputTest, ADoubleTapSelectsAWordADragWhatItCrossesAndTheKeysActOnIt) {
  UIPasteboard::setGeneral(nullptr);
  field->setBackgroundColor(UIColor::white());
  field->setText("Call Grace Liu tomorrow");
  const auto press = [&](UIKeyboardHIDUsage key) {
    return UIHardwareKeyboard::press(*window, {key, UIKeyModifierFlags::control()});
  };
  {
    const ShownLine line(*field->text(), field->font(), field->frame());
    tapAt(*window, line.between(6, 7, false), 2);
    EXPECT_EQ(field->selectedRange(), (NSRange{5, 5}));
    const auto highlight = [](const UIImage::RGBA& p) {
      return p.a > 128 && p.b > 240 && p.r > 150 && p.r < 215;
    };
    const Drawn drawn(*field);
    const CGFloat grace = line.at(5, false).x - 20, liu = line.at(11, false).x - 20;
    EXPECT_GT(drawn.count({grace, 0, 20, 34}, highlight), 50);
    EXPECT_EQ(drawn.count({liu, 0, 100, 34}, highlight), 0);
    EXPECT_TRUE(press(UIKeyboardHIDUsage::keyboardC));
    EXPECT_EQ(UIPasteboard::general()->string(), "Grace");
    UIHardwareKeyboard::insertText(*window, "Ada");
    EXPECT_EQ(field->text(), "Call Ada Liu tomorrow");
    EXPECT_EQ(field->selectedRange(), (NSRange{8, 0}));
  }
  {
    const ShownLine line(*field->text(), field->font(), field->frame());
    UITesting::drag(*window, line.at(11, false), line.at(0, false));
    EXPECT_EQ(field->selectedRange(), (NSRange{0, 11}));
    EXPECT_TRUE(press(UIKeyboardHIDUsage::keyboardX));
    EXPECT_EQ(UIPasteboard::general()->string(), "Call Ada Li");
    EXPECT_EQ(field->text(), "u tomorrow");
  }
  {
    const ShownLine line(*field->text(), field->font(), field->frame());
    tapAt(*window, line.between(3, 4, false), 2);  // "tomorrow"
    EXPECT_EQ(field->selectedRange(), (NSRange{2, 8}));
    EXPECT_TRUE(press(UIKeyboardHIDUsage::keyboardV));
    EXPECT_EQ(field->text(), "u Call Ada Li");
  }
  field->resignFirstResponder();
  field->setSecureTextEntry(true);
  field->setText("two words");
  tapAt(*window, {field->frame().minX() + 10, field->frame().midY()}, 2);
  EXPECT_EQ(field->selectedRange(), (NSRange{0, 9}));
  EXPECT_FALSE(press(UIKeyboardHIDUsage::keyboardC));  // and it stays in the field
}

// Right-to-left and mixed text select as they show: a double tap the word
// under the finger, a drag what it crosses, whichever way it goes.
TEST_F(TextInputTest, ADoubleTapAndADragSelectRightToLeftAndMixedTextAsItShows) {
  struct Case {
    const char* text;
    bool rightToLeft;
    std::int64_t tapFrom, tapTo;  // the double tap lands between these
    NSRange word;
    std::int64_t dragFrom, dragTo;
    NSRange dragged;
  };
  const Case cases[] = {
      {"\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF \u05DC\u05D5\u05D9",
       true,
       5,
       6,
       {4, 3},
       9,
       1,
       {1, 8}},
      {"\u0645\u062D\u0645\u062F \u0627\u0644\u0623\u062D\u0645\u062F",
       true,
       7,
       8,
       {5, 6},
       2,
       9,
       {2, 7}},
      // Hebrew in a left-to-right line, and Latin in a right-to-left one.
      {"Dr \u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF 42", false, 4, 5, {3, 3}, 1, 5, {1, 4}},
      {"\u05E9\u05DC\u05D5\u05DD Ada \u05DC\u05DA", true, 6, 7, {5, 3}, 7, 2, {2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    field->resignFirstResponder();
    field->setText(c.text);
    ASSERT_TRUE(field->becomeFirstResponder());
    const ShownLine line(c.text, field->font(), field->frame());
    tapAt(*window, line.between(c.tapFrom, c.tapTo, c.rightToLeft), 2);
    EXPECT_EQ(field->selectedRange(), c.word);
    UITesting::drag(*window, line.at(c.dragFrom, c.rightToLeft), line.at(c.dragTo, c.rightToLeft));
    EXPECT_EQ(field->selectedRange(), c.dragged);
  }
}

// Arabic and Hebrew read from the right of a field of natural alignment,
// while it shows them and while they are edited; the caret after the last
// letter stands at the text's left end.
TEST_F(TextInputTest, RightToLeftTextStandsAtTheRightWithItsCaretAtItsEnd) {
  field->setBackgroundColor(UIColor::white());
  field->setText("محمد الأحمد");
  const ShownLine line(*field->text(), field->font(), field->frame());
  const CGFloat full = line.layout.size().width;
  const CGRect left{0, 0, 300 - full - 4, 34}, text{300 - full, 0, full, 34};
  const Drawn idle(*field);
  EXPECT_EQ(idle.count(left, Drawn::ink), 0);
  EXPECT_GT(idle.count(text, Drawn::ink), 0);
  ASSERT_TRUE(field->becomeFirstResponder());
  const Drawn editing(*field);
  EXPECT_EQ(editing.count(left, Drawn::ink), 0);
  EXPECT_GT(editing.count(text, Drawn::ink), 0);
  EXPECT_GT(editing.count({300 - full - 4, 0, 6, 34}, Drawn::caret), 0);
  EXPECT_EQ(editing.count({300 - 8, 0, 8, 34}, Drawn::caret), 0);
  field->setSelectedRange({0, 0});  // before the first letter: at the right
  EXPECT_GT(Drawn(*field).count({300 - 6, 0, 6, 34}, Drawn::caret), 0);
}

// Where the caret position `offset` of a text stands in the window, as a
// text view 300 points wide at (0, 200), with its default insets, shows it.
CGPoint textViewPoint(const std::string& text, const UIFont& font, std::int64_t offset) {
  TextLayout::Style style;
  style.font = font;
  style.numberOfLines = 0;
  style.width = 290;
  const TextLayout layout(NSAttributedString(text, {{NSAttributedString::Key::font, font}}), style);
  const CGRect caret = *layout.caretRect(offset, 290);
  return {5 + caret.minX(), 200 + 8 + caret.midY()};
}

// A text view places the caret and selects as a field does, on any line;
// a drag that scrolls it leaves the selection as it was.
TEST_F(TextInputTest, TextViewTapsAndDragsSelectButScrollingLeavesTheSelection) {
  auto view = std::make_shared<UITextView>(CGRect{0, 200, 300, 100});
  std::string text = "First line\nSecond line here";
  for (int i = 0; i < 10; ++i) text += "\nmore";
  view->setText(text);
  window->addSubview(view);
  const auto at = [&](std::int64_t offset) { return textViewPoint(text, view->font(), offset); };
  UITesting::tap(*window, at(14));  // "Sec|ond"
  ASSERT_TRUE(view->isEditing());
  EXPECT_EQ(view->selectedRange(), (NSRange{14, 0}));
  const CGPoint insideHere = at(25);
  tapAt(*window, {insideHere.x + 1, insideHere.y}, 2);
  EXPECT_EQ(view->selectedRange(), (NSRange{23, 4}));
  UITesting::drag(*window, at(2), at(8));
  EXPECT_EQ(view->selectedRange(), (NSRange{2, 6}));
  UITesting::drag(*window, at(14), {at(14).x, at(14).y - 60});
  EXPECT_GT(view->contentOffset().y, 0);
  EXPECT_EQ(view->selectedRange(), (NSRange{2, 6}));
}

// Right-to-left lines of a text view, aligned at its right, select as they
// show too: a double tap a word, a drag from one line into the next.
TEST_F(TextInputTest, TextViewSelectsRightToLeftLinesAsTheyShow) {
  auto view = std::make_shared<UITextView>(CGRect{0, 200, 300, 100});
  // "First line" and "second line here" in Hebrew.
  const std::string text =
      "\u05E9\u05D5\u05E8\u05D4 \u05E8\u05D0\u05E9\u05D5\u05E0\u05D4\n"
      "\u05E9\u05D5\u05E8\u05D4 \u05E9\u05E0\u05D9\u05D9\u05D4 \u05DB\u05D0\u05DF";
  view->setText(text);
  window->addSubview(view);
  ASSERT_TRUE(view->becomeFirstResponder());
  const auto at = [&](std::int64_t offset) { return textViewPoint(text, view->font(), offset); };
  ASSERT_GT(at(0).x, 200);               // the first line's start, at the right
  const CGPoint a = at(18), b = at(19);  // inside the second line's second word
  tapAt(*window, {(a.x + b.x) / 2, a.y}, 2);
  EXPECT_EQ(view->selectedRange(), (NSRange{17, 5}));
  UITesting::drag(*window, at(7), at(19));
  EXPECT_EQ(view->selectedRange(), (NSRange{7, 12}));
  UITesting::drag(*window, at(19), at(2));
  EXPECT_EQ(view->selectedRange(), (NSRange{2, 17}));
}

TEST_F(TextInputTest, TextViewWithoutScrollingGrowsWithItsLines) {
  struct Delegate : UITextViewDelegate {
    void textViewDidChange(UITextView& view) override { texts.push_back(view.text()); }
    std::vector<std::string> texts;
  };
  auto view = std::make_shared<UITextView>();
  auto viewDelegate = std::make_shared<Delegate>();
  view->setDelegate(viewDelegate);
  view->setScrollEnabled(false);
  view->setTextContainerInset({});
  view->textContainer().setLineFragmentPadding(0);
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  window->addSubview(view);
  NSLayoutConstraint::activate({view->topAnchor().constraintEqualTo(window->topAnchor(), 50),
                                view->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
                                view->widthAnchor().constraintEqualToConstant(200)});
  window->layoutIfNeeded();
  const CGFloat line = view->font().lineHeight();
  EXPECT_NEAR(view->frame().height(), line, 1);  // empty: one line

  view->setText("One");
  ASSERT_TRUE(view->becomeFirstResponder());
  view->insertText("\nTwo");
  view->insertText("\nThree");
  window->layoutIfNeeded();
  EXPECT_NEAR(view->frame().height(), 3 * line, 2);
  EXPECT_EQ(view->frame().width(), 200);
  EXPECT_THAT(viewDelegate->texts, ElementsAre("One\nTwo", "One\nTwo\nThree"));
}

TEST(DatePickerTest, TurningTheWheelsSnapsToTheIntervalWithinTheLimits) {
  UIDatePicker picker;
  Calendar calendar;
  calendar.setTimeZone(TimeZone::gmt());
  picker.setCalendar(calendar);
  picker.setMinuteInterval(5);
  const Date nine = Date::fromTimeIntervalSince1970(1'700'000'000 - 1'700'000'000 % 3600);
  picker.setMinimumDate(nine);
  picker.setMaximumDate(nine + 3600);
  int changes = 0;
  picker.addAction(UIAction::make([&](UIAction&) { ++changes; }), Event::valueChanged());

  picker.setDate(nine - 600);  // from code: kept within the limits, nothing sent
  EXPECT_EQ(picker.date(), nine);
  EXPECT_EQ(changes, 0);
  picker.selectDate(nine + 17 * 60 + 30);
  EXPECT_EQ(picker.date(), nine + 15 * 60);
  picker.selectDate(nine + 16 * 60);  // the same step: no change
  picker.selectDate(nine + 7200);
  EXPECT_EQ(picker.date(), nine + 3600);
  EXPECT_EQ(changes, 2);
  picker.setMinuteInterval(7);  // not a divisor of 60
  EXPECT_EQ(picker.minuteInterval(), 1);
}

}  // namespace

TEST(TextFieldSizeTest, APlaceholderWithoutAFontIsMeasuredInTheFieldsFont) {
  UITextField field;
  field.setFont(UIFont::systemFont(17));
  field.setPlaceholder("Select a primary record");
  const CGFloat plain = field.intrinsicContentSize().width;
  // A placeholder given only a colour is drawn in the field's font, and so
  // measured.
  field.setAttributedPlaceholder(NSAttributedString(
      "Select a primary record", {{NSAttributedString::Key::foregroundColor, UIColor::gray()}}));
  EXPECT_DOUBLE_EQ(field.intrinsicContentSize().width, plain);
  field.setFont(UIFont::systemFont(24));
  EXPECT_GT(field.intrinsicContentSize().width, plain);
}
