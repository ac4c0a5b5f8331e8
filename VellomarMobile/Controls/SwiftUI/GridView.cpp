/*
 * Lays out a fixed grid as a row of columns, calling the cell builder for each column and row
 * index, both counted from zero.
 */
#include "VellomarMobile/Controls/SwiftUI/GridView.h"

#include <string>

AnyView GridView::body() const {
  // The closures hold a copy of the grid, not `this`, so they stay valid if they run after this
  // view object is gone.
  return HStack({.alignment = VerticalAlignment::center, .spacing = columnSpacing},
                {ForEach(0, columns, [grid = *this](int column) -> AnyView {
                  return VStack(
                      {.alignment = HorizontalAlignment::center, .spacing = grid.rowSpacing},
                      {ForEach(0, grid.rows, [grid, column](int row) -> AnyView {
                        return grid.content(column, row).frame(grid.columnWidth, grid.rowHeight);
                      })});
                })});
}

AnyView GridView_Previews::previews() {
  return AnyView(GridView(4, 4, 80, 80,
                          [](int column, int row) -> AnyView {
                            // Numbers run down a column first: column 2, row 3 gives 2 * 4 + 3 =
                            // 11. The factor has to match the row count of 4 for the numbers to
                            // stay unique.
                            const int number = column * 4 + row;
                            return VStack({Image::systemName(std::to_string(number) + ".circle"),
                                           Text("C" + std::to_string(column) + " R" +
                                                std::to_string(row))})
                                .frame(60, 60)
                                .border(Color::gray(), 1);
                          }))
      .background(Color(UIColor::systemGreen()));
}
