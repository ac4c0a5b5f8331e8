#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/RecordDetailActions.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewModel.h"

class SearchesItemViewModel;
class RecordDetailHeaderCardViewModel;
class CompanyDetailHomePageViewModel;
class CompanyDetailNotesPageViewModel;
class CompanyDetailDocumentsPageViewModel;

// The company screen: three tabs (details, notes, documents) under the record
// screen's header card, bars and floating actions (see
// RecordDetailViewModel). Made by the builder; main thread only.
class CompanyDetailViewModel : public RecordDetailViewModel,
                               public TaskEntryCreateViewModelProtocol<CompanyDetailViewModel>,
                               public AddDocumentActionSheetViewModel<CompanyDetailViewModel>,
                               public RecordDetailActions<CompanyDetailViewModel> {
 public:
  CompanyDetailViewModel(PageDependencies dependencies,
                         std::shared_ptr<SearchesItemViewModel> searchItem,
                         std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
                         std::shared_ptr<CompanyDetailHomePageViewModel> homeViewModel,
                         std::shared_ptr<CompanyDetailNotesPageViewModel> notesViewModel,
                         std::shared_ptr<CompanyDetailDocumentsPageViewModel> documentsViewModel,
                         const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const std::shared_ptr<CompanyDetailHomePageViewModel> homeViewModel;
  const std::shared_ptr<CompanyDetailNotesPageViewModel> notesViewModel;
  const std::shared_ptr<CompanyDetailDocumentsPageViewModel> documentsViewModel;

  std::optional<ViewModelColorType> viewModelColorType() const override;
  void floatingActionButtonTapped(const FloatingActionType& type) override;

  // A new header card and summary for the loaded company.
  void updateHeaderCardView(const SearchCompany& searchCompany);
};
