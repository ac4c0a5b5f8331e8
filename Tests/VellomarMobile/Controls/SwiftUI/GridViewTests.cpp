/*
 * Hosts the grid, its preview and a lazily built view, and checks how often and in what order
 * their builder closures run. The grid tests record the builder's calls in captured locals, then
 * find the built cells by their "column,row" identifiers and compare frames. The lazy view tests
 * share one evaluation counter between the closure and the test, so a count read before and after
 * a tap shows when the body was evaluated again.
 */
#include "VellomarMobile/Controls/SwiftUI/GridView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/FileManager.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"
#include "Tests/Support/PictureForAPerson.h"

namespace {

std::string cellId(int column, int row) {
  return std::to_string(column) + "," + std::to_string(row);
}

TEST(GridView, BuildsColumnByColumnWithTouchingCellsOfOneSize) {
  std::vector<std::pair<int, int>> asked;
  HostedScreen screen(
      AnyView(GridView(3, 2, 40, 30, [&](int column, int row) -> AnyView {
        asked.emplace_back(column, row);
        // Cells larger and smaller than their frame.
        const CGFloat side = column == 1 ? 50 : 10;
        // A 50-point side overflows the 40 by 30 cell and a 10-point side underfills it, so
        // neither may change the cell's frame, and both must stay centred in it.
        return Color::red().frame(side, side).accessibilityIdentifier(cellId(column, row));
      })).accessibilityIdentifier("grid"));
  EXPECT_EQ(asked,
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
  const CGRect grid = DeclarativeTesting::findIdentifier(*screen.host, "grid")->globalFrame();
  EXPECT_EQ(grid.size, (CGSize{3 * 40, 2 * 30}));
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 2; ++row) {
      const auto cell = DeclarativeTesting::findIdentifier(*screen.host, cellId(column, row));
      const CGRect frame = DeclarativeTesting::ancestor(cell, "frame")->globalFrame();
      // Column 2, row 1 must start 80 points right of and 30 below the grid's corner, which leaves
      // no gap between neighbours.
      EXPECT_EQ(frame, (CGRect{grid.minX() + 40 * column, grid.minY() + 30 * row, 40, 30}))
          << cellId(column, row);
      EXPECT_DOUBLE_EQ(cell->globalFrame().midX(), frame.midX());
      EXPECT_DOUBLE_EQ(cell->globalFrame().midY(), frame.midY());
    }
  }
}

TEST(GridView, EmptyCountsBuildNoCells) {
  int asked = 0;
  auto count = [&](int, int) -> AnyView {
    ++asked;
    return Color::red();
  };
  HostedScreen noColumns(GridView(0, 3, 40, 30, count));
  HostedScreen noRows(GridView(2, 0, 40, 30, count));
  HostedScreen negative(GridView(-1, -1, 40, 30, count));
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(DeclarativeTesting::findNodes(*noColumns.host, "VStack").empty());
  // Two columns without rows still make their two column stacks, while zero columns make none.
  EXPECT_EQ(DeclarativeTesting::findNodes(*noRows.host, "VStack").size(), 2u);
}

TEST(GridView, PreviewNumbersCellsDownEachColumn) {
  HostedScreen screen(GridView_Previews::previews());
  EXPECT_TRUE(screen.text("C0 R3"));
  EXPECT_TRUE(screen.text("C3 R0"));
  EXPECT_LT(screen.frameOfText("C0 R0").maxY(), screen.frameOfText("C0 R1").minY());
  EXPECT_DOUBLE_EQ(screen.frameOfText("C0 R1").midX(), screen.frameOfText("C0 R0").midX());
  // The point lies 2 points inside the corner of a 320-point square centred on the 390 by 844
  // screen.
  EXPECT_EQ(screen.pixel({195 - 160 + 2, 422 - 160 + 2}), (UIImage::RGBA{52, 199, 89, 255}));
  testsupport::writePictureForAPerson(*screen.window, "grid-view.png");
}

// Reads its state in the body and hands the value to the closure, so a tap that raises the count
// leads to a new closure and one more evaluation. The counter is borrowed and must outlive the
// view.
class Counter : public View {
 public:
  explicit Counter(int* evaluations) : evaluations_(evaluations) {}
  AnyView body() const override {
    return AnyView(LazyView([evaluations = evaluations_, count = count_.get()] {
             ++*evaluations;
             return Text("Count " + std::to_string(count));
           }))
        .onTapGesture([count = count_] { count.set(count + 1); });
  }

 private:
  int* evaluations_;
  State<int> count_{this, 0};
};

TEST(LazyView, CallsItsClosureOnlyWhenItsBodyIsEvaluated) {
  int evaluations = 0;
  // This view is not hosted, so the evaluation counted further down comes from Counter alone.
  const LazyView lazy([&] {
    ++evaluations;
    return Text("Built");
  });
  EXPECT_EQ(evaluations, 0);
  HostedScreen screen{Counter(&evaluations)};
  EXPECT_EQ(evaluations, 1);
  screen.tap(screen.text("Count 0"));
  EXPECT_TRUE(screen.text("Count 1"));
  EXPECT_EQ(evaluations, 2);
}

}  // namespace
