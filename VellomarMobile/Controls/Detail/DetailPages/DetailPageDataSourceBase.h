#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/UITableView.h"

class DetailPagesScrollViewDelegate;

// What a list page's data source does whatever its items: the section
// headers (from the builder, 40 points high) and the empty footers, the
// scroll events passed on, the cells' reuse identifiers registered once,
// the empty row, the rows' height callback and the first rows shown after
// a first page; the template over the items is DetailPageDataSource.h.
class DetailPageDataSourceBase : public UITableViewDataSource,
                                 public UITableViewDelegate,
                                 public UITableViewDataSourcePrefetching {
 public:
  using SectionHeaderBuilder = std::function<std::shared_ptr<UIView>(std::int64_t)>;

  explicit DetailPageDataSourceBase(SectionHeaderBuilder sectionHeaderBuilder)
      : sectionHeaderBuilder(std::move(sectionHeaderBuilder)) {}

  std::weak_ptr<DetailPagesScrollViewDelegate> scrollViewDelegate;
  SectionHeaderBuilder sectionHeaderBuilder;

  // The reuse identifiers registered with the table so far.
  const std::set<std::string>& cellIdentifiers() const { return cellIdentifiers_; }

  // MARK: UITableViewDelegate

  std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int section) override;
  std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) override;
  std::shared_ptr<UIView> viewForFooterInSection(UITableView&, int) override;
  std::optional<CGFloat> heightForFooterInSection(UITableView&, int) override;

  // The given rows that the table shows.
  std::vector<IndexPath> visibleIndexPathsToReload(UITableView& table,
                                                   const std::vector<IndexPath>& indexPaths);

  // MARK: Scrolling

  void scrollViewDidScroll(UIScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
  void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
  void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

 protected:
  // After a new state: a first page shows from the list's first row, below
  // the inset, and the table measures its rows again.
  static void finishShowing(UITableView& table, bool firstPage);
  // Writes the selected row to the log.
  static void logSelection(const IndexPath& indexPath);

  void registerCellIdentifierIfNeeded(UITableView& table, const UITableViewCell::Class& cellType,
                                      const std::string& cellIdentifier);
  // The row drawn where there is nothing to show: clear.
  std::shared_ptr<UITableViewCell> emptyCell(UITableView& table, const IndexPath& indexPath);
  // What a cell calls when its height changed: a visible row asks the
  // table for a re-measuring pass.
  static std::function<void()> heightChangedCallback(UITableView& table,
                                                     const IndexPath& indexPath);

 private:
  std::set<std::string> cellIdentifiers_;
};
