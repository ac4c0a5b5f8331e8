#pragma once

#include <string>

// The filter of a record's documents tab.
struct DocumentFilter {
  // Whether overdue documents are included; the documents tab sets it.
  bool viewOverdue = true;

  static DocumentFilter defaultValue() { return {.viewOverdue = true}; }

  // The tab's title-bar text: the localised "documentsview-filter-title",
  // upper-cased, whatever the flag.
  std::string filterTitle() const;

  friend bool operator==(const DocumentFilter&, const DocumentFilter&) = default;
};
