/*
 * Loads the sample records and hands them out by reference. Each accessor decodes a wrapper shaped
 * like the stored answer, takes the records out of it and keeps them in a static of its own. A
 * failed load is kept as well: later calls return the stored none and do not read the resource
 * again.
 */
#include "VellomarMobile/Models/User/PreviewData.h"

#include <string_view>
#include <utility>

#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Models/User/UserDashboard.h"

// Every record's sample is read here, so that the records' own sources need
// neither the coders nor the JSON library.

JSONDecoder datedPreviewDecoder() {
  JSONDecoder decoder;
  // The strategy must be set before the decoder is handed out, since `loadPreviewData` takes it as
  // const.
  decoder.dateDecodingStrategy = DateDecodingStrategy::formatted(iso8601WithTimezoneFormatter());
  return decoder;
}

std::optional<std::vector<Candidate>>& Candidate::preview() {
  static std::optional<std::vector<Candidate>> value =
      []() -> std::optional<std::vector<Candidate>> {
    auto candidates = loadPreviewData<Candidates>("PreviewCandidates", datedPreviewDecoder());
    if (!candidates) return std::nullopt;
    // The wrapper is local and about to go, so its list is moved out, not copied.
    return std::move(candidates->data);
  }();
  return value;
}

std::optional<CurrentUser>& CurrentUser::preview() {
  static std::optional<CurrentUser> value = []() -> std::optional<CurrentUser> {
    // Read with the default decoder, unlike the lists, which pass the dated one.
    auto response = loadPreviewData<CurrentUserResponse>("PreviewCurrentUser");
    if (!response) return std::nullopt;
    return std::move(response->data.currentUser);
  }();
  return value;
}

// `Recruiter` names a specialisation of a class template, so its static member is defined with an
// empty template header.
template <>
std::optional<std::vector<Recruiter>>& Recruiter::preview() {
  static std::optional<std::vector<Recruiter>> value =
      []() -> std::optional<std::vector<Recruiter>> {
    auto recruiters = loadPreviewData<Recruiters>("PreviewRecruiters", datedPreviewDecoder());
    if (!recruiters) return std::nullopt;
    return std::move(recruiters->data);
  }();
  return value;
}

std::optional<UserDashboard>& UserDashboard::preview() {
  static std::optional<UserDashboard> value = []() -> std::optional<UserDashboard> {
    auto dashboards = loadPreviewData<UserDashboards>("PreviewUserDashboard");
    if (!dashboards) return std::nullopt;
    return dashboards->data.dashboard;
  }();
  return value;
}

namespace {

// The sample of a kind, read once on first use.
template <VellomarAPI::SearchRecordType Kind>
std::optional<std::vector<SearchRecordKey<Kind>>>& searchRecordKeysSample(std::string_view name) {
  // Each `Kind` has its own static, and `name` counts only in the first call for that kind. A
  // second accessor for the same kind would share this sample, whatever name it passed.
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
  // The same resource as `Candidate::preview()`, decoded separately as search keys, so assigning
  // to one sample leaves the other as it was.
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
