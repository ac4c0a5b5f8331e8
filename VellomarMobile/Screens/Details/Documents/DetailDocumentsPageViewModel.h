#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DocumentViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageModel.h"

struct DocumentAttachment;
struct DocumentsData;

// The record a documents tab lists: its id, the name the add-document form
// shows under its title, and its kind.
struct DocumentsRecord {
  std::int64_t entityId = 0;
  std::string name{};
  VellomarAPI::SearchRecordType entityType = VellomarAPI::SearchRecordType::candidate;
};

// The Documents tab of a record screen: the record's first 100 documents in
// one section titled with their number, loaded when the page shows and on
// pull-to-refresh (which replaces the rows), and the add-document flow: the
// menu sheet, then (documents row) the file picker, then the add-document
// form for the picked file, presented by this page.
//
// A load in flight is cancelled by the next one; a failed load shows the
// error toast and leaves the list as it was. A tapped row is published as
// the page's selection. Made with makeViewModel<DetailDocumentsPageViewModel>
// (...); main thread only.
class DetailDocumentsPageViewModel
    : public DetailDocumentsPageModel,
      public AddDocumentActionSheetViewModel<DetailDocumentsPageViewModel> {
 public:
  using DisplayState = AddDocumentDisplayState;
  using DocumentsDependencies = Dependencies<DocumentViewModelBuilder>;
  // One page of the record's documents: (record id, offset, limit, refresh).
  using SearchPublisher = std::function<AnyPublisher<DocumentsData, NetworkError>(
      std::int64_t id, int offset, int limit, bool isRefresh)>;

  // The one page the tab asks for.
  static constexpr int documentsLimit = 100;

  template <class Root>
  DetailDocumentsPageViewModel(const std::shared_ptr<Root>& dependencies, DocumentsRecord record,
                               SearchPublisher searchPublisher, std::int64_t pageIndex)
      : DetailDocumentsPageViewModel(PageDependencies(dependencies),
                                     DocumentsDependencies(dependencies), std::move(record),
                                     std::move(searchPublisher), pageIndex) {}
  DetailDocumentsPageViewModel(PageDependencies pageDependencies,
                               DocumentsDependencies dependencies, DocumentsRecord record,
                               SearchPublisher searchPublisher, std::int64_t pageIndex);

  // searchState and displayState: DetailDocumentsPageModel.
  const std::int64_t id;
  const DocumentsRecord record;

  // "documentsview-search-title", localised.
  std::vector<std::string> resultsTitles() const override;
  bool hasFilter() const override { return false; }

  // Loads the documents (offset 0, limit 100), cancelling a load in flight.
  void search(bool isRefresh = false) override;
  void searchRefresh() override { search(true); }
  // Any child screen closed (the add-document form among them).
  void childViewModelDidDismiss(DismissMode mode) override;

  // DocumentsViewModel
  void addDocumentButtonTapped() override;

  // AddDocumentActionSheetViewModel
  std::string addDocumentSubtitle() const { return record.name; }
  VellomarAPI::SearchRecordType entityType() const { return record.entityType; }
  virtual void cameraActionTapped();
  virtual void photoLibraryActionTapped();
  virtual void documentActionTapped();
  // The add-document form's view model for the picked file
  // (createAddDocumentViewModel), made in this source, so that the page's
  // controller does not read the builders.
  std::shared_ptr<AddDocumentViewModel> addDocumentViewModel(const URL& fileURL) override;

  // DetailPageDataSourceDelegate
  std::function<void()> prefetcher() override { return searchNextAction(); }
  DetailPagePlaceholderCreator placeholderItemCreator() override { return placeholderItemAction(); }
  std::function<void(const std::shared_ptr<DocumentsItemViewModel>&)> itemSelector() override {
    return itemSelectedAction<DocumentsItemViewModel>();
  }

  void didInit() override;

 private:
  struct SearchParameters {
    DocumentFilter filter;
    int offset = 0;
    int limit = 0;
    friend bool operator==(const SearchParameters&, const SearchParameters&) = default;
  };

  void cancelSearch();
  void processResult(const std::vector<DocumentAttachment>& attachments, bool isRefresh);

  DocumentsDependencies dependencies_;
  SearchPublisher searchPublisher_;
  DocumentFilter documentFilter_ = DocumentFilter::defaultValue();
  std::vector<SearchParameters> searchesInProgress_;
};
