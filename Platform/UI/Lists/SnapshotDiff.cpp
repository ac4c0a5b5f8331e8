/*
 * Keeps a longest common subsequence of the sections, then one of the items in each kept pair, and
 * records the rest as changes. Items of deleted or inserted sections get no row entries, as the
 * section entry covers them.
 */
#include "Platform/UI/Lists/SnapshotDiff.h"

#include <algorithm>

namespace {

// For each element of a and b, whether it is part of a longest common
// subsequence of the two.
std::pair<std::vector<bool>, std::vector<bool>> commonOrder(const std::vector<int>& a,
                                                            const std::vector<int>& b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> length(n + 1, std::vector<int>(m + 1, 0));
  // Each cell holds the common length of the two tails from i and j, so filling runs backwards;
  // the extra zero row and column stand for empty tails.
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      length[i][j] =
          a[i] == b[j] ? length[i + 1][j + 1] + 1 : std::max(length[i + 1][j], length[i][j + 1]);
    }
  }
  std::vector<bool> inA(n, false), inB(m, false);
  std::size_t i = 0, j = 0;
  while (i < n && j < m) {
    if (a[i] == b[j]) {
      inA[i++] = true;
      inB[j++] = true;
    } else if (length[i + 1][j] >= length[i][j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
  return {inA, inB};
}

}  // namespace

BatchUpdate snapshotDifference(const SnapshotShape& before, const SnapshotShape& after,
                               const std::vector<int>& reloaded) {
  BatchUpdate update;
  const auto [keptOld, keptNew] = commonOrder(before.sections, after.sections);
  for (std::size_t s = 0; s < before.sections.size(); ++s) {
    if (!keptOld[s]) update.deletedSections.push_back(static_cast<int>(s));
  }
  for (std::size_t s = 0; s < after.sections.size(); ++s) {
    if (!keptNew[s]) update.insertedSections.push_back(static_cast<int>(s));
  }
  // Kept sections pair up in order.
  std::size_t n = 0;
  // Both flag lists mark equally many sections, so the inner search always finds a partner.
  for (std::size_t o = 0; o < before.sections.size(); ++o) {
    if (!keptOld[o]) continue;
    while (!keptNew[n]) ++n;
    const auto& oldItems = before.items[o];
    const auto& newItems = after.items[n];
    const auto [itemsOld, itemsNew] = commonOrder(oldItems, newItems);
    for (std::size_t r = 0; r < oldItems.size(); ++r) {
      const IndexPath ip{static_cast<int>(o), static_cast<int>(r)};
      // Deletion and reload exclude each other, and both use old positions.
      if (!itemsOld[r]) {
        update.deletedRows.push_back(ip);
      } else if (std::find(reloaded.begin(), reloaded.end(), oldItems[r]) != reloaded.end()) {
        update.reloadedRows.push_back(ip);
      }
    }
    for (std::size_t r = 0; r < newItems.size(); ++r) {
      if (!itemsNew[r]) update.insertedRows.push_back({static_cast<int>(n), static_cast<int>(r)});
    }
    ++n;
  }
  return update;
}
