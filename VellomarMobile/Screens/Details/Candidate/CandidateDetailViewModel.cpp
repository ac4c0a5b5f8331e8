#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/MenuImageActionSheet.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/DocumentsPage/CandidateDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/NotesPage/CandidateDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"

CandidateDetailViewModel::CandidateDetailViewModel(
    PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
    std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
    std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel,
    std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel,
    std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel,
    std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : RecordDetailViewModel(
          std::move(dependencies), std::move(searchItem), std::move(headerCardViewModel),
          {homeViewModel, notesViewModel, documentsViewModel, applicationsViewModel},
          presentingViewModel, "candidatedetailview-nav-title"),
      homeViewModel(std::move(homeViewModel)),
      notesViewModel(std::move(notesViewModel)),
      documentsViewModel(std::move(documentsViewModel)),
      applicationsViewModel(std::move(applicationsViewModel)) {}

std::optional<ViewModelColorType> CandidateDetailViewModel::viewModelColorType() const {
  return ViewModelColorType::candidate;
}

void CandidateDetailViewModel::updateHeaderCardView(const SearchCandidate& searchCandidate) {
  replaceHeader(viewModelBuilder()->createRecordDetailHeaderCardViewModel(searchCandidate),
                viewModelBuilder()->createSearchesItemViewModel(searchCandidate));
}

void CandidateDetailViewModel::floatingActionButtonTapped(const FloatingActionType& type) {
  recordFloatingActionTapped(type);
}
