/*
 * Sets up the list table and puts off its re-measuring work until layout. Callers raise a flag
 * through setNeedsUpdates or setNeedsBatchUpdates and layoutSubviews acts on it later, so several
 * requests before one layout cost a single pass. The footer has a flag of its own, which starts
 * set and is cleared by the first sizing.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"

#include <memory>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSourceBase.h"

DetailPageTableView::DetailPageTableView(const CGRect& frame, Style style)
    : UITableView(frame, style) {
  setRowHeight(automaticDimension);
  setSectionHeaderHeight(automaticDimension);
  setEstimatedRowHeight(120);
  setEstimatedSectionHeaderHeight(24);
  setSeparatorInset({});
  setSeparatorStyle(SeparatorStyle::none);
  setBackgroundColor(UIColor::clear());
  setContentInset({});
  setKeyboardDismissMode(KeyboardDismissMode::onDrag);
  setShowsVerticalScrollIndicator(false);
  setShowsHorizontalScrollIndicator(false);
  setPrefetchingEnabled(true);
  setSectionHeaderTopPadding(0);
  setTableFooterView(std::make_shared<UIView>());
}

std::shared_ptr<DetailPageTableView> DetailPageTableView::over(
    const std::shared_ptr<DetailPageDataSourceBase>& source, Style style,
    CGFloat estimatedRowHeight) {
  auto table = std::make_shared<DetailPageTableView>(CGRect{}, style);
  table->setEstimatedRowHeight(estimatedRowHeight);
  table->setDelegate(source);
  // The table holds its data source weakly, so the caller must keep source alive for as long as
  // the table is in use.
  table->setDataSource(source);
  table->setPrefetchDataSource(source);
  return table;
}

void DetailPageTableView::setNeedsBatchUpdates() {
  needsBatchUpdates_ = true;
  setNeedsLayout();
}

void DetailPageTableView::setFooterFrame() {
  // Cleared first, so a table without a footer also counts as done and later layouts skip the
  // measuring.
  needsFooterUpdate_ = false;
  const auto& footer = tableFooterView();
  if (!footer) return;
  const CGSize size = footer->systemLayoutSizeFitting({bounds().width(), 0});
  const CGRect frame = footer->frame();
  footer->setFrame({frame.origin.x, frame.origin.y, frame.width(), size.height});
}

void DetailPageTableView::layoutSubviews() {
  // Outside a window both flags stay as they are, and their work waits for a layout inside one.
  if (!superview() || !window()) return;
  UITableView::layoutSubviews();
  if (needsBatchUpdates_) {
    // An empty batch makes UITableView ask for the row heights again and animate the change
    // without reloading the cells.
    if (!isDragging() && !isDecelerating()) performBatchUpdates([] {});
    needsBatchUpdates_ = false;
  }
  if (needsFooterUpdate_) setFooterFrame();
}

void DetailPageTableView::reloadData() {
  setContentOffset({0, contentInset().top}, false);
  UITableView::reloadData();
}

void DetailPageTableView::reloadRows(const std::vector<IndexPath>& indexPaths,
                                     RowAnimation animation) {
  UITableView::reloadRows(indexPaths, animation);
}

bool collapsing(const UITableView& table) {
  const auto* page = dynamic_cast<const DetailPageTableView*>(&table);
  return page && page->isCollapsing();
}

void setNeedsUpdates(UITableView& table) {
  if (auto* page = dynamic_cast<DetailPageTableView*>(&table)) page->setNeedsBatchUpdates();
}
