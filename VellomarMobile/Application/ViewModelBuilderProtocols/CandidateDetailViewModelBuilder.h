#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailViewModelBuilder.h"

struct EmploymentType;
struct ProjectedContact;
struct CareerUpdate;
class DetailItemCellViewModel;
class DetailTextCellViewModel;
class CandidateDetailResumePageViewModel;

class CandidateDetailViewModel;
class CandidateDetailHomePageViewModel;
struct CandidateDetailHomeConfiguration;
class PresentingViewModel;
class SearchesItemViewModel;

// The candidate's Notes and Documents tabs.
using CandidateDetailNotesPageViewModel = RecordNotesPage<ViewModelColorType::candidate>;
using CandidateDetailDocumentsPageViewModel = RecordDocumentsPage<ViewModelColorType::candidate>;

// The candidate screen: its view model with the header card and the four
// tabs (details, notes, documents, resume: pages 1 to 4), and the cards of
// its Details tab.
class CandidateDetailViewModelBuilder {
 public:
  virtual ~CandidateDetailViewModelBuilder() = default;

  // The candidate's screen and tabs (see RecordDetailViewModelBuilder.h).
  virtual std::shared_ptr<CandidateDetailViewModel> createCandidateDetailViewModel(
      const SearchCandidate& searchCandidate,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<CandidateDetailViewModel> createCandidateDetailViewModel(
      const SearchCandidate& searchCandidate) {
    return createCandidateDetailViewModel(searchCandidate, nullptr);
  }
  virtual std::shared_ptr<CandidateDetailHomePageViewModel> createCandidateDetailHomePageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<CandidateDetailNotesPageViewModel>
  createCandidateDetailNotesPageViewModel(std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<CandidateDetailDocumentsPageViewModel>
  createCandidateDetailDocumentsPageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual CandidateDetailHomeConfiguration createCandidateDetailHomeConfiguration() = 0;
  virtual std::shared_ptr<CandidateDetailResumePageViewModel>
  createCandidateDetailResumePageViewModel(std::int64_t pageIndex) = 0;
  // The work-type and desired-salary cards of one ideal employment type.
  virtual std::vector<std::shared_ptr<DetailItemCellViewModel>>
  createCandidateDetailListIdealViewModel(const EmploymentType& employmentType,
                                          const std::string& defaultCurrencyCode) = 0;
  // The linked contact's "View" card; none without a contact.
  virtual std::vector<std::shared_ptr<DetailTextCellViewModel>>
  createCandidateDetailContactRecordViewModel(const std::optional<ProjectedContact>& contact) = 0;
  // The career update's "View" card; none when it holds nothing.
  virtual std::vector<std::shared_ptr<DetailTextCellViewModel>>
  createCandidateDetailCareerUpdateViewModel(const CareerUpdate& careerUpdate) = 0;
};
