/*
 * Keeps an ordered vector of sections, each paired with its ordered items, and answers questions
 * by walking it. Lookups compare with == from the front, so identifiers need no hash or ordering,
 * but cost grows with the size of the list. Adding methods use those lookups to pass over what is
 * already present, and items need a section before they can be appended. Items marked for reload
 * are kept in a separate list, which leaves their order in the sections unchanged.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The state of a list for a diffable data source: sections and their items,
// each identified by a value (compared with ==) that appears once in the
// snapshot. A value type.
template <class Section, class Item>
class NSDiffableDataSourceSnapshot {
 public:
  int numberOfSections() const { return static_cast<int>(sections_.size()); }
  int numberOfItems() const {
    int n = 0;
    for (const auto& s : sections_) n += static_cast<int>(s.second.size());
    return n;
  }
  // An unknown section counts 0, the same as an empty one; indexOfSection tells them apart.
  int numberOfItems(const Section& section) const {
    const auto* s = find(section);
    return s ? static_cast<int>(s->second.size()) : 0;
  }

  std::vector<Section> sectionIdentifiers() const {
    std::vector<Section> ids;
    for (const auto& s : sections_) ids.push_back(s.first);
    return ids;
  }
  // Flattened in section order, so an item's position here matches what indexOfItem returns.
  std::vector<Item> itemIdentifiers() const {
    std::vector<Item> ids;
    for (const auto& s : sections_) ids.insert(ids.end(), s.second.begin(), s.second.end());
    return ids;
  }
  std::vector<Item> itemIdentifiers(const Section& section) const {
    const auto* s = find(section);
    return s ? s->second : std::vector<Item>{};
  }
  // Also serves as the membership test for the methods that add or reload items.
  std::optional<Section> sectionIdentifier(const Item& item) const {
    for (const auto& s : sections_) {
      if (std::find(s.second.begin(), s.second.end(), item) != s.second.end()) return s.first;
    }
    return std::nullopt;
  }
  std::optional<int> indexOfSection(const Section& section) const {
    for (std::size_t i = 0; i < sections_.size(); ++i) {
      if (sections_[i].first == section) return static_cast<int>(i);
    }
    return std::nullopt;
  }
  // The item's place among all items of the snapshot.
  std::optional<int> indexOfItem(const Item& item) const {
    // Runs on across sections rather than restarting: with [a, b] and [c], c has index 2.
    int index = 0;
    for (const auto& s : sections_) {
      for (const auto& i : s.second) {
        if (i == item) return index;
        ++index;
      }
    }
    return std::nullopt;
  }

  // Sections and items already in the snapshot are not added twice.
  void appendSections(const std::vector<Section>& sections) {
    for (const auto& s : sections) {
      if (!find(s)) sections_.emplace_back(s, std::vector<Item>{});
    }
  }
  // To the given section, or the last one.
  void appendItems(const std::vector<Item>& items, std::optional<Section> section = std::nullopt) {
    // A named section that does not exist gives null and nothing is added; only an omitted section
    // falls back to the last one.
    auto* target = section ? find(*section) : (sections_.empty() ? nullptr : &sections_.back());
    if (!target) return;
    for (const auto& item : items) {
      // Checked item by item as the target grows, so a value repeated within `items` is added
      // once. An item found in another section stays there and is not moved.
      if (!sectionIdentifier(item)) target->second.push_back(item);
    }
  }
  void insertItemsBefore(const std::vector<Item>& items, const Item& before) {
    insertItems(items, before, 0);
  }
  void insertItemsAfter(const std::vector<Item>& items, const Item& after) {
    insertItems(items, after, 1);
  }
  // A section left without items stays in the snapshot.
  void deleteItems(const std::vector<Item>& items) {
    for (auto& s : sections_) {
      std::erase_if(s.second, [&](const Item& i) {
        return std::find(items.begin(), items.end(), i) != items.end();
      });
    }
  }
  // The items go with their section, since both live in the same pair.
  void deleteSections(const std::vector<Section>& sections) {
    std::erase_if(sections_, [&](const auto& s) {
      return std::find(sections.begin(), sections.end(), s.first) != sections.end();
    });
  }
  // Removes the sections too, so appendItems has no effect until appendSections is called again.
  void deleteAllItems() {
    sections_.clear();
    reloaded_.clear();
  }
  // Items whose cells are to be made again when the snapshot is applied.
  void reloadItems(const std::vector<Item>& items) {
    for (const auto& item : items) {
      // Items not in the snapshot at this moment are ignored, so they must be added before being
      // marked.
      if (sectionIdentifier(item)) reloaded_.push_back(item);
    }
  }
  // Recorded in the same list as reloads, so a reader of that list cannot tell the two requests
  // apart.
  void reconfigureItems(const std::vector<Item>& items) { reloadItems(items); }
  const std::vector<Item>& reloadedItemIdentifiers() const { return reloaded_; }

 private:
  // The pointer goes into sections_ and holds only until sections are added or removed; growing a
  // section's items does not disturb it.
  std::pair<Section, std::vector<Item>>* find(const Section& section) {
    for (auto& s : sections_) {
      if (s.first == section) return &s;
    }
    return nullptr;
  }
  const std::pair<Section, std::vector<Item>>* find(const Section& section) const {
    for (const auto& s : sections_) {
      if (s.first == section) return &s;
    }
    return nullptr;
  }
  // `after` is 0 or 1 and is added to the anchor's position: inserting [X, A] after B in [A, B, C]
  // gives [A, B, X, C], as A is already present. An anchor that is not found leaves the snapshot
  // unchanged.
  void insertItems(const std::vector<Item>& items, const Item& anchor, int after) {
    for (auto& s : sections_) {
      const auto at = std::find(s.second.begin(), s.second.end(), anchor);
      if (at == s.second.end()) continue;
      // Collected before the insertion so that `at` stays valid and the new items go in as one
      // block, in their given order.
      std::vector<Item> fresh;
      for (const auto& item : items) {
        if (!sectionIdentifier(item)) fresh.push_back(item);
      }
      s.second.insert(at + after, fresh.begin(), fresh.end());
      return;
    }
  }

  std::vector<std::pair<Section, std::vector<Item>>> sections_;
  std::vector<Item> reloaded_;
};
