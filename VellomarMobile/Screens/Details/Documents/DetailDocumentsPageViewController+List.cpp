/*
 * Builds the documents table and its data source on first use and feeds them the list states.
 * Asking for the table makes the data source first, since the table is built over it, and both are
 * then kept by the controller.
 */
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"

#include <utility>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"

// The Documents tab's list: its table and the data source that fills it.

// The documents' data source: the list pages' over the page's rows.
class DocumentsListPageDataSource
    : public DetailPageDataSource<DocumentsItemViewModel, DocumentFilter, bool> {
 public:
  using DetailPageDataSource::DetailPageDataSource;
};

std::shared_ptr<UIScrollView> DetailDocumentsPageViewController::scrollView() {
  return pageTableView();
}

std::shared_ptr<UITableView> DetailDocumentsPageViewController::tableView() {
  return pageTableView();
}

const std::shared_ptr<DetailPageTableView>& DetailDocumentsPageViewController::pageTableView() {
  if (!pageTableView_) pageTableView_ = DetailPageTableView::over(dataSource());
  return pageTableView_;
}

const std::shared_ptr<DocumentsListPageDataSource>&
DetailDocumentsPageViewController::dataSource() {
  if (!dataSource_) {
    // The controller owns the data source, which owns this closure, so a strong capture would keep
    // both alive for good. Taking the pointer needs the controller to be held by a shared_ptr
    // already, so this must not run in its constructor.
    std::weak_ptr<DetailDocumentsPageViewController> weak =
        std::static_pointer_cast<DetailDocumentsPageViewController>(shared_from_this());
    dataSource_ = std::make_shared<DocumentsListPageDataSource>(
        [weak](std::int64_t section) -> std::shared_ptr<UIView> {
          auto self = weak.lock();
          return self ? self->sectionHeaderView(section) : nullptr;
        },
        *viewModel);
  }
  return dataSource_;
}

void DetailDocumentsPageViewController::setScrollViewDelegate(
    std::weak_ptr<DetailPagesScrollViewDelegate> delegate) {
  dataSource()->scrollViewDelegate = std::move(delegate);
}

void DetailDocumentsPageViewController::showRows(const DocumentsSearchState& state) {
  // The table takes the new state before the shown rows are reported, so the report does not
  // describe the previous rows.
  dataSource()->tableView(*pageTableView(), state);
  reportShownRows();
}
