#pragma once

#include <cstdint>
#include <memory>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageFooterView.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewModel.h"

// The section header of the day's task list: a plain list section title.
class TasksListPageTitleView : public DetailPageTitleView {
  UI_TYPE_NAME(TasksListPageTitleView)

 public:
  using DetailPageTitleView::DetailPageTitleView;
};

// The data source of the day's task list.
class TasksListPageDataSource : public DetailPageDataSource<TasksItemViewModel, TasksFilter, bool> {
 public:
  using DetailPageDataSource::DetailPageDataSource;
};

// The task page of the Tasks tab: the day's tasks in a table with a title
// over each section, the task rows, the footer under the last row (hidden
// while a search runs) and pull-to-refresh. A tapped row goes to the page
// model, which publishes it for the tab to open.
class TasksListPageViewController : public DetailPageViewController<TasksListPageViewModel> {
  UI_TYPE_NAME(TasksListPageViewController)

 public:
  using DetailPageViewController::DetailPageViewController;

  bool isRefreshable() const override { return true; }
  std::shared_ptr<UIScrollView> scrollView() override { return pageTableView(); }
  std::shared_ptr<UITableView> tableView() override { return pageTableView(); }
  std::shared_ptr<DetailPageTitleView> createTitleView(std::int64_t section = 0) override;
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override;
  void bind() override;

  // Made on first use and kept.
  const std::shared_ptr<DetailPageTableView>& pageTableView();
  const std::shared_ptr<TasksListPageDataSource>& dataSource();

 private:
  void show(const TasksSearchState& state);

  std::shared_ptr<DetailPageTableView> pageTableView_;
  std::shared_ptr<TasksListPageDataSource> dataSource_;
};
