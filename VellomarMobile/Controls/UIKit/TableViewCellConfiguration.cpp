/*
 * Lists a section's index paths by counting its rows: section 2 with three rows gives (2,0),
 * (2,1), (2,2).
 */
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"

#include "Platform/UI/UITableView.h"

std::optional<std::vector<IndexPath>> indexPaths(UITableView& table, int section) {
  const int rows = table.numberOfRows(section);
  if (rows == 0) return std::nullopt;
  std::vector<IndexPath> paths;
  for (int row = 0; row < rows; ++row) paths.push_back(IndexPath{section, row});
  return paths;
}
