#pragma once

#include <cstdint>
#include <vector>

// One page of a longer list that the service hands out in pieces: the page's
// elements, in the order received, and where the page lies in the whole.
// Nothing ties the numbers to each other or to the count of `items` (a last
// page holds fewer than `limit`).
template <class Element>
struct PagedList {
  std::vector<Element> items{};
  // Position of the page's first element within the whole result.
  std::int64_t offset = 0;
  // The page size asked for.
  std::int64_t limit = 0;
  // Number of elements in the whole result.
  std::int64_t total = 0;

  // No elements, and 0 for every number.
  static PagedList empty() { return {}; }
};
