#pragma once

#include <compare>
#include <string>

// A row (or item) in a section of a table or collection view.
// `IndexPath{.section = 0, .row = 3}`; `item()` is the row for collections.
struct IndexPath {
  int section = 0;
  int row = 0;

  static constexpr IndexPath forRow(int row, int section) { return {section, row}; }
  static constexpr IndexPath forItem(int item, int section) { return {section, item}; }
  constexpr int item() const { return row; }

  friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
  // "[0, 3]", as the platform writes it.
  std::string description() const {
    return "[" + std::to_string(section) + ", " + std::to_string(row) + "]";
  }
};
