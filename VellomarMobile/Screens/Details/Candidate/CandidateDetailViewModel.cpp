/*
 * Builds the candidate screen's view model from ready-made tabs. The base class gets the first
 * three tabs one by one and all four again as the page list, while this class keeps only the last
 * tab itself.
 */
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"

#include <utility>

#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"

// The tabs are passed as copies because pages() reads them in the same call and argument order is
// unspecified, so a move could empty one first. applicationsViewModel is moved only once the base
// is built.
CandidateDetailViewModel::CandidateDetailViewModel(
    PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
    std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
    std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel,
    std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel,
    std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel,
    std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : RecordDetailKindViewModel(
          std::move(dependencies), std::move(searchItem), std::move(headerCardViewModel),
          homeViewModel, notesViewModel, documentsViewModel,
          pages(homeViewModel, notesViewModel, documentsViewModel, applicationsViewModel),
          presentingViewModel),
      applicationsViewModel(std::move(applicationsViewModel)) {}
