#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/RecordDetailActions.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewModel.h"

class SearchesItemViewModel;
class RecordDetailHeaderCardViewModel;
class JobDetailHomePageViewModel;
class JobDetailNotesPageViewModel;
class JobDetailDocumentsPageViewModel;

// The job screen: three tabs (details, notes, documents) under the record
// screen's header card, bars and floating actions (see
// RecordDetailViewModel). The job's contact person gives the Call number
// and the e-mail action. Made by the builder; main thread only.
class JobDetailViewModel : public RecordDetailViewModel,
                           public TaskEntryCreateViewModelProtocol<JobDetailViewModel>,
                           public AddDocumentActionSheetViewModel<JobDetailViewModel>,
                           public RecordDetailActions<JobDetailViewModel> {
 public:
  JobDetailViewModel(PageDependencies dependencies,
                     std::shared_ptr<SearchesItemViewModel> searchItem,
                     std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
                     std::shared_ptr<JobDetailHomePageViewModel> homeViewModel,
                     std::shared_ptr<JobDetailNotesPageViewModel> notesViewModel,
                     std::shared_ptr<JobDetailDocumentsPageViewModel> documentsViewModel,
                     const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const std::shared_ptr<JobDetailHomePageViewModel> homeViewModel;
  const std::shared_ptr<JobDetailNotesPageViewModel> notesViewModel;
  const std::shared_ptr<JobDetailDocumentsPageViewModel> documentsViewModel;

  std::optional<ViewModelColorType> viewModelColorType() const override;
  void floatingActionButtonTapped(const FloatingActionType& type) override;

  // A new header card and summary for the loaded job.
  void updateHeaderCardView(const SearchJob& searchJob);
};
