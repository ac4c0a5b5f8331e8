/*
 * Checks three view helpers on a real window or a hosted screen: giving up keyboard focus, turning
 * a vector into indexed stack rows, and reporting a view's measured size. The small views here
 * hold State and expose it through copies of the handle: a tap closure or the test sets a new
 * value, the hosted tree is rebuilt, and the test then reads texts and frames from it. Pointers
 * handed to these views refer to locals of the test, which are declared before the screen and so
 * outlive it.
 */
#include "VellomarMobile/Controls/SwiftUI/ViewExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/UI/UITextField.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"

namespace {

TEST(HideKeyboard, TheFocusedFieldGivesUpFocus) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->makeKeyAndVisible();
  hideKeyboard();  // nothing focused: nothing happens

  auto field = std::make_shared<UITextField>();
  field->setFrame({20, 100, 200, 40});
  window->addSubview(field);
  ASSERT_TRUE(field->becomeFirstResponder());
  hideKeyboard();
  EXPECT_FALSE(field->isFirstResponder());
}

TEST(EnumeratedForEach, RowsGetTheirIndexAndJoinTheSurroundingStack) {
  const std::vector<std::string> letters{"a", "b", "c"};
  HostedScreen screen(VStack(
      {.spacing = 10}, {Text("Above"), EnumeratedForEach<std::string>(
                                           letters, [](int index, const std::string& letter) {
                                             return Text(std::to_string(index) + ": " + letter);
                                           })}));
  ASSERT_TRUE(screen.text("0: a"));
  ASSERT_TRUE(screen.text("2: c"));
  // Stack children: the stack's spacing lies between the rows.
  EXPECT_DOUBLE_EQ(screen.frameOfText("1: b").minY(), screen.frameOfText("0: a").maxY() + 10);
  EXPECT_DOUBLE_EQ(screen.frameOfText("0: a").minY(), screen.frameOfText("Above").maxY() + 10);

  // An empty vector gives no rows, so there is no Text node anywhere in this tree.
  HostedScreen empty(VStack({EnumeratedForEach<std::string>(
      {}, [](int, const std::string& letter) { return Text(letter); })}));
  EXPECT_TRUE(DeclarativeTesting::findNodes(*empty.host, "Text").empty());
}

// A row that counts its taps in state of its own.
class CountingRow : public View {
 public:
  CountingRow(int index, std::string name) : index_(index), name_(std::move(name)) {}
  AnyView body() const override {
    // The text is index, name and tap count, so "0 a 1" is row 0, named a, tapped once. The
    // closure takes a copy of the State handle, not `this`; setting through the copy changes the
    // row's own count.
    return Text(std::to_string(index_) + " " + name_ + " " + std::to_string(taps_.get()))
        .onTapGesture([taps = taps_] { taps.set(taps + 1); });
  }

 private:
  int index_;
  std::string name_;
  State<int> taps_{this, 0};
};

class ViewExtensionRows : public View {
 public:
  explicit ViewExtensionRows(std::optional<State<std::vector<std::string>>>* items)
      : items_(items) {}
  AnyView body() const override {
    // Hands the list's state to the test, which can then change the rows from outside. This runs
    // on each evaluation of the body, and emplace replaces the handle stored before.
    items_->emplace(names_);
    return VStack(
        {EnumeratedForEach<std::string>(names_.get(), [](int index, const std::string& name) {
          return CountingRow(index, name);
        })});
  }

 private:
  std::optional<State<std::vector<std::string>>>* items_;
  State<std::vector<std::string>> names_{this, {"a", "b"}};
};

TEST(EnumeratedForEach, RowsAreIdentifiedByPosition) {
  std::optional<State<std::vector<std::string>>> items;
  HostedScreen screen{ViewExtensionRows(&items)};
  screen.tap(screen.text("0 a 0"));
  ASSERT_TRUE(screen.text("0 a 1"));
  // A new first element: the first row keeps its state and shows it; one
  // row more at the end.
  items->set({"z", "a", "b"});
  screen.settle();
  // The count belongs to the position: row 0 keeps its 1 though its name is now z, while a, moved
  // to row 1, shows that row's 0.
  EXPECT_TRUE(screen.text("0 z 1"));
  EXPECT_TRUE(screen.text("1 a 0"));
  EXPECT_TRUE(screen.text("2 b 0"));
}

class ViewExtensionGrowing : public View {
 public:
  explicit ViewExtensionGrowing(std::vector<CGSize>* sizes) : sizes_(sizes) {}
  AnyView body() const override {
    // The padding lies inside readSize and the 300 by 300 frame outside it, so the reported size
    // covers the padded text but not the frame.
    return VStack({readSize(Text(text_.get()).padding(10).onTapGesture([text = text_] {
             text.set(text.get() + " longer");
           }),
                            [sizes = sizes_](const CGSize& size) { sizes->push_back(size); })})
        .frame(300, 300);
  }

 private:
  std::vector<CGSize>* sizes_;
  State<std::string> text_{this, "Short"};
};

TEST(ReadSize, ReportsTheMeasuredViewsOwnSizeAndEachChange) {
  std::vector<CGSize> sizes;
  HostedScreen screen{ViewExtensionGrowing(&sizes)};
  ASSERT_EQ(sizes.size(), 1u);
  const CGRect text = screen.frameOfText("Short");
  // Padding of 10 on both sides adds 2 * 10 = 20 to the width and to the height.
  EXPECT_EQ(sizes[0], (CGSize{text.width() + 20, text.height() + 20}));

  screen.tap(screen.text("Short"));
  // Exactly one more report: the longer text changed the size once.
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_DOUBLE_EQ(sizes[1].width, screen.frameOfText("Short longer").width() + 20);
  EXPECT_GT(sizes[1].width, sizes[0].width);
}

}  // namespace
