#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/Lists/BatchUpdate.h"
#include "Platform/UI/Lists/ListTapTracker.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITableViewCell.h"

class UITableView;

// Where a table's rows come from. Held weakly by the table.
class UITableViewDataSource {
 public:
  virtual ~UITableViewDataSource() = default;
  virtual int numberOfSections(UITableView&) { return 1; }
  virtual int numberOfRowsInSection(UITableView&, int section) = 0;
  // A cell for the row, from dequeueReusableCell.
  virtual std::shared_ptr<UITableViewCell> cellForRowAt(UITableView&, const IndexPath&) = 0;
};

// What a table asks about and tells of its rows, besides the scroll view's
// events. Every member has the platform's default: an answer of none keeps
// the table's own value. Held weakly by the table.
class UITableViewDelegate : public UIScrollViewDelegate {
 public:
  virtual std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) {
    return std::nullopt;
  }
  virtual std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) {
    return std::nullopt;
  }
  virtual std::optional<CGFloat> heightForFooterInSection(UITableView&, int) {
    return std::nullopt;
  }
  virtual std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) { return nullptr; }
  virtual std::shared_ptr<UIView> viewForFooterInSection(UITableView&, int) { return nullptr; }
  virtual void willDisplay(UITableView&, UITableViewCell&, const IndexPath&) {}
  virtual void didEndDisplaying(UITableView&, UITableViewCell&, const IndexPath&) {}
  virtual bool shouldHighlightRowAt(UITableView&, const IndexPath&) { return true; }
  virtual void didHighlightRowAt(UITableView&, const IndexPath&) {}
  virtual void didUnhighlightRowAt(UITableView&, const IndexPath&) {}
  // The row a tap selects instead (none: nothing is selected).
  virtual std::optional<IndexPath> willSelectRowAt(UITableView&, const IndexPath& indexPath) {
    return indexPath;
  }
  virtual void didSelectRowAt(UITableView&, const IndexPath&) {}
  virtual void didDeselectRowAt(UITableView&, const IndexPath&) {}
};

// Told ahead of time which rows will show soon (the ten after the last on
// screen), to load their data: each row once as it comes in reach, and the
// rows in reach again after any update or reload, one that changes no row
// too. Held weakly by the table.
class UITableViewDataSourcePrefetching {
 public:
  virtual ~UITableViewDataSourcePrefetching() = default;
  virtual void prefetchRowsAt(UITableView&, const std::vector<IndexPath>&) = 0;
  virtual void cancelPrefetchingForRowsAt(UITableView&, const std::vector<IndexPath>&) {}
};

// A vertical list of rows in sections, each section with an optional header
// and footer. The table asks its data source for the counts, and for cells
// only for the rows on screen; cells that scroll away go back to a reuse
// queue per identifier and come out again through dequeueReusableCell (after
// prepareForReuse). Rows are as high as `rowHeight`, the delegate says, or,
// with the automatic height, as their cells' constraints make them at the
// table's width (rows not yet shown count their estimate). A row on screen
// whose cell's content changes (a text that arrives after the cell was
// made, say) is measured again at the next layout; a row that changes
// height above the top of the screen moves the offset with it, so the rows
// on screen stay where they are, under a finger too.
//
// Batch updates (performBatchUpdates, or the changes between beginUpdates
// and endUpdates) insert, delete and reload sections and rows; the counts the
// data source reports afterwards must follow from those before and the
// changes, as on the platform. A mismatch is reported through
// UIKitDiagnostics and the table reloads, so it still shows what the data
// source says. An update without changes measures the rows again. After
// its rows or its size changed, a layout brings an offset left beyond the
// content back within it (not during a drag).
class UITableView : public UIScrollView, private ListTapClient {
  UI_TYPE_NAME(UITableView)

 public:
  enum class Style { plain, grouped, insetGrouped };
  enum class RowAnimation { fade, right, left, top, bottom, none, middle, automatic };
  enum class ScrollPosition { none, top, middle, bottom };
  enum class SeparatorStyle { none, singleLine };
  // Row and section heights that follow the content.
  static constexpr CGFloat automaticDimension = -1;
  // How long an update with animation runs.
  static constexpr TimeInterval updateAnimationDuration = 0.3;

  explicit UITableView(const CGRect& frame = {}, Style style = Style::plain);
  ~UITableView() override;

