/*
 * Loads a record's documents and turns them into rows, and drives the add-document flow through
 * displayState. A search cancels the one before it, asks the injected publisher for a single page,
 * and folds the answer into searchState, from which the section title is derived. The page's
 * button opens the action sheet, its document action publishes a display state, and a dismissed
 * child clears it.
 */
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/ImageActionSheetPresenter.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewModel.h"

DetailDocumentsPageViewModel::DetailDocumentsPageViewModel(PageDependencies pageDependencies,
                                                           DocumentsDependencies dependencies,
                                                           DocumentsRecord documentsRecord,
                                                           SearchPublisher searchPublisher,
                                                           std::int64_t pageIndex)
    : DetailDocumentsPageModel(std::move(pageDependencies), pageIndex),
      id(documentsRecord.entityId),
      record(std::move(documentsRecord)),
      dependencies_(std::move(dependencies)),
      searchPublisher_(std::move(searchPublisher)) {}

std::shared_ptr<AddDocumentViewModel> DetailDocumentsPageViewModel::addDocumentViewModel(
    const URL& fileURL) {
  return createAddDocumentViewModel(fileURL);
}

void DetailDocumentsPageViewModel::didInit() {
  DetailPageViewModel::didInit();
  std::weak_ptr<DetailDocumentsPageViewModel> weak = sharedAs<DetailDocumentsPageViewModel>();
  // Stored in notifierSubscriptions, apart from the dataSubscriptions that cancelSearch empties,
  // so the title keeps following the state after a load is cancelled. The weak pointer avoids a
  // cycle, as this object holds the subscription.
  searchState.publisher()
      .receive(viewModelQueue())
      .sink([weak](const DocumentsSearchState& state) {
        auto self = weak.lock();
        if (!self) return;
        std::string text = state.titleText(0, self->resultsTitles().front(), self->recentsTitle(),
                                           self->searchingTitle());
        // The suffix joins a title that has text; an empty title stays empty instead of showing
        // the suffix alone.
        if (!text.empty()) text += Translatable::localized("documentsview-lastest-title");
        self->updateLeadingTitleText(text, 0);
      })
      .store(notifierSubscriptions);
  updateTrailingTitleText(documentFilter_.filterTitle(), 0);
}

std::vector<std::string> DetailDocumentsPageViewModel::resultsTitles() const {
  return {Translatable::localized("documentsview-search-title")};
}

void DetailDocumentsPageViewModel::cancelSearch() {
  if (searchesInProgress_.empty()) return;
  dataSubscriptions.removeAll();
  // A cancelled request delivers no completion, so its key would never be erased by the handler in
  // search and has to be cleared here.
  searchesInProgress_.clear();
}

void DetailDocumentsPageViewModel::search(bool isRefresh) {
  cancelSearch();
  const SearchParameters key{documentFilter_, 0, documentsLimit};
  if (std::find(searchesInProgress_.begin(), searchesInProgress_.end(), key) !=
      searchesInProgress_.end()) {
    return;
  }
  // Leaves before the key is recorded, since without a request nothing would erase it.
  if (!searchPublisher_) return;
  // Recorded before the request starts, so that a publisher completing at once still finds its key
  // to erase.
  searchesInProgress_.push_back(key);
  // Both handlers receive the view model as an argument, so they capture just the refresh flag and
  // the key. An answer without attachments counts as an empty list. A failure is reported and
  // leaves searchState alone, and the key is erased on success and failure alike.
  trackRequest<DetailDocumentsPageViewModel, DocumentsData, NetworkError>(
      *this, searchPublisher_(id, key.offset, key.limit, isRefresh),
      [isRefresh](DetailDocumentsPageViewModel& self, const DocumentsData& data) {
        self.processResult(data.attachments.value_or(std::vector<DocumentAttachment>{}), isRefresh);
      },
      [key](DetailDocumentsPageViewModel& self,
            const Subscribers::Completion<NetworkError>& completion) {
        if (completion.isFailure()) self.reportAnyError(completion.error());
        std::erase(self.searchesInProgress_, key);
      });
}

void DetailDocumentsPageViewModel::processResult(const std::vector<DocumentAttachment>& attachments,
                                                 bool isRefresh) {
  auto& builder = dependencies_.get<DocumentViewModelBuilder>();
  std::vector<ListItemRef<DocumentsItemViewModel>> rows;
  for (const auto& attachment : attachments) {
    rows.emplace_back(builder.createDocumentsItemViewModel(attachment));
  }
  // Counted before the rows are moved into the append below, whose fields are evaluated in order:
  // with 3 attachments this gives 3, while reading the size there would follow the move. The total
  // is the number of rows received, not a count from the server.
  const auto total = static_cast<std::int64_t>(rows.size());
  searchState = searchState.get().append({.records = std::move(rows),
                                          .isRefresh = isRefresh,
                                          .title = "",
                                          .hasFilter = false,
                                          .filter = documentFilter_,
                                          .offset = 0,
                                          .limit = documentsLimit,
                                          .total = total});
}

void DetailDocumentsPageViewModel::childViewModelDidDismiss(DismissMode) {
  // Ends the add-document flow, whichever child closed and however it was dismissed.
  displayState = std::nullopt;
}

void DetailDocumentsPageViewModel::cameraActionTapped() {
  std::cout << "Camera tapped" << std::endl;
}

void DetailDocumentsPageViewModel::photoLibraryActionTapped() {
  std::cout << "Photo Library tapped" << std::endl;
}

void DetailDocumentsPageViewModel::documentActionTapped() {
  // Equal assignments are published too, so choosing this action again asks for the picker again
  // even if the state was not cleared in between.
  displayState = DisplayState::isShowingAddDocument;
}

void DetailDocumentsPageViewModel::addDocumentButtonTapped() {
  openAddDocumentActionSheet();
}
