#pragma once

#include <functional>
#include <utility>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// A fixed grid of `columns` × `rows` cells of one size, built column by
// column: `content(column, row)` makes each cell, centred in a frame of
// exactly `columnWidth` × `rowHeight`; neighbouring cells touch. Every cell
// is built, visible or not. A count of zero or less gives no columns (or no
// cells in a column).
class GridView : public View {
 public:
  using CellBuilder = std::function<AnyView(int column, int row)>;

  GridView(int columns, int rows, CGFloat columnWidth, CGFloat rowHeight, CellBuilder content)
      : columns(columns),
        rows(rows),
        columnWidth(columnWidth),
        rowHeight(rowHeight),
        content(std::move(content)) {}

  AnyView body() const override;

  int columns;
  int rows;
  CGFloat columnWidth;
  CGFloat rowHeight;
  const CGFloat columnSpacing = 0;
  const CGFloat rowSpacing = 0;
  CellBuilder content;
};

// Design-time sample: 4 × 4 cells of 80 points on green, each a numbered
// circle symbol above its column and row.
struct GridView_Previews {
  static AnyView previews();
};

// Builds the wrapped view only when its own body is evaluated, afresh each
// time.
class LazyView : public View {
 public:
  explicit LazyView(std::function<AnyView()> content) : content(std::move(content)) {}
  AnyView body() const override { return content(); }

  std::function<AnyView()> content;
};