  Style style() const { return style_; }

  // MARK: Data source and delegates

  const std::weak_ptr<UITableViewDataSource>& dataSource() const { return dataSource_; }
  void setDataSource(std::weak_ptr<UITableViewDataSource> dataSource);
  // Also the scroll view's delegate.
  const std::weak_ptr<UITableViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UITableViewDelegate> delegate);
  const std::weak_ptr<UITableViewDataSourcePrefetching>& prefetchDataSource() const {
    return prefetchDataSource_;
  }
  void setPrefetchDataSource(std::weak_ptr<UITableViewDataSourcePrefetching> prefetching) {
    prefetchDataSource_ = std::move(prefetching);
  }
  bool isPrefetchingEnabled() const { return prefetchingEnabled_; }
  void setPrefetchingEnabled(bool enabled) { prefetchingEnabled_ = enabled; }

  // MARK: Cells

  void registerCell(UITableViewCell::Class cellClass, const std::string& identifier);
  template <class T>
  void registerCell(const std::string& identifier = std::string(T::kTypeName)) {
    registerCell(UITableViewCell::Class::of<T>(), identifier);
  }
  // A cell for the identifier: one from the reuse queue (after
  // prepareForReuse) or a new one of the registered class. An identifier
  // nobody registered is reported, and a plain cell comes back.
  std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& identifier,
                                                       const IndexPath& indexPath);
  template <class T>
  std::shared_ptr<T> dequeueReusableCell(const std::string& identifier,
                                         const IndexPath& indexPath) {
    return std::dynamic_pointer_cast<T>(dequeueReusableCell(identifier, indexPath));
  }
  // Without an index path: none when nothing is queued and nothing registered.
  std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& identifier);

  // MARK: Heights and look

  CGFloat rowHeight() const { return rowHeight_; }
  void setRowHeight(CGFloat height);
  CGFloat estimatedRowHeight() const { return estimatedRowHeight_; }
  void setEstimatedRowHeight(CGFloat height);
  CGFloat sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(CGFloat height);
  // Section heights are worked out for every section, so their estimates
  // change nothing; they are kept for the code that sets them.
  CGFloat estimatedSectionHeaderHeight() const { return estimatedSectionHeaderHeight_; }
  void setEstimatedSectionHeaderHeight(CGFloat height) { estimatedSectionHeaderHeight_ = height; }
  CGFloat sectionFooterHeight() const { return sectionFooterHeight_; }
  void setSectionFooterHeight(CGFloat height);
  // Space above each section header of a plain table (automatic: 22).
  CGFloat sectionHeaderTopPadding() const { return sectionHeaderTopPadding_; }
  void setSectionHeaderTopPadding(CGFloat padding);

  SeparatorStyle separatorStyle() const { return separatorStyle_; }
  void setSeparatorStyle(SeparatorStyle style);
  // The line under the rows: its insets (cells may have their own) and
  // colour (none: the platform's grey).
  const UIEdgeInsets& separatorInset() const { return separatorInset_; }
  void setSeparatorInset(const UIEdgeInsets& insets);
  const std::optional<UIColor>& separatorColor() const { return separatorColor_; }
  void setSeparatorColor(std::optional<UIColor> color);

  // Views above the first section and below the last; they keep their
  // heights and take the table's width.
  const std::shared_ptr<UIView>& tableHeaderView() const { return tableHeaderView_; }
  void setTableHeaderView(std::shared_ptr<UIView> view);
  const std::shared_ptr<UIView>& tableFooterView() const { return tableFooterView_; }
  void setTableFooterView(std::shared_ptr<UIView> view);
  // A view behind every row, header and the refresh control, as large as
  // the table and standing still while the content scrolls (an empty
  // state, a picture); none by default.
  const std::shared_ptr<UIView>& backgroundView() const { return backgroundView_; }
  void setBackgroundView(std::shared_ptr<UIView> view);

  // MARK: Reloading and updates

  // Asks the data source for everything again; cells on screen go back to
  // the reuse queues.
  virtual void reloadData();
  virtual void reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation);
  virtual void reloadSections(const std::vector<int>& sections, RowAnimation animation);
  virtual void insertRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation);
  virtual void deleteRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation);
  virtual void insertSections(const std::vector<int>& sections, RowAnimation animation);
  virtual void deleteSections(const std::vector<int>& sections, RowAnimation animation);
  // Runs `updates` (the changes above) as one update; `completion` runs when
  // it has been applied and its animation is over (finished false when the
  // update did not add up and the table reloaded instead).
  virtual void performBatchUpdates(const std::function<void()>& updates,
                                   std::function<void(bool)> completion = nullptr);
  void beginUpdates();
  void endUpdates();

  // MARK: Rows on screen

  int numberOfSections();
  int numberOfRows(int section);
  // The cells on screen and their rows, in row order.
  std::vector<std::shared_ptr<UITableViewCell>> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleRows();
  // The cell on screen for the row, or none.
  std::shared_ptr<UITableViewCell> cellForRow(const IndexPath& indexPath);
  std::optional<IndexPath> indexPathFor(const UITableViewCell& cell);
  std::optional<IndexPath> indexPathForRow(CGPoint point);
  CGRect rectForRow(const IndexPath& indexPath);
  CGRect rectForSection(int section);
  CGRect rectForHeader(int section);
  CGRect rectForFooter(int section);
  // The header or footer view on screen for the section, or none.
  UIView* headerView(int section) const;
  UIView* footerView(int section) const;
  void scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated);

  // MARK: Selection

  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
  std::optional<IndexPath> indexPathForSelectedRow() const;
  std::vector<IndexPath> indexPathsForSelectedRows() const;
  // Selecting from code tells the delegate nothing.
  void selectRow(std::optional<IndexPath> indexPath, bool animated, ScrollPosition position);
  void deselectRow(const IndexPath& indexPath, bool animated);

  void setBounds(const CGRect& bounds) override;
  void layoutSubviews() override;
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
  std::string debugDescription() const override;

 private:
  friend class UITableViewCell;
  // A cell on screen tells that its content changed.
  void cellContentChanged();

  struct Section {
    std::vector<CGFloat> heights;
    std::vector<bool> measured;
    // Where each row starts below the section's first row, summed as far
    // as it is read: current for the first `summedRows` rows.
    std::vector<CGFloat> tops;
    std::size_t summedRows = 0;
    CGFloat rowsHeight = 0;  // the rows' heights together
    CGFloat header = 0;
    CGFloat footer = 0;
    CGFloat top = 0;      // where the section starts (its header)
    CGFloat rowsTop = 0;  // where its first row starts
    CGFloat bottom = 0;   // where it ends (below its footer)
  };

  void loadDataIfNeeded();
  std::vector<int> rowCounts() const;
  std::vector<int> countsFromDataSource();
  CGFloat estimatedHeight() const;
  CGFloat headerHeightFor(int section);
  CGFloat footerHeightFor(int section);
  CGFloat rowX() const;
  CGFloat rowWidth() const;
  CGFloat headerTopPadding() const;
  // Brings the sections' extents and the content size up to date from the
  // rows' heights together; the rows' tops are summed as they are read.
  void computeGeometry();
  // Sets the section's rows to `count` rows of the estimate.
  void resetRows(Section& section, std::size_t count);
  // Gives a row its height; true when it changed.
  bool setRowHeight(Section& section, std::size_t row, CGFloat height);
  // The heights of the section's rows were set wholesale: sums them again.
  void heightsReplaced(Section& section);
  // The row's fixed height (the delegate's or `rowHeight`), if it has one.
  std::optional<CGFloat> fixedHeight(const IndexPath& indexPath);
  // Whether a row's fixed height is asked only as the row comes on screen
  // (with an estimate, the rows not shown yet count it); else every row's is
  // asked as the rows are loaded and updated.
  bool fixedHeightsAsRowsShow() const { return estimatedRowHeight_ > 0; }
  // Fixed heights for every row of the section that has one (when they are
  // not asked as the rows show).
  void applyFixedHeights(int section);
  // Sums the section's tops as far as its first `count` rows.
  void sumTops(Section& section, std::size_t count);
  // Only after computeGeometry.
  CGFloat rowTop(const IndexPath& indexPath);
  // The first row of the section that ends below `y` (or, of no height,
  // starts at or below it); the row count when there is none.
  int firstRowEndingBelow(int section, CGFloat y, bool includeEmptyAt);
  // A batch update that only reloads rows, applied in place.
  bool reloadRowsInPlace(const BatchUpdate& update, const std::vector<int>& counts);
  // Puts a cell on every row on screen (and only there), measures the rows
  // that need it and places the cells, headers and footers. Asked again
  // while it makes a cell (a cell telling of its new height as it is bound,
  // or a delivery of the cell's own binding that reaches the table), it
  // makes no cell inside another's making: the pass under way looks again
  // once the cell is made, and updates and reloads wait until it ends.
  void updateVisibleCells();
  // The rows on screen, looked at again while a cell's making asked for it.
  std::vector<IndexPath> showRowsUntilSettled();
  // The updates and the reload asked for while cells were being made.
  void applyDeferredChanges();
  void remeasureRowsIfWidthChanged();
  std::vector<IndexPath> rowsOnScreen();
  // Makes the cells of the rows on screen; returns the rows that appeared.
  std::vector<IndexPath> showRowsOnScreen();
  // Measures a row not measured yet, or whose cell's content changed since;
  // true when its height changed.
  bool measureRow(const IndexPath& indexPath, UITableViewCell& cell);
  void placeCell(const IndexPath& indexPath, UITableViewCell& cell);
  std::vector<int> sectionsOnScreen() const;
  void placeSupplementaryViews(const std::vector<int>& sections);
  void recycle(const IndexPath& indexPath, const std::shared_ptr<UITableViewCell>& cell);
  std::shared_ptr<UITableViewCell> makeCell(const IndexPath& indexPath);
  void prefetch();
  void applyUpdate(const BatchUpdate& update, RowAnimation animation,
                   std::vector<std::function<void(bool)>> completions);
  void addChanges(const BatchUpdate& changes, RowAnimation animation);
  // Applies the changes gathered in `pending_`.
  void applyPendingChanges();
  std::optional<IndexPath> tapItemAt(CGPoint point) override;
  bool tapShouldHighlight(const IndexPath& indexPath) override;
  void tapSetHighlighted(const IndexPath& indexPath, bool highlighted) override;
  void tapSelect(const IndexPath& indexPath) override;

  Style style_;
  std::weak_ptr<UITableViewDataSource> dataSource_;
  std::weak_ptr<UITableViewDelegate> delegate_;
  std::weak_ptr<UITableViewDataSourcePrefetching> prefetchDataSource_;
  bool prefetchingEnabled_ = true;

  std::map<std::string, UITableViewCell::Class> registered_;
  std::map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> reuseQueues_;

  CGFloat rowHeight_ = automaticDimension;
  CGFloat estimatedRowHeight_ = automaticDimension;
  CGFloat sectionHeaderHeight_ = automaticDimension;
  CGFloat estimatedSectionHeaderHeight_ = automaticDimension;
  CGFloat sectionFooterHeight_ = automaticDimension;
  CGFloat sectionHeaderTopPadding_ = automaticDimension;
  SeparatorStyle separatorStyle_ = SeparatorStyle::singleLine;
  UIEdgeInsets separatorInset_{0, 16, 0, 0};
  std::optional<UIColor> separatorColor_;
  std::shared_ptr<UIView> tableHeaderView_;
  std::shared_ptr<UIView> tableFooterView_;
  std::shared_ptr<UIView> backgroundView_;

  bool loaded_ = false;
  std::vector<Section> sections_;
  std::map<IndexPath, std::shared_ptr<UITableViewCell>> visible_;
  std::map<int, std::shared_ptr<UIView>> headers_;
  std::map<int, std::shared_ptr<UIView>> footers_;
  bool visibleCellsDirty_ = true;
  std::set<IndexPath> prefetched_;

  CGFloat measuredWidth_ = -1;
  int updateDepth_ = 0;
  BatchUpdate pending_;
  RowAnimation pendingAnimation_ = RowAnimation::none;
  std::vector<std::function<void(bool)>> pendingCompletions_;
  // While cells are made: another pass is wanted; changes wait (in
  // `pending_`).
  bool makingCells_ = false;
  bool cellsAgain_ = false;
  // While the cells on screen are updated (their changes are seen then).
  bool updatingCells_ = false;
  bool deferredUpdate_ = false;
  bool deferredReload_ = false;

  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  std::set<IndexPath> selected_;
  ListTapTracker tap_;
};
