#pragma once

#include <memory>

#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewModel.h"

class CandidateDetailHomePageViewModel;
class CandidateDetailNotesPageViewModel;
class CandidateDetailDocumentsPageViewModel;
class CandidateDetailResumePageViewModel;

// The candidate screen: four tabs (details, notes, documents, resume)
// under the record screen's header card, bars and floating actions (see
// RecordDetailScreenViewModel).
class CandidateDetailViewModel
    : public RecordDetailScreenViewModel<CandidateDetailViewModel, CandidateDetailHomePageViewModel,
                                         CandidateDetailNotesPageViewModel,
                                         CandidateDetailDocumentsPageViewModel> {
 public:
  static constexpr const char* titleKey = "candidatedetailview-nav-title";

  CandidateDetailViewModel(
      PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
      std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
      std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel,
      std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel,
      std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel,
      std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel;

  // A new header card and summary for the loaded candidate.
  void updateHeaderCardView(const SearchCandidate& searchCandidate);
};
