#pragma once

#include <memory>
#include <optional>

#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Application/ViewModel/DocumentsViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSourceDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Models/Shared/DocumentFilter.h"
#include "VellomarMobile/Screens/Details/Documents/DocumentsItemViewModel.h"

class AddDocumentViewModel;
class URL;
enum class AddDocumentDisplayState : int;

using DocumentsSearchState = SearchState<bool, ListItemRef<DocumentsItemViewModel>, DocumentFilter>;

// What the Documents tab's controller asks of its view model
// (DetailDocumentsPageViewModel): the list state it shows, the add-document
// flow's state, the load, the add-document form's view model, the rows'
// hooks for the data source and the empty state's button. The controller
// reads this header only, not the view model's builders, sheet and records.
class DetailDocumentsPageModel : public DetailPageViewModel,
                                 public DetailPageDataSourceDelegate<DocumentsItemViewModel>,
                                 public DocumentsViewModel {
 public:
  using DetailPageViewModel::DetailPageViewModel;

  DetailPageListState<DocumentsSearchState> searchState{this, DocumentsSearchState::none{}};
  // Every assignment is published, an equal one too.
  Published<std::optional<AddDocumentDisplayState>> displayState{this, std::nullopt};

  // Loads the documents, cancelling a load in flight.
  virtual void search(bool isRefresh = false) = 0;
  // The add-document form's view model for the picked file.
  virtual std::shared_ptr<AddDocumentViewModel> addDocumentViewModel(const URL& fileURL) = 0;
};
