/*
 * Loads the sample keys of each record kind on first request and keeps them for the rest of the
 * run. Each preview() specialisation hands its own sample name to one shared template, which
 * returns a reference to the kept result.
 */
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

#include <string_view>
#include <utility>

#include "VellomarMobile/Models/User/PreviewData.h"

namespace {

// The sample of a kind, read once on first use.
template <VellomarAPI::SearchRecordType Kind>
std::optional<std::vector<SearchRecordKey<Kind>>>& searchRecordKeysSample(std::string_view name) {
  // There is one static per Kind, not per name, so only the first call's name counts. A failed
  // load is kept as nullopt and not tried again.
  static std::optional<std::vector<SearchRecordKey<Kind>>> value =
      [name]() -> std::optional<std::vector<SearchRecordKey<Kind>>> {
    auto list = loadPreviewData<SearchRecordKeyList<Kind>>(name, datedPreviewDecoder());
    if (!list) return std::nullopt;
    return std::move(list->data);
  }();
  return value;
}

}  // namespace

template <>
std::optional<std::vector<SearchCandidate>>& SearchCandidate::preview() {
  return searchRecordKeysSample<VellomarAPI::SearchRecordType::candidate>("PreviewCandidates");
}

template <>
std::optional<std::vector<SearchContact>>& SearchContact::preview() {
  return searchRecordKeysSample<VellomarAPI::SearchRecordType::contact>("PreviewContacts");
}

template <>
std::optional<std::vector<SearchCompany>>& SearchCompany::preview() {
  return searchRecordKeysSample<VellomarAPI::SearchRecordType::company>("PreviewCompanies");
}

template <>
std::optional<std::vector<SearchJob>>& SearchJob::preview() {
  return searchRecordKeysSample<VellomarAPI::SearchRecordType::job>("PreviewJobs");
}
