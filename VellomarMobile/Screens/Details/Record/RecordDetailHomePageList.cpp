/*
 * Pairs a Details tab's table with the data source that fills it, and hands the tab's controller
 * one object for both. Each state given to `show` goes to the data source together with the table,
 * so the two members must stay a matching pair.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageList.h"

#include <utility>

#include "Platform/Reactive/PublisherFiltering.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageDataSource.h"

// The table is built over `dataSource_`, so the member order in the header matters: `dataSource_`
// is declared first and is therefore ready when `table_` is initialised. Swapped, the table would
// read a pointer not yet constructed.
RecordDetailHomePageList::RecordDetailHomePageList(SectionHeaderBuilder sectionHeaderBuilder,
                                                   RecordDetailHomePageViewModel& viewModel)
    : dataSource_(std::make_shared<RecordDetailHomePageDataSource>(std::move(sectionHeaderBuilder),
                                                                   viewModel)),
      table_(DetailPageTableView::over(dataSource_, UITableView::Style::insetGrouped, 56)) {
  table_->setDirectionalLayoutMargins({0, Sizes::spacingXS, 0, Sizes::spacingXS});
}

RecordDetailHomePageList::~RecordDetailHomePageList() = default;

std::shared_ptr<UIScrollView> RecordDetailHomePageList::scrollView() const {
  return table_;
}

std::shared_ptr<UITableView> RecordDetailHomePageList::tableView() const {
  return table_;
}

void RecordDetailHomePageList::setScrollViewDelegate(
    std::weak_ptr<DetailPagesScrollViewDelegate> delegate) {
  dataSource_->scrollViewDelegate = std::move(delegate);
}

void RecordDetailHomePageList::setSectionHeaderBuilder(SectionHeaderBuilder builder) {
  dataSource_->sectionHeaderBuilder = std::move(builder);
}

void RecordDetailHomePageList::show(const DetailHomeSearchState& state) {
  dataSource_->tableView(*table_, state);
}
