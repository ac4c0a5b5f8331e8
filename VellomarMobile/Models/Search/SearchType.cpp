/*
 * Ties each quick search to its coding key and its localised texts, and converts it to and from
 * its coded form. One constant table holds the keys; the text functions look a key up there and
 * have Translatable turn it into text on each call. Encoding and decoding share the table's coding
 * keys, so a written value reads back as the same case.
 */
#include "VellomarMobile/Models/Search/SearchType.h"

#include <algorithm>

#include "Platform/Foundation/Coding.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

struct SearchTypeTexts {
  SearchType type;
  std::string_view codingKey;
  std::string_view tabKey;
  std::string_view emptyKey;
  std::string_view actionKey;
};

// Rows must follow the enum's declaration order, since lookup goes by position and never checks
// `type`: contacts has the value 2 and takes the third row. A new case needs a row here and an
// entry in allCases().
constexpr SearchTypeTexts searchTypeTexts[] = {
    {SearchType::all, "all", "searchesview-tab-all-records", "searchesview-empty-records",
     "searchesview-empty-action-records"},
    {SearchType::candidates, "candidates", "searchesview-tab-candidates",
     "searchesview-empty-candidates", "searchesview-empty-action-candidates"},
    {SearchType::contacts, "contacts", "searchesview-tab-contacts", "searchesview-empty-contacts",
     "searchesview-empty-action-contacts"},
    {SearchType::companies, "companies", "searchesview-tab-companies",
     "searchesview-empty-companies", "searchesview-empty-action-companies"},
    {SearchType::jobs, "jobs", "searchesview-tab-jobs", "searchesview-empty-jobs",
     "searchesview-empty-action-jobs"},
};

const SearchTypeTexts& searchTypeTextsOf(SearchType type) {
  return searchTypeTexts[static_cast<std::size_t>(type)];
}

}  // namespace

namespace SearchTypes {

const std::vector<SearchType>& allCases() {
  static const std::vector<SearchType> cases = {SearchType::all, SearchType::candidates,
                                                SearchType::contacts, SearchType::companies,
                                                SearchType::jobs};
  return cases;
}

// A case absent from allCases() would give the list's size, 5, rather than an error.
std::size_t index(SearchType type) {
  const auto& cases = allCases();
  return static_cast<std::size_t>(std::find(cases.begin(), cases.end(), type) - cases.begin());
}

std::string_view codingKey(SearchType type) {
  return searchTypeTextsOf(type).codingKey;
}

std::string_view localizedKey(SearchType type) {
  return searchTypeTextsOf(type).tabKey;
}

std::string displayName(SearchType type) {
  return Translatable::localized(localizedKey(type));
}

std::string searchTitle(SearchType type, bool isRecent) {
  if (type == SearchType::all) {
    return Translatable::localized(isRecent ? "searchesview-recent-records"
                                            : "searchesview-search-results");
  }
  // For jobs, a recent title combines "searchesview-recent" with the key "searchesview-tab-jobs";
  // otherwise the tab's own title serves.
  if (isRecent)
    return Translatable::localizedWithValueKey("searchesview-recent", localizedKey(type));
  return displayName(type);
}

std::string emptyViewTitle(SearchType type) {
  return Translatable::localized(searchTypeTextsOf(type).emptyKey);
}

std::string actionTitle(SearchType type) {
  return Translatable::localized(searchTypeTextsOf(type).actionKey);
}

SearchType searchType(VellomarAPI::SearchRecordType recordType) {
  switch (recordType) {
    case VellomarAPI::SearchRecordType::candidate:
      return SearchType::candidates;
    case VellomarAPI::SearchRecordType::contact:
      return SearchType::contacts;
    case VellomarAPI::SearchRecordType::company:
      return SearchType::companies;
    case VellomarAPI::SearchRecordType::job:
      return SearchType::jobs;
  }
  // A value that matches none of the cases above lands on the candidates page.
  return SearchType::candidates;
}

}  // namespace SearchTypes

void Coding<SearchType>::encode(Encoder& encoder, SearchType value) {
  encoder.container().encode(true, SearchTypes::codingKey(value));
}

SearchType Coding<SearchType>::decode(const Decoder& decoder) {
  KeyedDecodingContainer container = decoder.container();
  // The object's keys drive the outer loop, so their order decides between several matches, not
  // the order of the cases. With {"other": true, "jobs": false}, "other" matches nothing and
  // "jobs" is returned.
  for (const std::string& key : container.allKeys()) {
    for (SearchType type : SearchTypes::allCases()) {
      if (SearchTypes::codingKey(type) == key) return type;
    }
  }
  throw DecodingError::dataCorrupted(container.codingPath(), "Unabled to decode enum.");
}
