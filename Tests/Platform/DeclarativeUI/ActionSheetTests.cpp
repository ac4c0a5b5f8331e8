// The platform action sheet presented from a view's state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostedScreen.h"
#include "Platform/DeclarativeUI/ActionSheet.h"
#include "Platform/UI/Testing/UITesting.h"

namespace {

// A counter that opens a sheet without a cancel button.
class SheetScreen : public View {
 public:
  // The log is held by reference, so the vector must outlive the screen that hosts this view.
  explicit SheetScreen(std::vector<std::string>& log) : log_(log) {}
  AnyView body() const override {
    auto shown = shown_.binding();
    // A local reference lets the closures below capture the vector itself rather than this view.
    auto& log = log_;
    auto content = VStack({Text("Count " + std::to_string(count_.get())),
                           Button(Text("More"), [count = count_] { count.set(count + 1); }),
                           Button(Text("Open"), [shown] { shown.set(true); })});
    return actionSheet(content, shown, [shown, &log] {
      // Reads the binding at the moment the action runs, so the logged text tells whether the
      // sheet still counted as presented: "remove, shown" if it did, plain "remove" if its state
      // was already false.
      auto remove = [shown, &log] { log.push_back(shown.get() ? "remove, shown" : "remove"); };
      return ActionSheet(Text("Remove the task?"), Text("It cannot be undone."),
                         {Alert::Button::destructive(Text("Remove"), remove),
                          Alert::Button::defaultButton(Text("Keep"))});
    });
  }

 private:
  std::vector<std::string>& log_;
  State<int> count_{this, 0};
  State<bool> shown_{this, false};
};

TEST(ActionSheet, ShowsWhilePresentedAndClosesBeforeAButtonsAction) {
  std::vector<std::string> log;
  HostedScreen screen{SheetScreen(log), {47, 0, 34, 0}};
  // Raises the count to 1 before the sheet opens, which gives the content a state whose survival
  // can be checked at the end.
  screen.tap(screen.text("More"));
  EXPECT_FALSE(screen.text("Remove the task?"));

  screen.tap(screen.text("Open"));
  ASSERT_TRUE(screen.text("Remove the task?"));
  const CGRect title = screen.frameOfText("Remove the task?");
  const CGRect message = screen.frameOfText("It cannot be undone.");
  const CGRect remove = screen.frameOfText("Remove");
  const CGRect keep = screen.frameOfText("Keep");
  EXPECT_LT(title.maxY(), message.minY());
  EXPECT_LT(message.maxY(), remove.minY());
  EXPECT_LT(remove.maxY(), keep.minY());
  // 844 less the bottom inset of 34 passed to the screen leaves 810, the lowest edge the last
  // button may reach.
  EXPECT_LE(keep.maxY(), 844 - 34);

  // Without a cancel button a tap beside the sheet does nothing.
  UITesting::tap(*screen.window, {195, 100});
  screen.settle();
  EXPECT_TRUE(screen.text("Remove the task?"));

  screen.tap(screen.text("Remove"));
  // Plain "remove" shows that the binding was already false when the action ran, and the single
  // entry that it ran once.
  EXPECT_EQ(log, (std::vector<std::string>{"remove"}));
  EXPECT_FALSE(screen.text("Remove the task?"));
  // The content under the sheet kept its state.
  EXPECT_TRUE(screen.text("Count 1"));
}

}  // namespace
