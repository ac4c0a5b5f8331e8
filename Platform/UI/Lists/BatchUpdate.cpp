/*
 * Checks a batch of section and row changes against the counts on both sides of it, and works out
 * where old positions end up. The two halves share one mapping: newSection pairs surviving old
 * sections with new positions that are not inserted, and validate, newIndexPath and newRows build
 * on it. Row mapping repeats the same pairing inside a section. Positions are looked up by linear
 * search, so the lists need no sorting. Only append changes the lists; the rest just read them.
 */
#include "Platform/UI/Lists/BatchUpdate.h"

#include <algorithm>

namespace {

template <class T>
bool has(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int countIn(const std::vector<IndexPath>& rows, int section) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                        [section](const auto& p) { return p.section == section; }));
}

std::string number(std::size_t n) {
  return std::to_string(n);
}

}  // namespace

bool BatchUpdate::empty() const {
  return deletedSections.empty() && insertedSections.empty() && reloadedSections.empty() &&
         deletedRows.empty() && insertedRows.empty() && reloadedRows.empty();
}

// Values already present are skipped, so {1, 3} with {3, 4} added gives {1, 3, 4}; a repeated
// entry would count twice in the totals validate compares. Positions are taken over unshifted, so
// both updates must refer to the same state before and the same state after.
void BatchUpdate::append(const BatchUpdate& o) {
  auto add = [](auto& to, const auto& from) {
    for (const auto& v : from) {
      if (!has(to, v)) to.push_back(v);
    }
  };
  add(deletedSections, o.deletedSections);
  add(insertedSections, o.insertedSections);
  add(reloadedSections, o.reloadedSections);
  add(deletedRows, o.deletedRows);
  add(insertedRows, o.insertedRows);
  add(reloadedRows, o.reloadedRows);
}

// The first check that fails decides the message. Ranges come before totals, and row ranges before
// the per-section sums, so the later steps work with positions known to exist.
std::optional<std::string> BatchUpdate::validate(const std::vector<int>& before,
                                                 const std::vector<int>& after,
                                                 const std::string& rows) const {
  const std::size_t oldCount = before.size(), newCount = after.size();
  for (int s : deletedSections) {
    if (s < 0 || static_cast<std::size_t>(s) >= oldCount) {
      return "attempt to delete section " + std::to_string(s) + ", but there are only " +
             number(oldCount) + " sections before the update";
    }
  }
  for (int s : reloadedSections) {
    if (s < 0 || static_cast<std::size_t>(s) >= oldCount) {
      return "attempt to reload section " + std::to_string(s) + ", but there are only " +
             number(oldCount) + " sections before the update";
    }
  }
  for (int s : insertedSections) {
    if (s < 0 || static_cast<std::size_t>(s) >= newCount) {
      return "attempt to insert section " + std::to_string(s) + " but there are only " +
             number(newCount) + " sections after the update";
    }
  }
  // Deletions are added on the left instead of subtracted on the right, because the counts are
  // unsigned and a difference could wrap. With 3 sections, 1 deleted and 2 inserted, 4 must
  // remain: 4 + 1 == 3 + 2.
  if (newCount + deletedSections.size() != oldCount + insertedSections.size()) {
    return "Invalid update: invalid number of sections. The number of sections contained after "
           "the update (" +
           number(newCount) + ") must be equal to the number of sections contained before the " +
           "update (" + number(oldCount) +
           "), plus or minus the number of sections inserted or deleted (" +
           number(insertedSections.size()) + " inserted, " + number(deletedSections.size()) +
           " deleted).";
  }
  for (const auto& p : deletedRows) {
    if (p.section < 0 || static_cast<std::size_t>(p.section) >= oldCount || p.row < 0 ||
        p.row >= before[p.section]) {
      // Dropping the last letter makes the singular, "rows" to "row", so the name passed in must
      // form its plural with one final letter. A section out of range is reported as containing 0.
      return "attempt to delete " + rows.substr(0, rows.size() - 1) + " " + std::to_string(p.row) +
             " from section " + std::to_string(p.section) + " which only contains " +
             std::to_string(p.section >= 0 && static_cast<std::size_t>(p.section) < oldCount
                                ? before[p.section]
                                : 0) +
             " " + rows + " before the update";
    }
  }
  for (const auto& p : reloadedRows) {
    if (p.section < 0 || static_cast<std::size_t>(p.section) >= oldCount || p.row < 0 ||
        p.row >= before[p.section]) {
      return "attempt to reload " + rows.substr(0, rows.size() - 1) + " " + std::to_string(p.row) +
             " from section " + std::to_string(p.section) + " which only contains " +
             std::to_string(p.section >= 0 && static_cast<std::size_t>(p.section) < oldCount
                                ? before[p.section]
                                : 0) +
             " " + rows + " before the update";
    }
  }
  for (const auto& p : insertedRows) {
    // The section is tested before it indexes the counts; the order of these conditions keeps the
    // lookup in bounds. Rows may also be inserted into a section that is itself inserted.
    if (p.section < 0 || static_cast<std::size_t>(p.section) >= newCount || p.row < 0 ||
        p.row >= after[p.section]) {
      return "attempt to insert " + rows.substr(0, rows.size() - 1) + " " + std::to_string(p.row) +
             " into section " + std::to_string(p.section) + ", but there are only " +
             std::to_string(p.section >= 0 && static_cast<std::size_t>(p.section) < newCount
                                ? after[p.section]
                                : 0) +
             " " + rows + " in section " + std::to_string(p.section) + " after the update";
    }
  }
  // Each surviving section must add up: 5 rows with 2 deleted and 1 inserted must leave 4.
  // Deletions are counted under the old section number and insertions under the new one, since the
  // two can differ. Reloaded sections are exempt and may change their count freely.
  for (std::size_t s = 0; s < oldCount; ++s) {
    const auto n = newSection(static_cast<int>(s), before, after);
    if (!n || has(reloadedSections, static_cast<int>(s))) continue;
    const int deleted = countIn(deletedRows, static_cast<int>(s));
    const int inserted = countIn(insertedRows, *n);
    if (after[*n] != before[s] - deleted + inserted) {
      return "Invalid update: invalid number of " + rows + " in section " + std::to_string(*n) +
             ". The number of " + rows + " contained in an existing section after the update (" +
             std::to_string(after[*n]) + ") must be equal to the number of " + rows +
             " contained in that section before the update (" + std::to_string(before[s]) +
             "), plus or minus the number of " + rows + " inserted or deleted from that section (" +
             std::to_string(inserted) + " inserted, " + std::to_string(deleted) + " deleted).";
    }
  }
  return std::nullopt;
}

