/*
 * Serves the parts of a table's data source and delegate that do not depend on the items. The
 * table asks it for section headers and footers, while scroll events go straight through to a
 * weakly held delegate. The methods for subclasses share one set of reuse identifiers, which has
 * to be consulted before a cell is dequeued. After new rows are in the table, finishShowing()
 * settles the offset and the row heights.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSourceBase.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"

std::shared_ptr<UIView> DetailPageDataSourceBase::viewForHeaderInSection(UITableView&,
                                                                         int section) {
  // Calling an empty std::function throws, so a page without a builder gets a null header here.
  return sectionHeaderBuilder ? sectionHeaderBuilder(section) : nullptr;
}
std::optional<CGFloat> DetailPageDataSourceBase::heightForHeaderInSection(UITableView&, int) {
  // The height does not depend on the builder: a section whose header view is null reports it too.
  return Sizes::listTitleHeight;
}
std::shared_ptr<UIView> DetailPageDataSourceBase::viewForFooterInSection(UITableView&, int) {
  return std::make_shared<UIView>();
}
std::optional<CGFloat> DetailPageDataSourceBase::heightForFooterInSection(UITableView&, int) {
  // For a floating-point type min() is the smallest positive normal value, not a negative one, so
  // the footer is practically flat yet not exactly zero.
  return std::numeric_limits<CGFloat>::min();
}

std::vector<IndexPath> DetailPageDataSourceBase::visibleIndexPathsToReload(
    UITableView& table, const std::vector<IndexPath>& indexPaths) {
  const auto shown = table.indexPathsForVisibleRows();
  std::vector<IndexPath> visible;
  for (const auto& ip : indexPaths) {
    // The result keeps the order of the request: with rows 3, 4 and 5 shown, asking for 5, 9 and 4
    // gives 5 and 4.
    if (std::find(shown.begin(), shown.end(), ip) != shown.end()) visible.push_back(ip);
  }
  return visible;
}

void DetailPageDataSourceBase::scrollViewDidScroll(UIScrollView& scrollView) {
  // The locked pointer keeps the delegate alive for the length of the call; once it is gone, the
  // event is dropped.
  if (auto delegate = scrollViewDelegate.lock())
    delegate->detailPageScrollViewDidScroll(scrollView);
}
void DetailPageDataSourceBase::scrollViewDidEndDecelerating(UIScrollView& scrollView) {
  if (auto delegate = scrollViewDelegate.lock()) {
    delegate->detailPageScrollViewDidEndDecelerating(scrollView);
  }
}
void DetailPageDataSourceBase::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) {
  if (auto delegate = scrollViewDelegate.lock()) {
    delegate->detailPageScrollViewDidEndScrollingAnimation(scrollView);
  }
}
void DetailPageDataSourceBase::scrollViewDidEndDragging(UIScrollView& scrollView,
                                                        bool willDecelerate) {
  if (auto delegate = scrollViewDelegate.lock()) {
    delegate->detailPageScrollViewDidEndDragging(scrollView, willDecelerate);
  }
}

void DetailPageDataSourceBase::finishShowing(UITableView& table, bool firstPage) {
  // The reload has moved the offset; the rows it shows are no guide.
  const auto cells = table.visibleCells();
  const auto shown = table.indexPathsForVisibleRows();
  if (firstPage && !shown.empty() && !cells.empty()) {
    // An offset of zero would put the first row under the inset: with a top inset of 100 the
    // offset becomes -100, and the row starts right below it.
    table.setContentOffset({0, -table.adjustedContentInset().top}, false);
  }
  // An update block without changes makes the table ask for its row heights again without
  // reloading the cells. It runs for later pages too.
  table.beginUpdates();
  table.setNeedsLayout();
  table.endUpdates();
}

void DetailPageDataSourceBase::logSelection(const IndexPath& indexPath) {
  std::cout << "didSelectRowAt " << indexPath.description() << std::endl;
}

void DetailPageDataSourceBase::registerCellIdentifierIfNeeded(
    UITableView& table, const UITableViewCell::Class& cellType, const std::string& cellIdentifier) {
  // insert() reports false for an identifier already in the set. The set records no table, so one
  // data source has to stay with one table.
  if (!cellIdentifiers_.insert(cellIdentifier).second) return;
  table.registerCell(cellType, cellIdentifier);
}

std::shared_ptr<UITableViewCell> DetailPageDataSourceBase::emptyCell(UITableView& table,
                                                                     const IndexPath& indexPath) {
  static const std::string identifier = "DetailPageDataSource-Empty";
  // Must precede the dequeue, which needs a registered identifier.
  registerCellIdentifierIfNeeded(table, UITableViewCell::Class::of<UITableViewCell>(), identifier);
  auto cell = table.dequeueReusableCell(identifier, indexPath);
  cell->setBackgroundColor(UIColor::clear());
  return cell;
}

std::function<void()> DetailPageDataSourceBase::heightChangedCallback(UITableView& table,
                                                                      const IndexPath& indexPath) {
  // A cell may keep this callback for long, so it holds the table weakly. The index path is a copy
  // and stands for a position, not for the item shown there.
  return [weak = table.weak_from_this(), indexPath] {
    auto table = std::static_pointer_cast<UITableView>(weak.lock());
    if (!table) return;
    const auto shown = table->indexPathsForVisibleRows();
    if (std::find(shown.begin(), shown.end(), indexPath) != shown.end()) setNeedsUpdates(*table);
  };
}
