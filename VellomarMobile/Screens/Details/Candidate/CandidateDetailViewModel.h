#pragma once

#include <memory>
#include <vector>

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailResumePageViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindViewModel.h"

// The candidate screen: four tabs (details, notes, documents, resume)
// under the record screen's header card, bars and floating actions (see
// RecordDetailScreenViewModel).
class CandidateDetailViewModel
    : public RecordDetailKindViewModel<CandidateDetailViewModel, CandidateDetailKind> {
 public:
  CandidateDetailViewModel(
      PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
      std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
      std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel,
      std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel,
      std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel,
      std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel;

 private:
  // The four tabs as the screen's pages, in order (their own source, which
  // reads the tabs' view models).
  static std::vector<std::shared_ptr<DetailPageViewModel>> pages(
      const std::shared_ptr<CandidateDetailHomePageViewModel>& home,
      const std::shared_ptr<CandidateDetailNotesPageViewModel>& notes,
      const std::shared_ptr<CandidateDetailDocumentsPageViewModel>& documents,
      const std::shared_ptr<CandidateDetailResumePageViewModel>& applications);
};
