#pragma once

#include <memory>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"

using DocumentsListPageDataSource =
    DetailPageDataSource<DocumentsItemViewModel, DocumentFilter, bool>;

// The section title of a documents tab.
class DocumentsListPageTitleView : public DetailPageTitleView {
  UI_TYPE_NAME(DocumentsListPageTitleView)

 public:
  using DetailPageTitleView::DetailPageTitleView;
};

// A record's Documents tab: the document cards in one refreshable section
// under their count, or the empty documents state (from the first frame
// until documents arrive, and for a record without any). It loads when its
// view has loaded, and carries out the add-document flow: the file picker
// when the page asks for it, then the add-document form for the picked
// file, pushed on the record screen's navigation controller and popped when
// the form closes.
//
// Made with makeViewController<DetailDocumentsPageViewController>(viewModel).
class DetailDocumentsPageViewController
    : public DetailPageViewController<DetailDocumentsPageViewModel> {
  UI_TYPE_NAME(DetailDocumentsPageViewController)

 public:
  using DetailPageViewController::DetailPageViewController;

  bool isRefreshable() const override { return true; }
  std::shared_ptr<UIScrollView> scrollView() override { return pageTableView(); }
  std::shared_ptr<UITableView> tableView() override { return pageTableView(); }
  std::shared_ptr<DetailPageTitleView> createTitleView(std::int64_t section = 0) override;
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override;
  void showAddDocumentViewController(const URL& fileURL) override;
  void bind() override;
  void viewDidLoad() override;

  const std::shared_ptr<DetailPageTableView>& pageTableView();
  const std::shared_ptr<DocumentsListPageDataSource>& dataSource();
  const std::shared_ptr<EmptyDocumentsView>& emptyView();

 private:
  std::shared_ptr<DetailPageTableView> pageTableView_;
  std::shared_ptr<DocumentsListPageDataSource> dataSource_;
  std::shared_ptr<EmptyDocumentsView> emptyView_;
};
