#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Layout/Solver.h"

namespace cassowary {
namespace {

using strength::fromLayoutPriority;

// Above every layout priority below 1000: the window's size is not up for negotiation.
constexpr double kWindowStrength = strength::create(1000, 0, 0);

// The horizontal half of a view's frame, as the view layer lays it out.
struct Span {
  explicit Span(const std::string& name) : left(name + ".left"), width(name + ".width") {}
  Expression right() const { return left + width; }

  Variable left;
  Variable width;
};

// A window whose width is an edit variable, and two views side by side inside it:
//   |-20-[fixed(100)]-8-[fill]-20-|
class TwoViewsInAWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    solver.addConstraint(window.left == 0);
    solver.addConstraint(fixed.left == window.left + 20);       // leading
    solver.addConstraint(fill.left == fixed.right() + 8);       // spacing
    solver.addConstraint(window.right() == fill.right() + 20);  // trailing
    solver.addConstraint(fixedWidth);
    solver.addConstraint(fill.width >= 0);
    solver.addEditVariable(window.width, kWindowStrength);
  }

  void layOut(double windowWidth) {
    solver.suggestValue(window.width, windowWidth);
    solver.updateVariables();
  }

  Solver solver;
  Span window{"window"};
  Span fixed{"fixed"};
  Span fill{"fill"};
  Constraint fixedWidth = fixed.width == 100;
};

TEST_F(TwoViewsInAWindow, WindowWidthDrivesTheLayout) {
  for (const double width : {400.0, 1024.0, 148.0, 320.0}) {
    SCOPED_TRACE(width);
    layOut(width);
    EXPECT_DOUBLE_EQ(window.width.value(), width);
    EXPECT_DOUBLE_EQ(fixed.left.value(), 20);
    EXPECT_DOUBLE_EQ(fixed.width.value(), 100);
    EXPECT_DOUBLE_EQ(fill.left.value(), 128);
    EXPECT_DOUBLE_EQ(fill.width.value(), width - 148);
  }

  // Too narrow for the required widths: the window gives way, not the layout.
  layOut(100);
  EXPECT_DOUBLE_EQ(window.width.value(), 148);
  EXPECT_DOUBLE_EQ(fill.width.value(), 0);
}

TEST_F(TwoViewsInAWindow, PrioritiesDecideWhichViewShrinks) {
  // The fixed view becomes a label of natural width 100 that hugs at 250 and resists
  // compression at 750; the other view wants at least 60 at 999.
  solver.removeConstraint(fixedWidth);
  solver.addConstraint((fixed.width <= 100) | fromLayoutPriority(250));
  solver.addConstraint((fixed.width >= 100) | fromLayoutPriority(750));
  solver.addConstraint((fill.width >= 60) | fromLayoutPriority(999));
  solver.addConstraint(fixed.width >= 0);

  struct Case {
    double window;
    double fixedWidth;
    double fillWidth;
  };
  for (const Case& testCase : std::vector<Case>{
           {400, 100, 252},  // room for both: the label keeps its natural width
           {200, 92, 60},    // the label is compressed before the 999 minimum gives
           {100, 0, 52},     // nothing left to compress: the 999 minimum gives way
           {300, 100, 152},  // and everything comes back
       }) {
    SCOPED_TRACE(testCase.window);
    layOut(testCase.window);
    EXPECT_DOUBLE_EQ(window.width.value(), testCase.window);
    EXPECT_NEAR(fixed.width.value(), testCase.fixedWidth, 1e-9);
    EXPECT_NEAR(fill.width.value(), testCase.fillWidth, 1e-9);
    EXPECT_NEAR(fill.right().value() + 20, testCase.window, 1e-9);
  }
}

TEST_F(TwoViewsInAWindow, ChangingAConstantIsRemoveAndAdd) {
  layOut(400);
  solver.removeConstraint(fixedWidth);
  fixedWidth = fixed.width == 150;
  solver.addConstraint(fixedWidth);
  solver.updateVariables();
  EXPECT_DOUBLE_EQ(fill.left.value(), 178);
  EXPECT_DOUBLE_EQ(fill.width.value(), 202);
}

TEST(SolverLayoutTests, LongChainStaysExactThroughEdits) {
  // A row of equal-width views with 2 points between them filling a window; then one gap
  // is replaced by a wider one. Exercises many degenerate pivots and long rows.
  constexpr int kCount = 150;
  Solver solver;
  Variable windowWidth("window.width");
  std::vector<Span> views;
  views.reserve(kCount);
  for (int i = 0; i < kCount; ++i) views.emplace_back("view" + std::to_string(i));

  solver.addConstraint(views.front().left == 0);
  std::vector<Constraint> gaps;
  for (int i = 1; i < kCount; ++i) {
    gaps.push_back(views[i].left == views[i - 1].right() + 2);
    solver.addConstraint(gaps.back());
    solver.addConstraint(views[i].width == views[0].width);
  }
  solver.addConstraint(views.back().right() == windowWidth);
  solver.addConstraint(views[0].width >= 0);
  solver.addEditVariable(windowWidth, strength::strong);

  for (const double width : {1000.0, 2000.0, 298.0, 0.0}) {
    SCOPED_TRACE(width);
    solver.suggestValue(windowWidth, width);
    solver.updateVariables();
    const double expected = std::max(0.0, (width - 2.0 * (kCount - 1)) / kCount);
    EXPECT_NEAR(views[kCount / 2].width.value(), expected, 1e-9);
    EXPECT_NEAR(views.back().right().value(), std::max(width, 298.0), 1e-9);
  }

  solver.suggestValue(windowWidth, 1000);
  solver.removeConstraint(gaps[kCount / 2]);
  solver.addConstraint(views[kCount / 2 + 1].left == views[kCount / 2].right() + 151);
  solver.updateVariables();
  EXPECT_NEAR(views[0].width.value(), (1000.0 - 298.0 - 149.0) / kCount, 1e-9);
  EXPECT_NEAR(views.back().right().value(), 1000, 1e-9);
}

}  // namespace
}  // namespace cassowary
