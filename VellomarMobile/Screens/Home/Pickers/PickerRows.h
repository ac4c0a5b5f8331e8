#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"

// The index of the picker's row with the id; none when no row has it.
inline std::optional<std::size_t> pickerRowIndex(const std::vector<SelectableItem>& rows,
                                                 std::int64_t id) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].id == id) return i;
  }
  return std::nullopt;
}

// Toggles the selection of the picker's row with the id, clearing every
// other row's with `isSingleChoice`, publishes the rows so changed and
// answers the row as toggled; none, with nothing published, when no row has
// the id.
inline std::optional<SelectableItem> togglePickerRow(Published<std::vector<SelectableItem>>& rows,
                                                     std::int64_t id, bool isSingleChoice) {
  auto changed = rows.get();
  auto found = std::find_if(changed.begin(), changed.end(),
                            [id](const SelectableItem& row) { return row.id == id; });
  if (found == changed.end()) return std::nullopt;
  found->isSelected = !found->isSelected;
  if (isSingleChoice) {
    for (auto& row : changed) {
      if (&row != &*found) row.isSelected = false;
    }
  }
  SelectableItem toggled = *found;
  rows = std::move(changed);
  return toggled;
}