// Walks the new positions with a cursor over the old sections. With 4 sections, 1 deleted and a
// new one inserted at 0, old 0 goes to 1, old 2 to 2 and old 3 to 3.
std::optional<int> BatchUpdate::newSection(int oldSection, const std::vector<int>& before,
                                           const std::vector<int>& after) const {
  if (has(deletedSections, oldSection)) return std::nullopt;
  // Surviving old sections fill the new positions that are not inserted, in order.
  int old = 0;
  for (int n = 0; n < static_cast<int>(after.size()); ++n) {
    if (has(insertedSections, n)) continue;
    while (old < static_cast<int>(before.size()) && has(deletedSections, old)) ++old;
    if (old == oldSection) return n;
    ++old;
  }
  return std::nullopt;
}

std::optional<IndexPath> BatchUpdate::newIndexPath(const IndexPath& old,
                                                   const std::vector<int>& before,
                                                   const std::vector<int>& after) const {
  const auto section = newSection(old.section, before, after);
  if (!section || has(deletedRows, old)) return std::nullopt;
  // A reloaded section keeps row numbers as they were, without consulting its new count.
  if (has(reloadedSections, old.section)) return IndexPath{*section, old.row};
  // The old row's place among the rows that stay, then past the inserted ones.
  int kept = 0;
  // With 5 rows, row 1 deleted and one inserted at 0, old row 3 has two kept rows before it (0 and
  // 2). Skipping new row 0, the third free place is new row 3.
  for (int r = 0; r < old.row; ++r) {
    if (!has(deletedRows, IndexPath{old.section, r})) ++kept;
  }
  const int newCount = static_cast<std::size_t>(*section) < after.size() ? after[*section] : 0;
  int seen = 0;
  for (int n = 0; n < newCount; ++n) {
    if (has(insertedRows, IndexPath{*section, n})) continue;
    if (seen == kept) return IndexPath{*section, n};
    ++seen;
  }
  return std::nullopt;
}

// Gives the mapping of newIndexPath for a whole section in one pass, the cursor n never moving
// back. The same example yields {1, -1, 2, 3, 4}. oldSection must be a valid index into the old
// counts; a deleted section yields -1 throughout.
std::vector<int> BatchUpdate::newRows(int oldSection, const std::vector<int>& before,
                                      const std::vector<int>& after) const {
  std::vector<int> rows(static_cast<std::size_t>(before[oldSection]), -1);
  const auto section = newSection(oldSection, before, after);
  if (!section) return rows;
  if (has(reloadedSections, oldSection)) {
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
    return rows;
  }
  const int newCount = after[*section];
  int n = 0;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (has(deletedRows, IndexPath{oldSection, r})) continue;
    while (n < newCount && has(insertedRows, IndexPath{*section, n})) ++n;
    if (n >= newCount) break;
    rows[r] = n++;
  }
  return rows;
}

bool BatchUpdate::reloads(const IndexPath& old) const {
  return has(reloadedRows, old) || has(reloadedSections, old.section);
}
