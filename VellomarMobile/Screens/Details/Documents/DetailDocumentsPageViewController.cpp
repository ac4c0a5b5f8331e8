#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"

#include <utility>

#include "Platform/Reactive/PublisherFiltering.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageEmptyState.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Screens/Details/ChildScreens.h"
#include "VellomarMobile/Screens/Shared/Openers/AddDocumentOpener.h"

// The documents' data source: the list pages' over the page's rows.
class DocumentsListPageDataSource
    : public DetailPageDataSource<DocumentsItemViewModel, DocumentFilter, bool> {
 public:
  using DetailPageDataSource::DetailPageDataSource;
};

// The section title of a documents tab.
class DocumentsListPageTitleView : public DetailPageTitleView {
  UI_TYPE_NAME(DocumentsListPageTitleView)

 public:
  using DetailPageTitleView::DetailPageTitleView;
};

std::shared_ptr<UIScrollView> DetailDocumentsPageViewController::scrollView() {
  return pageTableView();
}

std::shared_ptr<UITableView> DetailDocumentsPageViewController::tableView() {
  return pageTableView();
}

const std::shared_ptr<DetailPageTableView>& DetailDocumentsPageViewController::pageTableView() {
  if (!pageTableView_) {
    auto table = std::make_shared<DetailPageTableView>(CGRect{}, UITableView::Style::plain);
    table->setEstimatedRowHeight(120);
    const auto& source = dataSource();
    table->setDelegate(source);
    table->setDataSource(source);
    table->setPrefetchDataSource(source);
    pageTableView_ = std::move(table);
  }
  return pageTableView_;
}

const std::shared_ptr<DocumentsListPageDataSource>&
DetailDocumentsPageViewController::dataSource() {
  if (!dataSource_) {
    std::weak_ptr<DetailDocumentsPageViewController> weak =
        std::static_pointer_cast<DetailDocumentsPageViewController>(shared_from_this());
    dataSource_ = std::make_shared<DocumentsListPageDataSource>(
        [weak](std::int64_t section) -> std::shared_ptr<UIView> {
          auto self = weak.lock();
          return self ? self->sectionTitleView(section) : nullptr;
        },
        *viewModel);
  }
  return dataSource_;
}

const std::shared_ptr<EmptyDocumentsView>& DetailDocumentsPageViewController::emptyView() {
  if (!emptyView_) {
    emptyView_ = makeView<EmptyDocumentsView>(std::shared_ptr<DocumentsViewModel>(viewModel));
    emptyView_->setHidden(true);
  }
  return emptyView_;
}

std::shared_ptr<DetailPageTitleView> DetailDocumentsPageViewController::createTitleView(
    std::int64_t section) {
  return makeView<DocumentsListPageTitleView>(viewModel, section);
}

void DetailDocumentsPageViewController::setScrollViewDelegate(
    std::weak_ptr<DetailPagesScrollViewDelegate> delegate) {
  dataSource()->scrollViewDelegate = std::move(delegate);
}

void DetailDocumentsPageViewController::viewDidLoad() {
  DetailPageViewController::viewDidLoad();
  const auto& root = view();
  const auto& empty = emptyView();
  placeDetailPageEmptyState(*empty, *root);
  empty->topAnchor()
      .constraintGreaterThanOrEqualTo(root->topAnchor(), viewModel->headerViewHeight.get())
      ->setActive(true);
  viewModel->search(false);
}

void DetailDocumentsPageViewController::bind() {
  followAddDocumentRequests(viewModel->displayState);
  follow(
      viewModel->searchState.publisher().removeDuplicates(), *this,
      [](DetailDocumentsPageViewController& self, const DocumentsSearchState& state) {
        self.dataSource()->tableView(*self.pageTableView(), state);
        self.emptyView()->setHidden(!state.isEmpty());
      },
      AnyScheduler::main());
  follow(
      viewModel->headerViewHeight.publisher().dropFirst().removeDuplicates(), *this,
      [](DetailDocumentsPageViewController& self, CGFloat height) {
        if (!self.isViewLoaded()) return;
        // Earlier constraints stay: the state keeps below the tallest header.
        self.emptyView()
            ->topAnchor()
            .constraintGreaterThanOrEqualTo(self.view()->topAnchor(), height)
            ->setActive(true);
      },
      AnyScheduler::main());
}

void DetailDocumentsPageViewController::showAddDocumentViewController(const URL& fileURL) {
  if (!navigationController()) return;
  pushChildScreen(*this,
                  screenOver<AddDocumentViewController>(viewModel->addDocumentViewModel(fileURL)));
}
