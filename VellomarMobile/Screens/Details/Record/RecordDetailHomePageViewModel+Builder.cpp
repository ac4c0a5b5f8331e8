/*
 * Turns loaded and linked records into search keys, and keys into the view models the tab gets
 * from its builder. A finished load enters at `takeLoadedRecord`, which reads the record's key and
 * hands it to `takeLoadedKey`; that replaces `searchItem_`, which the summary getters and the
 * secondary screens read from then on. The constructor takes `id` from the summary before the
 * summary is moved, which works because the header declares `id` ahead of `searchItem_`.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewModel.h"

#include <memory>
#include <utility>
#include <vector>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Models/Candidates/ProjectedCandidate.h"
#include "VellomarMobile/Models/Companies/ProjectedCompany.h"
#include "VellomarMobile/Models/Contacts/ProjectedContact.h"
#include "VellomarMobile/Models/Search/LinkedRecordKeys.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomeServices.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// What a Details tab reaches through the whole builder: the builder's
// protocols, the loaded record's key, the record summary and the record
// screens the tab opens. The tab's other members (in
// RecordDetailHomePageViewModel.cpp) read none of these.

template <class Protocol>
std::shared_ptr<Protocol> RecordDetailHomePageViewModel::viewModelBuilderAs() const {
  // The return converts the builder's pointer to the protocol's, so it compiles just where both
  // classes are complete; the header has forward declarations.
  return viewModelBuilder();
}
// Makes the template's code once for each protocol in the header's list, matching the `extern
// template` lines there. A protocol missing from that list has no definition for other sources to
// link against.
#define VELLOMAR_DETAIL_TAB_BUILDER(Protocol) \
  template std::shared_ptr<Protocol> RecordDetailHomePageViewModel::viewModelBuilderAs() const;
VELLOMAR_DETAIL_TAB_BUILDERS(VELLOMAR_DETAIL_TAB_BUILDER)
#undef VELLOMAR_DETAIL_TAB_BUILDER

// The tab is made over the record summary, whose record it loads.
RecordDetailHomePageViewModel::RecordDetailHomePageViewModel(
    PageDependencies pageDependencies, HomeDependencies dependencies,
    std::shared_ptr<SearchesItemViewModel> searchItem, std::int64_t pageIndex,
    std::size_t sectionCount)
    : DetailPageViewModel(std::move(pageDependencies), pageIndex),
      id(searchItem->entityId),
      dependencies_(std::move(dependencies)),
      searchItem_(std::move(searchItem)),
      sectionCount_(sectionCount) {}

void RecordDetailHomePageViewModel::takeLoadedKey(
    const std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>& key) {
  // The visit passes the key on as its own kind, so the builder call is resolved for each of the
  // four at compile time. The tab's `id` is const and keeps the value it was made with.
  searchItem_ = std::visit(
      [this](const auto& recordKey) {
        return viewModelBuilder()->createSearchesItemViewModel(recordKey);
      },
      key);
  RecordDetailHomeServices::storeRecentRecord(dependencies_.get<HasRecentRecordsController>(), key);
  RecordDetailHomeServices::updateRecordScreenHeader(parentViewModel(), key);
}

template <class Record, class Key>
void RecordDetailHomePageViewModel::takeLoadedRecord(const Record& record,
                                                     Key (Record::*key)() const) {
  // `key` is a pointer to a member function, so the call needs the complete record type; its
  // result converts to the variant that `takeLoadedKey` takes.
  takeLoadedKey((record.*key)());
}
// One instantiation for each record kind, paired with the header's `extern template` lines: a new
// kind needs both, and its key type must be one of the variant's alternatives.
template void RecordDetailHomePageViewModel::takeLoadedRecord(const Candidate&,
                                                              SearchCandidate (Candidate::*)()
                                                                  const);
template void RecordDetailHomePageViewModel::takeLoadedRecord(const Company&,
                                                              SearchCompany (Company::*)() const);
template void RecordDetailHomePageViewModel::takeLoadedRecord(const Contact&,
                                                              SearchContact (Contact::*)() const);
template void RecordDetailHomePageViewModel::takeLoadedRecord(const Job&,
                                                              SearchJob (Job::*)() const);

std::string RecordDetailHomePageViewModel::summaryGivenName() const {
  return searchItem_->givenName;
}

std::string RecordDetailHomePageViewModel::summaryFamilyName() const {
  return searchItem_->familyName;
}

std::string RecordDetailHomePageViewModel::summaryName() const {
  return searchItem_->selectorName();
}

std::string RecordDetailHomePageViewModel::summaryJobTitle() const {
  return searchItem_->jobTitle;
}

std::shared_ptr<CompanyDetailViewModel> RecordDetailHomePageViewModel::linkedCompanyScreen(
    const std::optional<ProjectedCompany>& company) {
  if (!company) return nullptr;
  return viewModelBuilder()->createCompanyDetailViewModel(company->searchRecord(),
                                                          sharedAs<PresentingViewModel>());
}

std::shared_ptr<CandidateDetailViewModel> RecordDetailHomePageViewModel::linkedCandidateScreen(
    const std::optional<ProjectedCandidate>& candidate) {
  if (!candidate) return nullptr;
  // The key is built from the projected person with the status passed beside it, where a company
  // supplies its own key through `searchRecord`.
  return viewModelBuilder()->createCandidateDetailViewModel(
      linkedPersonKey<VellomarAPI::SearchRecordType::candidate>(*candidate,
                                                                candidate->candidateStatus),
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<ContactDetailViewModel> RecordDetailHomePageViewModel::linkedContactScreen(
    const std::optional<ProjectedContact>& contact) {
  if (!contact) return nullptr;
  return viewModelBuilder()->createContactDetailViewModel(
      linkedPersonKey<VellomarAPI::SearchRecordType::contact>(*contact, contact->contactStatus),
      sharedAs<PresentingViewModel>());
}
