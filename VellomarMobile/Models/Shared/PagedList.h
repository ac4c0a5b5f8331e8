#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <utility>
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

// What every page of the service offers besides its items: the page's
// offset and limit and the number of elements in all.
template <class Source>
concept PageNumbersProtocol = requires(const Source& source) {
  { source.offset() } -> std::convertible_to<std::int64_t>;
  { source.limit() } -> std::convertible_to<std::int64_t>;
  { source.total() } -> std::convertible_to<std::int64_t>;
};

// The elements of a page of the service, as its `items()` hands them out.
template <class Source>
using PageItemOf = std::ranges::range_value_t<decltype(std::declval<const Source&>().items())>;

// A page record (any type with `items`, `offset`, `limit` and `total`) built
// from a page of the service: every item through the element's `from`, in
// order, and the three numbers as the service gave them.
template <class Page, PageNumbersProtocol Source>
Page pageFrom(const Source& source) {
  using Element = typename decltype(Page::items)::value_type;
  // Builds an element where the list keeps it (an element can be large).
  struct Made {
    const PageItemOf<Source>& item;
    operator Element() const { return Element::from(item); }
  };
  Page page{};
  page.offset = source.offset();
  page.limit = source.limit();
  page.total = source.total();
  const auto items = source.items();
  page.items.reserve(items.size());
  for (const auto& item : items) page.items.emplace_back(Made{item});
  return page;
}
