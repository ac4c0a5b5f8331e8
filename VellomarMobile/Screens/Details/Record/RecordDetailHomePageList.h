#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "VellomarMobile/Screens/Details/Record/DetailHomeListState.h"

class DetailPagesScrollViewDelegate;
class DetailPageTableView;
class RecordDetailHomePageDataSource;
class RecordDetailHomePageViewModel;
class UIScrollView;
class UITableView;
class UIView;

// A Details tab's list: its inset-grouped table and the data source that
// fills it with the tab's cards (RecordDetailHomePageDataSource.h). The
// tab's controller makes one when its table is first asked for. Main
// thread only.
class RecordDetailHomePageList {
 public:
  using SectionHeaderBuilder = std::function<std::shared_ptr<UIView>(std::int64_t)>;

  RecordDetailHomePageList(SectionHeaderBuilder sectionHeaderBuilder,
                           RecordDetailHomePageViewModel& viewModel);
  ~RecordDetailHomePageList();
  RecordDetailHomePageList(const RecordDetailHomePageList&) = delete;
  RecordDetailHomePageList& operator=(const RecordDetailHomePageList&) = delete;

  const std::shared_ptr<DetailPageTableView>& table() const { return table_; }
  const std::shared_ptr<RecordDetailHomePageDataSource>& dataSource() const { return dataSource_; }
  std::shared_ptr<UIScrollView> scrollView() const;
  std::shared_ptr<UITableView> tableView() const;

  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate);
  // Section titles show while the builder is set.
  void setSectionHeaderBuilder(SectionHeaderBuilder builder);

  // The cards of a state of the tab.
  void show(const DetailHomeSearchState& state);

 private:
  std::shared_ptr<RecordDetailHomePageDataSource> dataSource_;
  std::shared_ptr<DetailPageTableView> table_;
};
