#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailViewModelBuilder.h"

struct ProjectedCandidate;
class DetailTextCellViewModel;

class ContactDetailViewModel;
class ContactDetailHomePageViewModel;
struct ContactDetailHomeConfiguration;
class PresentingViewModel;
class SearchesItemViewModel;

// The contact's Notes and Documents tabs.
using ContactDetailNotesPageViewModel = RecordNotesPage<ViewModelColorType::contact>;
using ContactDetailDocumentsPageViewModel = RecordDocumentsPage<ViewModelColorType::contact>;

// The contact screen: its view model with the header card and the three tabs
// (details, notes, documents: pages 1 to 3), and the cards of its Details
// tab.
class ContactDetailViewModelBuilder {
 public:
  virtual ~ContactDetailViewModelBuilder() = default;

  // The contact's screen and tabs (see RecordDetailViewModelBuilder.h).
  virtual std::shared_ptr<ContactDetailViewModel> createContactDetailViewModel(
      const SearchContact& searchContact,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<ContactDetailViewModel> createContactDetailViewModel(
      const SearchContact& searchContact) {
    return createContactDetailViewModel(searchContact, nullptr);
  }
  virtual std::shared_ptr<ContactDetailHomePageViewModel> createContactDetailHomePageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<ContactDetailNotesPageViewModel> createContactDetailNotesPageViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<ContactDetailDocumentsPageViewModel>
  createContactDetailDocumentsPageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual ContactDetailHomeConfiguration createContactDetailHomeConfiguration() = 0;
  // The linked candidate's "View" card; none without a candidate.
  virtual std::vector<std::shared_ptr<DetailTextCellViewModel>>
  createDetailCandidateRecordViewModel(const std::optional<ProjectedCandidate>& candidate) = 0;
};
