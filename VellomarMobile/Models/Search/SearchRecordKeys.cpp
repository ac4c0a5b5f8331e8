#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

#include <string_view>
#include <utility>

#include "VellomarMobile/Models/User/PreviewData.h"

namespace {

template <VellomarAPI::SearchRecordType Kind>
std::optional<std::vector<SearchRecordKey<Kind>>> searchRecordKeysSample(std::string_view name) {
  auto list = loadPreviewData<SearchRecordKeyList<Kind>>(name, datedPreviewDecoder());
  if (!list) return std::nullopt;
  return std::move(list->data);
}

}  // namespace

template <>
std::optional<std::vector<SearchCandidate>>& SearchCandidate::preview() {
  static std::optional<std::vector<SearchCandidate>> value =
      searchRecordKeysSample<VellomarAPI::SearchRecordType::candidate>("PreviewCandidates");
  return value;
}

template <>
std::optional<std::vector<SearchContact>>& SearchContact::preview() {
  static std::optional<std::vector<SearchContact>> value =
      searchRecordKeysSample<VellomarAPI::SearchRecordType::contact>("PreviewContacts");
  return value;
}

template <>
std::optional<std::vector<SearchCompany>>& SearchCompany::preview() {
  static std::optional<std::vector<SearchCompany>> value =
      searchRecordKeysSample<VellomarAPI::SearchRecordType::company>("PreviewCompanies");
  return value;
}

template <>
std::optional<std::vector<SearchJob>>& SearchJob::preview() {
  static std::optional<std::vector<SearchJob>> value =
      searchRecordKeysSample<VellomarAPI::SearchRecordType::job>("PreviewJobs");
  return value;
}
