#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Models/Search/SearchRecord.h"
#include "VellomarMobile/Models/Search/SearchType.h"
#include "VellomarMobile/Models/Shared/PagedList.h"

// What a page of quick-search hits must offer to become a
// `SearchRecordList`. The result pages of the five quick-search queries
// offer it as they are.
template <class Source>
concept SearchRecordListProtocol = requires(const Source& source) {
  { source.items() } -> std::ranges::input_range;
  requires SearchRecordDataProtocol<std::ranges::range_value_t<decltype(source.items())>>;
  { source.offset() } -> std::convertible_to<std::int64_t>;
  { source.limit() } -> std::convertible_to<std::int64_t>;
  { source.total() } -> std::convertible_to<std::int64_t>;
};

// One page of quick-search hits, in the service's order, with the paging
// numbers exactly as the service reported them (nothing checks them against
// the hits). A hit of a kind this app does not know keeps its place.
struct SearchRecordList : PagedList<SearchRecord> {
  template <SearchRecordListProtocol Source>
  static SearchRecordList from(const Source& source) {
    SearchRecordList list;
    for (const auto& item : source.items()) list.items.push_back(SearchRecord::from(item));
    list.offset = source.offset();
    list.limit = source.limit();
    list.total = source.total();
    return list;
  }

  // No hits, and 0 for every number.
  static SearchRecordList empty() { return {}; }
};

// A search text with the kind of search it was typed in. Equal when both
// are: the texts compared case-sensitively, canonically equivalent forms of
// one text being the same text. It has no stored form.
struct RecentSearch {
  std::string value{};
  SearchType searchType = SearchType::all;

  friend bool operator==(const RecentSearch& lhs, const RecentSearch& rhs) {
    return lhs.searchType == rhs.searchType && canonicallyEquals(lhs.value, rhs.value);
  }
};
