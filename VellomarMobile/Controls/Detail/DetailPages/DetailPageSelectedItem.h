#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Application/ViewModel/DismissMode.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"

// What a list page publishes when the user picks one of its rows (the row,
// mode `none`), and again when the screen opened for it closes (no row, the
// way it closed). The paged screen turns the first into a push and the
// second into a pop.
struct DetailPageSelectedItem {
  std::shared_ptr<DetailPageItemViewModel> item{};
  DismissMode dismissMode = DismissMode::none;

  static DetailPageSelectedItem select(std::shared_ptr<DetailPageItemViewModel> item) {
    return {std::move(item), DismissMode::none};
  }
  static DetailPageSelectedItem dismiss(DismissMode dismissMode = DismissMode::manual) {
    return {nullptr, dismissMode};
  }

  bool isSelected() const { return item != nullptr; }

  // The same mode, and no row on either side or equal rows (by the rows'
  // own equality).
  friend bool operator==(const DetailPageSelectedItem& a, const DetailPageSelectedItem& b) {
    if (a.dismissMode != b.dismissMode) return false;
    if (!a.item || !b.item) return !a.item && !b.item;
    return *a.item == *b.item;
  }
};
