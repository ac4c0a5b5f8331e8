#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/RecordDetailActions.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewModel.h"

class SearchesItemViewModel;
class RecordDetailHeaderCardViewModel;
class ContactDetailHomePageViewModel;
class ContactDetailNotesPageViewModel;
class ContactDetailDocumentsPageViewModel;

// The contact screen: three tabs (details, notes, documents) under the record
// screen's header card, bars and floating actions (see
// RecordDetailViewModel). Made by the builder; main thread only.
class ContactDetailViewModel : public RecordDetailViewModel,
                               public TaskEntryCreateViewModelProtocol<ContactDetailViewModel>,
                               public AddDocumentActionSheetViewModel<ContactDetailViewModel>,
                               public RecordDetailActions<ContactDetailViewModel> {
 public:
  ContactDetailViewModel(PageDependencies dependencies,
                         std::shared_ptr<SearchesItemViewModel> searchItem,
                         std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
                         std::shared_ptr<ContactDetailHomePageViewModel> homeViewModel,
                         std::shared_ptr<ContactDetailNotesPageViewModel> notesViewModel,
                         std::shared_ptr<ContactDetailDocumentsPageViewModel> documentsViewModel,
                         const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const std::shared_ptr<ContactDetailHomePageViewModel> homeViewModel;
  const std::shared_ptr<ContactDetailNotesPageViewModel> notesViewModel;
  const std::shared_ptr<ContactDetailDocumentsPageViewModel> documentsViewModel;

  std::optional<ViewModelColorType> viewModelColorType() const override;
  void floatingActionButtonTapped(const FloatingActionType& type) override;

  // A new header card and summary for the loaded contact.
  void updateHeaderCardView(const SearchContact& searchContact);
};
