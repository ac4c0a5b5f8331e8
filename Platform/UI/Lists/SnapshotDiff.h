#pragma once

#include <vector>

#include "Platform/UI/Lists/BatchUpdate.h"

// The shape of a snapshot for diffing: section and item identities as
// numbers (equal values, equal numbers).
struct SnapshotShape {
  std::vector<int> sections;
  std::vector<std::vector<int>> items;
};

// The batch update that turns the old shape into the new one: sections and
// items outside the longest common order are deleted and inserted (an item
// that moves is deleted where it was and inserted where it is); items named
// in `reloaded` that stay are reloaded.
BatchUpdate snapshotDifference(const SnapshotShape& before, const SnapshotShape& after,
                               const std::vector<int>& reloaded);
