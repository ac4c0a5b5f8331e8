#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"

// The five quick searches of the searches tab, in the order of its pages:
// all records, then candidates, contacts, companies and jobs.
//
// Coded as an object with one member named after the case whose value is
// true ({"contacts": true}). Reading takes the first member that names a
// case, whatever its value; an object with none fails with dataCorrupted
// "Unabled to decode enum.".
enum class SearchType { all, candidates, contacts, companies, jobs };

namespace SearchTypes {

// Every case, in page order.
const std::vector<SearchType>& allCases();
// The position of the case in `allCases()`: 0 for `all`, 4 for `jobs`.
std::size_t index(SearchType type);
// The case's coding key: "all", "candidates", "contacts", "companies", "jobs".
std::string_view codingKey(SearchType type);

// The tab title's localisation key ("searchesview-tab-candidates") and its
// text.
std::string_view localizedKey(SearchType type);
std::string displayName(SearchType type);
// The title of a page's section of recent records or of search results.
std::string searchTitle(SearchType type, bool isRecent = false);
// The texts of a page without results and of its action.
std::string emptyViewTitle(SearchType type);
std::string actionTitle(SearchType type);

// The page that lists records of the kind.
SearchType searchType(VellomarAPI::SearchRecordType recordType);

}  // namespace SearchTypes

template <>
struct Coding<SearchType> {
  static void encode(Encoder& encoder, SearchType value);
  static SearchType decode(const Decoder& decoder);
};

template <>
struct std::hash<SearchType> {
  std::size_t operator()(SearchType type) const noexcept {
    return std::hash<std::size_t>()(SearchTypes::index(type));
  }
};
