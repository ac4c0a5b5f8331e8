// The test helpers: finding views and constraints, tapping, dragging, dumping.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"

namespace {

// An app-side view class with a type name of its own.
class TasksFooterView : public UIView {
  // The string lookup, the constraint's identifier and the dump in these tests all depend on this
  // name.
  UI_TYPE_NAME(TasksFooterView)
};

// The window holds the footer, which holds the title and then the button; that order decides the
// order of search results and dump lines.
struct Tree {
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 200, 200});
  std::shared_ptr<TasksFooterView> footer = std::make_shared<TasksFooterView>();
  std::shared_ptr<UILabel> title = std::make_shared<UILabel>();
  std::shared_ptr<UIButton> button = std::make_shared<UIButton>();

  Tree() {
    // As in UIKit, a mask left translated would add constraints from the footer's empty frame, at
    // odds with the ones activated below.
    footer->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(footer);
    footer->addSubview(title);
    footer->addSubview(button);
    title->setText("No tasks");
    button->setTitle("Add", UIControl::State::normal());
    button->setAccessibilityIdentifier("footer-add");
    button->setFrame({0, 40, 80, 40});
    auto centerX = footer->centerXAnchor().constraintEqualTo(window->centerXAnchor());
    // Comes out as TasksFooterView-UIWindow-CenterX, which the constraint test looks up as a
    // literal.
    centerX->setIdentifier(std::string(TasksFooterView::kTypeName) + "-" +
                           std::string(UIWindow::kTypeName) + "-CenterX");
    NSLayoutConstraint::activate({centerX,
                                  footer->topAnchor().constraintEqualTo(window->topAnchor()),
                                  footer->widthAnchor().constraintEqualToConstant(100),
                                  footer->heightAnchor().constraintEqualToConstant(100)});
    // Solves the constraints now, so tests see final frames: the footer's x is (200 - 100) / 2 =
    // 50 and its y is 0.
    window->layoutIfNeeded();
  }
};

TEST(UITestingTest, FindsViewsByClassIdentifierTextAndTypeName) {
  Tree t;
  EXPECT_EQ(UITesting::findViews<UILabel>(t.window).size(),
            2u);  // the title and the button's label
  EXPECT_EQ(UITesting::findView<UIButton>(t.window), t.button);
  EXPECT_EQ(UITesting::findViews(t.window, "TasksFooterView").front(), t.footer);
  EXPECT_EQ(UITesting::findView(t.window, "footer-add"), t.button);
  EXPECT_EQ(UITesting::findView(t.window, "missing"), nullptr);
  const auto withText = UITesting::findViewsWithText(t.window, "Add");
  ASSERT_EQ(withText.size(), 2u);  // the button and its title label
  // A parent comes before its subviews in the results, so the button precedes its label.
  EXPECT_EQ(withText.front(), t.button);
  EXPECT_EQ(UITesting::findViewsWithText(t.window, "No tasks").front(), t.title);
}

TEST(UITestingTest, FindsConstraintsByIdentifier) {
  Tree t;
  const auto constraint = UITesting::findConstraint(*t.window, "TasksFooterView-UIWindow-CenterX");
  ASSERT_NE(constraint, nullptr);
  EXPECT_EQ(constraint->firstItem(), t.footer.get());
  EXPECT_EQ(t.footer->frame(), CGRect(50, 0, 100, 100));
  EXPECT_EQ(UITesting::findConstraint(*t.window, "nothing"), nullptr);
}

TEST(UITestingTest, TapsGoWhereHitTestingSends) {
  Tree t;
  int taps = 0;
  t.button->addAction(UIAction::make([&](UIAction&) { ++taps; }),
                      UIControl::Event::touchUpInside());
  EXPECT_EQ(UITesting::tap(*t.button), t.button);
  EXPECT_EQ(taps, 1);
  // A view laid over the button takes the tap.
  auto cover = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
  // Added last, the cover lies in front, and its 100 by 100 area contains the button's whole
  // frame, (0, 40, 80, 40). The tap therefore lands on the cover wherever in the button it is
  // aimed, and the count stays at 1.
  t.footer->addSubview(cover);
  EXPECT_EQ(UITesting::tap(*t.button), cover);
  EXPECT_EQ(taps, 1);
  // The footer starts at x = 50, so at (5, 5) there is only the window itself to hit.
  EXPECT_EQ(UITesting::tap(*t.window, {5, 5}), t.window);
  EXPECT_EQ(UITesting::tap(*std::make_shared<UIButton>()), nullptr);  // not in a window
}

// Logs where the touches it receives are, in its own coordinates.
class TouchPathLog : public UIView {
 public:
  using UIView::UIView;
  void touchesBegan(const UITouchSet& touches, const UIEvent&) override { log("began", touches); }
  void touchesMoved(const UITouchSet& touches, const UIEvent&) override { log("moved", touches); }
  void touchesEnded(const UITouchSet& touches, const UIEvent&) override { log("ended", touches); }

  std::vector<std::pair<std::string, CGPoint>> events;

 private:
  // Asking for the location in this view makes the entries independent of where the view sits in
  // the window.
  void log(const std::string& phase, const UITouchSet& touches) {
    for (const auto& touch : touches) events.emplace_back(phase, touch->location(this));
  }
};

TEST(UITestingTest, DragsAlongAPathThatTurnsBack) {
  Tree t;
  auto pad = std::make_shared<TouchPathLog>(CGRect{0, 100, 200, 100});
  t.window->addSubview(pad);
  // The path is in window coordinates and the log in the pad's, whose origin is (0, 100): y values
  // 120, 180 and 110 are logged as 20, 80 and 10. The first point begins the touch, each later one
  // moves it, and the end repeats the last point, so three points give four events.
  EXPECT_EQ(UITesting::drag(*t.window, {{100, 120}, {100, 180}, {100, 110}}), pad);
  const std::vector<std::pair<std::string, CGPoint>> expected{
      {"began", {100, 20}}, {"moved", {100, 80}}, {"moved", {100, 10}}, {"ended", {100, 10}}};
  EXPECT_EQ(pad->events, expected);
  // An empty path has no point at which to begin a touch, so no view is returned.
  EXPECT_EQ(UITesting::drag(*t.window, std::vector<CGPoint>{}), nullptr);
}

TEST(UITestingTest, DumpsTheTreeAsIndentedText) {
  Tree t;
  t.button->setSelected(true);
  const std::string dump = UITesting::dumpViewTree(*t.footer);
  // Each level indents by two spaces, and an id, text or selected mark shows up just where the
  // view has one. The inner label's frame is set by the button, so it is read from the view
  // instead of being written out; substr(1) drops its opening parenthesis, which the literal
  // before it already supplies.
  EXPECT_EQ(dump,
            "TasksFooterView frame=(50, 0, 100, 100)\n"
            "  UILabel frame=(0, 0, 0, 0) text=\"No tasks\"\n"
            "  UIButton frame=(0, 40, 80, 40) id=\"footer-add\" title=\"Add\" selected\n"
            "    UILabel frame=(" +
                t.button->titleLabel()->frame().description().substr(1) + " text=\"Add\"\n");
}

}  // namespace
