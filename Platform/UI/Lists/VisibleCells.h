#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/IndexPath.h"

// The cells a list (table or collection view) shows, by item, and what both
// lists do with them. Included by the lists' sources only.
namespace VisibleCells {

template <class Cell>
using Map = std::map<IndexPath, std::shared_ptr<Cell>>;

template <class Cell>
std::vector<std::shared_ptr<Cell>> cells(const Map<Cell>& visible) {
  std::vector<std::shared_ptr<Cell>> result;
  for (const auto& [ip, cell] : visible) result.push_back(cell);
  return result;
}

template <class Cell>
std::vector<IndexPath> indexPaths(const Map<Cell>& visible) {
  std::vector<IndexPath> result;
  for (const auto& [ip, cell] : visible) result.push_back(ip);
  return result;
}

template <class Cell>
std::shared_ptr<Cell> cellAt(const Map<Cell>& visible, const IndexPath& indexPath) {
  const auto it = visible.find(indexPath);
  return it == visible.end() ? nullptr : it->second;
}

template <class Cell>
std::optional<IndexPath> indexPathOf(const Map<Cell>& visible, const Cell& cell) {
  for (const auto& [ip, c] : visible) {
    if (c.get() == &cell) return ip;
  }
  return std::nullopt;
}

// Takes the cells of items no longer `wanted` off the screen first (so the
// new items can reuse them), handing each to `recycle(indexPath, cell)`.
template <class Cell, class Wanted, class Recycle>
void removeUnwanted(Map<Cell>& visible, const Wanted& wanted, const Recycle& recycle) {
  for (auto it = visible.begin(); it != visible.end();) {
    if (!wanted(it->first)) {
      const auto cell = it->second;
      const IndexPath ip = it->first;
      it = visible.erase(it);
      recycle(ip, cell);
    } else {
      ++it;
    }
  }
}

// Tells `willDisplay(cell, indexPath)` of the items that appeared and are
// still on screen.
template <class Cell, class WillDisplay>
void tellAppeared(const Map<Cell>& visible, const std::vector<IndexPath>& appeared,
                  const WillDisplay& willDisplay) {
  for (const IndexPath& ip : appeared) {
    if (const auto it = visible.find(ip); it != visible.end()) willDisplay(*it->second, ip);
  }
}

}  // namespace VisibleCells
