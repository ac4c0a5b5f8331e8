#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/RecordDetailActions.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewModel.h"

class SearchesItemViewModel;
class RecordDetailHeaderCardViewModel;
class CandidateDetailHomePageViewModel;
class CandidateDetailNotesPageViewModel;
class CandidateDetailDocumentsPageViewModel;
class CandidateDetailResumePageViewModel;

// The candidate screen: four tabs (details, notes, documents, resume)
// under the record screen's header card, bars and floating actions (see
// RecordDetailViewModel). Made by the builder; main thread only.
class CandidateDetailViewModel : public RecordDetailViewModel,
                                 public TaskEntryCreateViewModelProtocol<CandidateDetailViewModel>,
                                 public AddDocumentActionSheetViewModel<CandidateDetailViewModel>,
                                 public RecordDetailActions<CandidateDetailViewModel> {
 public:
  CandidateDetailViewModel(
      PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
      std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
      std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel,
      std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel,
      std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel,
      std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel;
  const std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel;
  const std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel;
  const std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel;

  std::optional<ViewModelColorType> viewModelColorType() const override;
  void floatingActionButtonTapped(const FloatingActionType& type) override;

  // A new header card and summary for the loaded candidate.
  void updateHeaderCardView(const SearchCandidate& searchCandidate);
};
