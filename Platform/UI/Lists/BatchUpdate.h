#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/IndexPath.h"

// The changes of one batch update of a table or collection view, checked
// against the counts before and after it the way the platform checks them,
// and the way old index paths move. Deletions and reloads name positions
// before the update, insertions positions after it.
struct BatchUpdate {
  std::vector<int> deletedSections;
  std::vector<int> insertedSections;
  std::vector<int> reloadedSections;
  std::vector<IndexPath> deletedRows;
  std::vector<IndexPath> insertedRows;
  std::vector<IndexPath> reloadedRows;

  bool empty() const;
  void append(const BatchUpdate& other);

  // None when the counts after the update (rows per section) follow from the
  // counts before it and the changes; otherwise the platform's explanation.
  // `rows` names the rows ("rows" or "items").
  std::optional<std::string> validate(const std::vector<int>& before, const std::vector<int>& after,
                                      const std::string& rows) const;

  // Where an old section or row is after the update; none when deleted.
  // Only for a valid update.
  std::optional<int> newSection(int oldSection, const std::vector<int>& before,
                                const std::vector<int>& after) const;
  std::optional<IndexPath> newIndexPath(const IndexPath& old, const std::vector<int>& before,
                                        const std::vector<int>& after) const;
  // The new row of every row of an old section that stays (-1 for a deleted
  // one).
  std::vector<int> newRows(int oldSection, const std::vector<int>& before,
                           const std::vector<int>& after) const;
  // Whether the row's content is to be made again (reloaded row or section).
  bool reloads(const IndexPath& old) const;
};
