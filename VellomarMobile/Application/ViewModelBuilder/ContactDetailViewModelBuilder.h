#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilder/RecordDetailNames.h"

template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey;
struct ContactDetailHomeConfiguration;
struct ProjectedCandidate;
class DetailTextCellViewModel;
class PresentingViewModel;
class SearchesItemViewModel;
class ContactDetailViewModel;
class ContactDetailHomePageViewModel;

// The contact screen: its view model with the header card and the three tabs
// (details, notes, documents: pages 1 to 3), and the cards of its Details
// tab.
class ContactDetailViewModelBuilder {
 public:
  virtual ~ContactDetailViewModelBuilder() = default;

  virtual std::shared_ptr<ContactDetailViewModel> createContactDetailViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::contact>& searchContact,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<ContactDetailViewModel> createContactDetailViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::contact>& searchContact) {
    return createContactDetailViewModel(searchContact, nullptr);
  }
  virtual std::shared_ptr<ContactDetailHomePageViewModel> createContactDetailHomePageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<ContactDetailNotesPageViewModel> createContactDetailNotesPageViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<ContactDetailDocumentsPageViewModel>
  createContactDetailDocumentsPageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  // The Details tab's cards with their titles and placeholders, no values.
  virtual ContactDetailHomeConfiguration createContactDetailHomeConfiguration() = 0;
  // The linked candidate's "View" card; none without a candidate.
  virtual std::vector<std::shared_ptr<DetailTextCellViewModel>>
  createDetailCandidateRecordViewModel(const std::optional<ProjectedCandidate>& candidate) = 0;
};
