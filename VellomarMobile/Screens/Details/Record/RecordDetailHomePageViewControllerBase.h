#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Reactive/PublisherFiltering.h"
#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewModel.h"

class DetailPageTableView;
class RecordDetailHomePageDataSource;
class RecordDetailHomePageList;

// A record's Details tab (see RecordDetailHomePageViewModel): the cards in
// titled sections of an inset-grouped table, loaded when the view loads
// and refreshed by a pull. Its scrolling collapses the header card.
// Section titles show while the tab is on screen. What does not depend on
// the kind of record lives here; RecordDetailHomePageViewController adds
// the tab's own screens. Main thread only.
class RecordDetailHomePageViewControllerBase : public DetailPageViewControllerBase {
 public:
  explicit RecordDetailHomePageViewControllerBase(
      std::shared_ptr<RecordDetailHomePageViewModel> homeViewModel);
  ~RecordDetailHomePageViewControllerBase() override;

  bool isRefreshable() const override { return true; }
  std::shared_ptr<UIScrollView> scrollView() override;
  std::shared_ptr<UITableView> tableView() override;
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override;

  const std::shared_ptr<DetailPageTableView>& pageTableView();
  const std::shared_ptr<RecordDetailHomePageDataSource>& dataSource();

  void bind() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

 private:
  std::function<std::shared_ptr<UIView>(std::int64_t)> headerBuilder();
  RecordDetailHomePageList& list();

  std::shared_ptr<RecordDetailHomePageViewModel> homeViewModel_;
  std::unique_ptr<RecordDetailHomePageList> list_;
};
