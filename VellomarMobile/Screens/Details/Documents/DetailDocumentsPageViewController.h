#pragma once

#include <cstdint>
#include <memory>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageModel.h"

class DetailPageTableView;
class DocumentsListPageDataSource;
class EmptyDocumentsView;

// A record's Documents tab: the document cards in one refreshable section
// under their count, or the empty documents state (from the first frame
// until documents arrive, and for a record without any). It loads when its
// view has loaded, and carries out the add-document flow: the file picker
// when the page asks for it, then the add-document form for the picked
// file, pushed on the record screen's navigation controller and popped when
// the form closes. Its sources also declare the page's data source
// (`DocumentsListPageDataSource`, with the table in DetailDocumentsPageList.cpp)
// and section title (`DocumentsListPageTitleView`).
//
// Made with makeViewController<DetailDocumentsPageViewController>(viewModel)
// over a DetailDocumentsPageViewModel; it reads it as DetailDocumentsPageModel.
class DetailDocumentsPageViewController
    : public DetailPageViewController<DetailDocumentsPageModel> {
  UI_TYPE_NAME(DetailDocumentsPageViewController)

 public:
  using DetailPageViewController::DetailPageViewController;

  bool isRefreshable() const override { return true; }
  std::shared_ptr<UIScrollView> scrollView() override;
  std::shared_ptr<UITableView> tableView() override;
  std::shared_ptr<DetailPageTitleView> createTitleView(std::int64_t section = 0) override;
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override;
  void showAddDocumentViewController(const URL& fileURL) override;
  void bind() override;
  void viewDidLoad() override;

  const std::shared_ptr<DetailPageTableView>& pageTableView();
  const std::shared_ptr<DocumentsListPageDataSource>& dataSource();
  const std::shared_ptr<EmptyDocumentsView>& emptyView();

 private:
  // The rows of the state in the table.
  void showRows(const DocumentsSearchState& state);
  // The title over the section, for the data source.
  std::shared_ptr<UIView> sectionHeaderView(std::int64_t section);

  std::shared_ptr<DetailPageTableView> pageTableView_;
  std::shared_ptr<DocumentsListPageDataSource> dataSource_;
  std::shared_ptr<EmptyDocumentsView> emptyView_;
};
