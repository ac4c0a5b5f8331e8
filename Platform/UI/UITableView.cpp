#include "Platform/UI/UITableView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/UI/Lists/VisibleCells.h"
#include "Platform/UI/UIKitDiagnostics.h"
#include "Platform/UI/UIRefreshControl.h"
#include "Platform/UI/UIScreen.h"

namespace {

constexpr CGFloat kDefaultRowHeight = 44;
constexpr CGFloat kGroupedSectionSpacing = 18;
constexpr CGFloat kPlainHeaderTopPadding = 22;
constexpr CGFloat kInsetGroupedMargin = 16;
constexpr CGFloat kInsetGroupedRadius = 10;
// Rows after the last on screen that the table announces for prefetching.
constexpr int kPrefetchAhead = 10;
// The platform's hairline between rows.
constexpr UIColor kSeparatorColor{60.0 / 255, 60.0 / 255, 67.0 / 255, 0.29};

// Heights are kept in whole steps of 2^-20 points (a millionth of a point,
// below what the layout itself tells apart), so that their sums are exact
// in any order, up to 2^33 points: a row's top is the same whether summed
// from the first row or kept as a running total across changes.
CGFloat inSteps(CGFloat height) {
  constexpr CGFloat kSteps = 1 << 20;
  return std::round(height * kSteps) / kSteps;
}

bool usesConstraints(const UIView& view) {
  for (const auto& child : view.subviews()) {
    if (!child->translatesAutoresizingMaskIntoConstraints() || usesConstraints(*child)) return true;
  }
  return false;
}

// The height a header or footer view needs at a width.
CGFloat supplementaryHeight(UIView& view, CGFloat width) {
  if (!usesConstraints(view)) return view.bounds().height();
  return view
      .systemLayoutSizeFitting({width, 0}, UILayoutPriority::required(),
                               UILayoutPriority::fittingSizeLevel())
      .height;
}

}  // namespace

UITableView::UITableView(const CGRect& frame, Style style) : UIScrollView(frame), style_(style) {
  setAlwaysBounceVertical(true);
  setBackgroundColor(style == Style::plain ? UIColor::systemBackground()
                                           : UIColor(242.0 / 255, 242.0 / 255, 247.0 / 255, 1));
}

UITableView::~UITableView() = default;

// MARK: Data source and delegates

void UITableView::setDataSource(std::weak_ptr<UITableViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  loaded_ = false;
  visibleCellsDirty_ = true;
  setNeedsLayout();
}

void UITableView::setDelegate(std::weak_ptr<UITableViewDelegate> delegate) {
  delegate_ = delegate;
  UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate.lock()));
  loaded_ = false;
  visibleCellsDirty_ = true;
  setNeedsLayout();
}

// MARK: Cells

void UITableView::registerCell(UITableViewCell::Class cellClass, const std::string& identifier) {
  registered_.insert_or_assign(identifier, std::move(cellClass));
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& identifier) {
  auto& queue = reuseQueues_[identifier];
  if (!queue.empty()) {
    auto cell = queue.back();
    queue.pop_back();
    cell->prepareForReuse();
    return cell;
  }
  const auto it = registered_.find(identifier);
  if (it == registered_.end()) return nullptr;
  return it->second.make(UITableViewCell::CellStyle::defaultStyle, identifier);
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& identifier,
                                                                  const IndexPath&) {
  if (auto cell = dequeueReusableCell(identifier)) return cell;
  UIKitDiagnostics::report("unable to dequeue a cell with identifier " + identifier +
                           " - must register a class for the identifier");
  return std::make_shared<UITableViewCell>(UITableViewCell::CellStyle::defaultStyle, identifier);
}

// MARK: Heights and look

void UITableView::setRowHeight(CGFloat height) {
  rowHeight_ = height;
  loaded_ = false;
  setNeedsLayout();
}

void UITableView::setEstimatedRowHeight(CGFloat height) {
  estimatedRowHeight_ = height;
  setNeedsLayout();
}

void UITableView::setSectionHeaderHeight(CGFloat height) {
  sectionHeaderHeight_ = height;
  loaded_ = false;
  setNeedsLayout();
}

void UITableView::setSectionFooterHeight(CGFloat height) {
  sectionFooterHeight_ = height;
  loaded_ = false;
  setNeedsLayout();
}

void UITableView::setSectionHeaderTopPadding(CGFloat padding) {
  sectionHeaderTopPadding_ = padding;
  visibleCellsDirty_ = true;
  setNeedsLayout();
}

void UITableView::setSeparatorStyle(SeparatorStyle style) {
  separatorStyle_ = style;
  visibleCellsDirty_ = true;
  setNeedsLayout();
}

void UITableView::setSeparatorInset(const UIEdgeInsets& insets) {
  separatorInset_ = insets;
  visibleCellsDirty_ = true;
  setNeedsLayout();
}

void UITableView::setSeparatorColor(std::optional<UIColor> color) {
  separatorColor_ = color;
  visibleCellsDirty_ = true;
  setNeedsLayout();
}

void UITableView::setTableHeaderView(std::shared_ptr<UIView> view) {
  if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
  tableHeaderView_ = std::move(view);
  if (tableHeaderView_) addSubview(tableHeaderView_);
  visibleCellsDirty_ = true;
  setNeedsLayout();
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> view) {
  if (tableFooterView_) tableFooterView_->removeFromSuperview();
  tableFooterView_ = std::move(view);
  if (tableFooterView_) addSubview(tableFooterView_);
  visibleCellsDirty_ = true;
  setNeedsLayout();
}

void UITableView::setBackgroundView(std::shared_ptr<UIView> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) insertSubview(backgroundView_, 0);
  setNeedsLayout();
}

CGFloat UITableView::estimatedHeight() const {
  if (estimatedRowHeight_ > 0) return estimatedRowHeight_;
  return rowHeight_ >= 0 ? rowHeight_ : kDefaultRowHeight;
}

CGFloat UITableView::rowX() const {
  return style_ == Style::insetGrouped ? kInsetGroupedMargin : 0;
}

CGFloat UITableView::rowWidth() const {
  return std::max(0.0, bounds().width() - 2 * rowX());
}

CGFloat UITableView::headerHeightFor(int section) {
  const auto d = delegate_.lock();
  if (d) {
    if (const auto h = d->heightForHeaderInSection(*this, section)) return std::max(0.0, *h);
  }
  if (sectionHeaderHeight_ >= 0) return sectionHeaderHeight_;
  if (const auto view = d ? d->viewForHeaderInSection(*this, section) : nullptr) {
    return supplementaryHeight(*view, rowWidth());
  }
  return style_ == Style::plain ? 0 : kGroupedSectionSpacing;
}

CGFloat UITableView::footerHeightFor(int section) {
  const auto d = delegate_.lock();
  if (d) {
    if (const auto h = d->heightForFooterInSection(*this, section)) return std::max(0.0, *h);
  }
  if (sectionFooterHeight_ >= 0) return sectionFooterHeight_;
  if (const auto view = d ? d->viewForFooterInSection(*this, section) : nullptr) {
    return supplementaryHeight(*view, rowWidth());
  }
  return style_ == Style::plain ? 0 : kGroupedSectionSpacing;
}

// MARK: Data

std::vector<int> UITableView::countsFromDataSource() {
  std::vector<int> counts;
  const auto ds = dataSource_.lock();
  if (!ds) return counts;
  const int sections = std::max(0, ds->numberOfSections(*this));
  for (int s = 0; s < sections; ++s)
    counts.push_back(std::max(0, ds->numberOfRowsInSection(*this, s)));
  return counts;
}

std::vector<int> UITableView::rowCounts() const {
  std::vector<int> counts;
  for (const auto& s : sections_) counts.push_back(static_cast<int>(s.heights.size()));
  return counts;
}

void UITableView::loadDataIfNeeded() {
  if (loaded_) return;
  loaded_ = true;
  const std::vector<int> counts = countsFromDataSource();
  sections_.assign(counts.size(), Section{});
  for (std::size_t s = 0; s < counts.size(); ++s) {
    Section& section = sections_[s];
    resetRows(section, static_cast<std::size_t>(counts[s]));
    section.header = inSteps(headerHeightFor(static_cast<int>(s)));
    section.footer = inSteps(footerHeightFor(static_cast<int>(s)));
    applyFixedHeights(static_cast<int>(s));
  }
  visibleCellsDirty_ = true;
}

int UITableView::numberOfSections() {
  loadDataIfNeeded();
  return static_cast<int>(sections_.size());
}

int UITableView::numberOfRows(int section) {
  loadDataIfNeeded();
  if (section < 0 || section >= static_cast<int>(sections_.size())) return 0;
  return static_cast<int>(sections_[section].heights.size());
}

// MARK: Geometry

CGFloat UITableView::headerTopPadding() const {
  return sectionHeaderTopPadding_ >= 0 ? sectionHeaderTopPadding_ : kPlainHeaderTopPadding;
}

void UITableView::resetRows(Section& section, std::size_t count) {
  section.heights.assign(count, inSteps(estimatedHeight()));
  section.measured.assign(count, false);
  heightsReplaced(section);
}

void UITableView::heightsReplaced(Section& section) {
  section.tops.resize(section.heights.size());
  section.summedRows = 0;
  section.rowsHeight = 0;
  for (const CGFloat height : section.heights) section.rowsHeight += height;
}

bool UITableView::setRowHeight(Section& section, std::size_t row, CGFloat height) {
  height = inSteps(height);
  if (section.heights[row] == height) return false;
  section.rowsHeight += height - section.heights[row];
  section.heights[row] = height;
  // The row's own top stays; those below it move.
  section.summedRows = std::min(section.summedRows, row + 1);
  return true;
}

std::optional<CGFloat> UITableView::fixedHeight(const IndexPath& indexPath) {
  const auto d = delegate_.lock();
  std::optional<CGFloat> fixed = d ? d->heightForRowAt(*this, indexPath) : std::nullopt;
  if (!fixed && rowHeight_ >= 0) fixed = rowHeight_;
  if (!fixed || *fixed < 0) return std::nullopt;
  return fixed;
}

void UITableView::applyFixedHeights(int s) {
  if (fixedHeightsAsRowsShow()) return;
  Section& section = sections_[s];
  for (std::size_t r = 0; r < section.heights.size(); ++r) {
    const std::optional<CGFloat> fixed = fixedHeight({s, static_cast<int>(r)});
    if (!fixed) continue;
    setRowHeight(section, r, *fixed);
    section.measured[r] = true;
  }
}

void UITableView::computeGeometry() {
  const CGFloat headerHeight = tableHeaderView_ ? tableHeaderView_->bounds().height() : 0;
  if (tableHeaderView_) tableHeaderView_->setFrame({0, 0, bounds().width(), headerHeight});
  const CGFloat padding = inSteps(headerTopPadding());
  CGFloat y = inSteps(headerHeight);
  for (Section& section : sections_) {
    section.top = y;
    if (style_ == Style::plain && section.header > 0) y += padding;
    y += section.header;
    section.rowsTop = y;
    y += section.rowsHeight + section.footer;
    section.bottom = y;
  }
  if (tableFooterView_) {
    const CGRect f = tableFooterView_->frame();
    tableFooterView_->setFrame({0, y, bounds().width(), f.height()});
    y += f.height();
  }
  setContentSize({bounds().width(), y});
}

void UITableView::sumTops(Section& section, std::size_t count) {
  count = std::min(count, section.heights.size());
  std::size_t r = section.summedRows;
  if (r >= count) return;
  CGFloat y = r == 0 ? 0 : section.tops[r - 1] + section.heights[r - 1];
  for (; r < count; ++r) {
    section.tops[r] = y;
    y += section.heights[r];
  }
  section.summedRows = count;
}

CGFloat UITableView::rowTop(const IndexPath& indexPath) {
  Section& section = sections_[indexPath.section];
  sumTops(section, static_cast<std::size_t>(indexPath.row) + 1);
  return section.rowsTop + section.tops[indexPath.row];
}

int UITableView::firstRowEndingBelow(int s, CGFloat y, bool includeEmptyAt) {
  Section& section = sections_[s];
  // The tops as far as the first row that ends below `y`: the row sought
  // is that one or above it.
  const std::size_t rows = section.heights.size();
  while (section.summedRows < rows) {
    const std::size_t r = section.summedRows;
    sumTops(section, r + 1);
    const CGFloat top = section.rowsTop + section.tops[r];
    if (top + section.heights[r] > y) break;
  }
  // A row ends where the next starts, so the ends rise with the rows.
  int low = 0, high = static_cast<int>(section.summedRows);
  while (low < high) {
    const int mid = low + (high - low) / 2;
    const CGFloat top = section.rowsTop + section.tops[mid], height = section.heights[mid];
    if (top + height > y || (includeEmptyAt && height == 0 && top >= y)) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

CGRect UITableView::rectForRow(const IndexPath& ip) {
  loadDataIfNeeded();
  computeGeometry();
  if (ip.section < 0 || ip.section >= static_cast<int>(sections_.size()) || ip.row < 0 ||
      ip.row >= static_cast<int>(sections_[ip.section].heights.size())) {
    return {};
  }
  return {rowX(), rowTop(ip), rowWidth(), sections_[ip.section].heights[ip.row]};
}

CGRect UITableView::rectForSection(int section) {
  loadDataIfNeeded();
  computeGeometry();
  if (section < 0 || section >= static_cast<int>(sections_.size())) return {};
  const CGFloat top = sections_[section].top;
  const CGFloat bottom =
      section + 1 < static_cast<int>(sections_.size())
          ? sections_[section + 1].top
          : contentSize().height - (tableFooterView_ ? tableFooterView_->bounds().height() : 0);
  return {0, top, bounds().width(), bottom - top};
}

CGRect UITableView::rectForHeader(int section) {
  loadDataIfNeeded();
  computeGeometry();
  if (section < 0 || section >= static_cast<int>(sections_.size())) return {};
  const CGFloat header = sections_[section].header;
  return {0, sections_[section].rowsTop - header, bounds().width(), header};
}

CGRect UITableView::rectForFooter(int section) {
  const CGRect s = rectForSection(section);
  if (section < 0 || section >= static_cast<int>(sections_.size())) return {};
  const CGFloat footer = sections_[section].footer;
  return {0, s.maxY() - footer, bounds().width(), footer};
}

std::optional<IndexPath> UITableView::indexPathForRow(CGPoint point) {
  loadDataIfNeeded();
  computeGeometry();
  if (point.x < rowX() || point.x >= rowX() + rowWidth()) return std::nullopt;
  for (int s = 0; s < static_cast<int>(sections_.size()); ++s) {
    const int r = firstRowEndingBelow(s, point.y, false);
    if (r < static_cast<int>(sections_[s].heights.size()) && point.y >= rowTop({s, r})) {
      return IndexPath{s, r};
    }
  }
  return std::nullopt;
}

// MARK: Cells on screen

std::shared_ptr<UITableViewCell> UITableView::makeCell(const IndexPath& indexPath) {
  const auto ds = dataSource_.lock();
  std::shared_ptr<UITableViewCell> cell = ds ? ds->cellForRowAt(*this, indexPath) : nullptr;
  if (!cell) {
    UIKitDiagnostics::report("The table's data source returned no cell for the row at " +
                             indexPath.description());
    cell = std::make_shared<UITableViewCell>();
  }
  cell->setSelected(selected_.count(indexPath) > 0);
  return cell;
}

void UITableView::recycle(const IndexPath& indexPath,
                          const std::shared_ptr<UITableViewCell>& cell) {
  cell->removeFromSuperview();
  if (cell->reuseIdentifier()) reuseQueues_[*cell->reuseIdentifier()].push_back(cell);
  if (const auto d = delegate_.lock()) d->didEndDisplaying(*this, *cell, indexPath);
}

void UITableView::cellContentChanged() {
  visibleCellsDirty_ = true;
  // The update under way measures it, or asks for a layout at its end.
  if (!updatingCells_) setNeedsLayout();
}

void UITableView::updateVisibleCells() {
  if (makingCells_) {
    cellsAgain_ = true;
    return;
  }
  const auto keepAlive = weak_from_this().lock();
  const bool outerUpdate = !std::exchange(updatingCells_, true);
  struct EndUpdating {
    UITableView& table;
    bool outer;
    ~EndUpdating() {
      if (!outer) return;
      table.updatingCells_ = false;
      // A cell whose content changed after it was measured (as the
      // delegate was told it shows, say) is measured at the next layout.
      for (const auto& [ip, cell] : table.visible_) {
        if (cell->contentChanged_) table.cellContentChanged();
      }
    }
  } endUpdating{*this, outerUpdate};
  loadDataIfNeeded();
  remeasureRowsIfWidthChanged();
  const std::vector<IndexPath> appeared = showRowsUntilSettled();
  computeGeometry();
  for (const auto& [ip, cell] : visible_) placeCell(ip, *cell);
  placeSupplementaryViews(sectionsOnScreen());
  visibleCellsDirty_ = false;
  applyDeferredChanges();
  if (const auto d = delegate_.lock()) {
    VisibleCells::tellAppeared(visible_, appeared, [&](auto& cell, const IndexPath& ip) {
      d->willDisplay(*this, cell, ip);
    });
  }
  prefetch();
}

std::vector<IndexPath> UITableView::showRowsUntilSettled() {
  struct Making {
    bool& flag;
    explicit Making(bool& f) : flag(f) { flag = true; }
    ~Making() { flag = false; }
  } making{makingCells_};
  std::vector<IndexPath> appeared;
  for (int pass = 0; pass < 4; ++pass) {
    cellsAgain_ = false;
    for (const IndexPath& ip : showRowsOnScreen()) {
      if (std::find(appeared.begin(), appeared.end(), ip) == appeared.end()) appeared.push_back(ip);
    }
    if (!cellsAgain_) break;
  }
  return appeared;
}

void UITableView::applyDeferredChanges() {
  if (deferredReload_) {
    deferredReload_ = false;
    deferredUpdate_ = false;
    pending_ = {};
    auto completions = std::move(pendingCompletions_);
    pendingCompletions_.clear();
    reloadData();
    for (const auto& completion : completions) completion(true);
    return;
  }
  // Within an update still open, they wait for its end.
  if (!deferredUpdate_ || updateDepth_ > 0) return;
  deferredUpdate_ = false;
  applyPendingChanges();
}

void UITableView::remeasureRowsIfWidthChanged() {
  if (std::abs(bounds().width() - measuredWidth_) <= 0.01) return;
  // Rows follow the width: measure them again as they show (those of a
  // fixed height take it again).
  measuredWidth_ = bounds().width();
  for (Section& section : sections_) {
    std::fill(section.measured.begin(), section.measured.end(), false);
  }
  for (std::size_t s = 0; s < sections_.size(); ++s) applyFixedHeights(static_cast<int>(s));
}

std::vector<IndexPath> UITableView::rowsOnScreen() {
  const CGFloat top = contentOffset().y;
  const CGFloat bottom = top + bounds().height();
  std::vector<IndexPath> rows;
  for (int s = 0; s < static_cast<int>(sections_.size()); ++s) {
    if (sections_[s].top >= bottom) continue;
    const int count = static_cast<int>(sections_[s].heights.size());
    for (int r = firstRowEndingBelow(s, top, true); r < count && rowTop({s, r}) < bottom; ++r) {
      rows.push_back({s, r});
    }
  }
  return rows;
}

std::vector<IndexPath> UITableView::showRowsOnScreen() {
  std::vector<IndexPath> appeared;
  // Measuring a row that came on screen may move the others: look again
  // until the heights settle (a few passes at most).
  for (int pass = 0; pass < 8; ++pass) {
    computeGeometry();
    const std::vector<IndexPath> wanted = rowsOnScreen();
    // Cells that left the screen go back to their queues first, for the new rows.
    VisibleCells::removeUnwanted(
        visible_,
        [&](const IndexPath& ip) {
          return std::find(wanted.begin(), wanted.end(), ip) != wanted.end();
        },
        [&](const IndexPath& ip, const auto& cell) { recycle(ip, cell); });
    bool changed = false;
    // What rows that start above the top of the screen grow or shrink by
    // moves the offset with them.
    const CGFloat top = contentOffset().y;
    CGFloat above = 0;
    for (const IndexPath& ip : wanted) {
      // A row is on screen once its cell is made (not while it is made).
      std::shared_ptr<UITableViewCell> cell = VisibleCells::cellAt(visible_, ip);
      if (!cell) {
        cell = makeCell(ip);
        visible_[ip] = cell;
        addSubview(cell);
        appeared.push_back(ip);
        // Measured with what its cell shows now, whatever it showed before.
        sections_[ip.section].measured[ip.row] = false;
      }
      const bool startsAbove = rowTop(ip) < top;
      const CGFloat height = sections_[ip.section].heights[ip.row];
      if (!measureRow(ip, *cell)) continue;
      changed = true;
      if (startsAbove) above += sections_[ip.section].heights[ip.row] - height;
    }
    if (above != 0) {
      const CGFloat lowest = minimumContentOffset().y;
      shiftContentOffset({0, top >= lowest ? std::max(above, lowest - top) : above});
    }
    if (!changed) break;
  }
  return appeared;
}

bool UITableView::measureRow(const IndexPath& indexPath, UITableViewCell& cell) {
  Section& section = sections_[indexPath.section];
  const auto row = static_cast<std::size_t>(indexPath.row);
  const bool contentChanged = std::exchange(cell.contentChanged_, false);
  if (section.measured[row] && !contentChanged) return false;
  section.measured[row] = true;
  if (const std::optional<CGFloat> fixed = fixedHeight(indexPath)) {
    return setRowHeight(section, row, *fixed);
  }
  const CGFloat h = cell.fittingHeight(rowWidth());
  if (std::abs(h - section.heights[row]) <= 0.5) return false;
  return setRowHeight(section, row, h);
}

void UITableView::placeCell(const IndexPath& indexPath, UITableViewCell& cell) {
  const Section& section = sections_[indexPath.section];
  cell.setFrame({rowX(), rowTop(indexPath), rowWidth(), section.heights[indexPath.row]});
  const bool lastInSection = indexPath.row + 1 == static_cast<int>(section.heights.size());
  cell.showSeparator(
      separatorStyle_ == SeparatorStyle::singleLine && (style_ == Style::plain || !lastInSection),
      separatorInset_, separatorColor_.value_or(kSeparatorColor));
  if (style_ == Style::insetGrouped) {
    // The section's card: its first and last rows round their outer corners.
    unsigned corners = 0;
    if (indexPath.row == 0) corners |= 1 | 2;
    if (lastInSection) corners |= 4 | 8;
    cell.layer().setCornerRadius(corners ? kInsetGroupedRadius : 0);
    cell.layer().setMaskedCorners({corners ? corners : 15});
    cell.setClipsToBounds(corners != 0);
  }
}

std::vector<int> UITableView::sectionsOnScreen() const {
  std::vector<int> sections;
  for (const auto& [ip, cell] : visible_) {
    if (sections.empty() || sections.back() != ip.section) sections.push_back(ip.section);
  }
  // Sections without rows on screen may still show their header or footer.
  const CGFloat top = contentOffset().y, bottom = top + bounds().height();
  for (int s = 0; s < static_cast<int>(sections_.size()); ++s) {
    const CGFloat start = sections_[s].top;
    const CGFloat end =
        s + 1 < static_cast<int>(sections_.size()) ? sections_[s + 1].top : contentSize().height;
    if (end > top && start < bottom &&
        std::find(sections.begin(), sections.end(), s) == sections.end()) {
      sections.push_back(s);
    }
  }
  std::sort(sections.begin(), sections.end());
  return sections;
}

void UITableView::placeSupplementaryViews(const std::vector<int>& sections) {
  const auto d = delegate_.lock();
  auto place = [&](std::map<int, std::shared_ptr<UIView>>& views, bool header) {
    for (auto it = views.begin(); it != views.end();) {
      if (std::find(sections.begin(), sections.end(), it->first) == sections.end()) {
        it->second->removeFromSuperview();
        it = views.erase(it);
      } else {
        ++it;
      }
    }
    for (int s : sections) {
      const CGFloat height = header ? sections_[s].header : sections_[s].footer;
      if (height <= 0 || !d) continue;
      auto& view = views[s];
      if (!view) {
        view = header ? d->viewForHeaderInSection(*this, s) : d->viewForFooterInSection(*this, s);
        if (!view) {
          views.erase(s);
          continue;
        }
        addSubview(view);
      }
      CGRect frame = header ? rectForHeader(s) : rectForFooter(s);
      if (header && style_ == Style::plain) {
        // A plain table's header stays at the top while its section scrolls
        // under it. The content is drawn with its scroll position on whole
        // device pixels, so the header stands on that drawn position: at the
        // offset itself it would lie a fraction of a pixel off the table's
        // top, and a row of what scrolls under it would show along its edge.
        const CGRect section = rectForSection(s);
        const CGFloat scale = UIScreen::main().scale();
        const CGFloat pinned =
            std::round(contentOffset().y * scale) / scale + adjustedContentInset().top;
        const CGFloat limit = section.maxY() - sections_[s].footer - frame.height();
        frame.origin.y = std::min(std::max(frame.minY(), pinned), std::max(frame.minY(), limit));
      }
      view->setFrame({rowX(), frame.minY(), rowWidth(), frame.height()});
      bringSubviewToFront(*view);
    }
  };
  place(headers_, true);
  place(footers_, false);
}

UIView* UITableView::headerView(int section) const {
  const auto it = headers_.find(section);
  return it == headers_.end() ? nullptr : it->second.get();
}

UIView* UITableView::footerView(int section) const {
  const auto it = footers_.find(section);
  return it == footers_.end() ? nullptr : it->second.get();
}

void UITableView::prefetch() {
  const auto prefetching = prefetchDataSource_.lock();
  if (!prefetching || !prefetchingEnabled_ || visible_.empty()) return;
  std::vector<IndexPath> ahead;
  IndexPath ip = visible_.rbegin()->first;
  for (int i = 0; i < kPrefetchAhead; ++i) {
    ++ip.row;
    while (ip.section < static_cast<int>(sections_.size()) &&
           ip.row >= static_cast<int>(sections_[ip.section].heights.size())) {
      ++ip.section;
      ip.row = 0;
    }
    if (ip.section >= static_cast<int>(sections_.size())) break;
    if (prefetched_.insert(ip).second) ahead.push_back(ip);
  }
  if (!ahead.empty()) prefetching->prefetchRowsAt(*this, ahead);
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() {
  if (visibleCellsDirty_) updateVisibleCells();
  return VisibleCells::cells(visible_);
}

std::vector<IndexPath> UITableView::indexPathsForVisibleRows() {
  if (visibleCellsDirty_) updateVisibleCells();
  return VisibleCells::indexPaths(visible_);
}

std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& indexPath) {
  if (visibleCellsDirty_) updateVisibleCells();
  return VisibleCells::cellAt(visible_, indexPath);
}

std::optional<IndexPath> UITableView::indexPathFor(const UITableViewCell& cell) {
  if (visibleCellsDirty_) updateVisibleCells();
  return VisibleCells::indexPathOf(visible_, cell);
}

void UITableView::scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated) {
  const CGRect row = rectForRow(indexPath);
  const UIEdgeInsets inset = adjustedContentInset();
  const CGFloat height = bounds().height();
  CGFloat y = contentOffset().y;
  switch (position) {
    case ScrollPosition::top:
      y = row.minY() - inset.top;
      break;
    case ScrollPosition::middle:
      y = row.midY() - height / 2;
      break;
    case ScrollPosition::bottom:
      y = row.maxY() - height + inset.bottom;
      break;
    case ScrollPosition::none:
      if (row.minY() < y + inset.top) y = row.minY() - inset.top;
      if (row.maxY() > y + height - inset.bottom) y = row.maxY() - height + inset.bottom;
      break;
  }
  y = std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
  setContentOffset({contentOffset().x, y}, animated);
}

// MARK: Reloading and updates

void UITableView::reloadData() {
  if (makingCells_) {
    deferredReload_ = true;
    return;
  }
  for (const auto& [ip, cell] : std::map(visible_)) recycle(ip, cell);
  visible_.clear();
  for (auto* views : {&headers_, &footers_}) {
    for (const auto& [s, view] : *views) view->removeFromSuperview();
    views->clear();
  }
  selected_.clear();
  prefetched_.clear();
  loaded_ = false;
  loadDataIfNeeded();
  setNeedsLayout();
}

void UITableView::addChanges(const BatchUpdate& changes, RowAnimation animation) {
  if (updateDepth_ > 0) {
    pending_.append(changes);
    if (animation != RowAnimation::none) pendingAnimation_ = animation;
    return;
  }
  applyUpdate(changes, animation, {});
}

void UITableView::reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
  BatchUpdate changes;
  changes.reloadedRows = indexPaths;
  addChanges(changes, animation);
}

void UITableView::reloadSections(const std::vector<int>& sections, RowAnimation animation) {
  BatchUpdate changes;
  changes.reloadedSections = sections;
  addChanges(changes, animation);
}

void UITableView::insertRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
  BatchUpdate changes;
  changes.insertedRows = indexPaths;
  addChanges(changes, animation);
}

void UITableView::deleteRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
  BatchUpdate changes;
  changes.deletedRows = indexPaths;
  addChanges(changes, animation);
}

void UITableView::insertSections(const std::vector<int>& sections, RowAnimation animation) {
  BatchUpdate changes;
  changes.insertedSections = sections;
  addChanges(changes, animation);
}

void UITableView::deleteSections(const std::vector<int>& sections, RowAnimation animation) {
  BatchUpdate changes;
  changes.deletedSections = sections;
  addChanges(changes, animation);
}

void UITableView::beginUpdates() {
  loadDataIfNeeded();
  ++updateDepth_;
}

void UITableView::endUpdates() {
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  applyPendingChanges();
}

void UITableView::applyPendingChanges() {
  const BatchUpdate changes = std::move(pending_);
  pending_ = {};
  const RowAnimation animation = pendingAnimation_;
  pendingAnimation_ = RowAnimation::none;
  auto completions = std::move(pendingCompletions_);
  pendingCompletions_.clear();
  applyUpdate(changes, animation, std::move(completions));
}

void UITableView::performBatchUpdates(const std::function<void()>& updates,
                                      std::function<void(bool)> completion) {
  beginUpdates();
  if (updates) updates();
  if (completion) pendingCompletions_.push_back(std::move(completion));
  endUpdates();
}

bool UITableView::reloadRowsInPlace(const BatchUpdate& update, const std::vector<int>& counts) {
  if (update.reloadedRows.empty() || !update.deletedSections.empty() ||
      !update.insertedSections.empty() || !update.reloadedSections.empty() ||
      !update.deletedRows.empty() || !update.insertedRows.empty() || counts != rowCounts()) {
    return false;
  }
  std::set<IndexPath> reloaded;
  for (const IndexPath& ip : update.reloadedRows) {
    if (ip.section < 0 || ip.section >= static_cast<int>(counts.size()) || ip.row < 0 ||
        ip.row >= counts[ip.section]) {
      return false;  // reported by the general way
    }
    reloaded.insert(ip);
  }
  // Headers and footers are asked again, as after any update.
  for (std::size_t n = 0; n < sections_.size(); ++n) {
    Section& section = sections_[n];
    section.header = inSteps(headerHeightFor(static_cast<int>(n)));
    section.footer = inSteps(footerHeightFor(static_cast<int>(n)));
  }
  for (auto* views : {&headers_, &footers_}) {
    for (const auto& [s, view] : *views) view->removeFromSuperview();
    views->clear();
  }
  // The reloaded rows start again from the estimate and are made anew.
  for (const IndexPath& ip : reloaded) {
    Section& section = sections_[ip.section];
    setRowHeight(section, static_cast<std::size_t>(ip.row), estimatedHeight());
    section.measured[ip.row] = false;
    if (const auto cell = VisibleCells::cellAt(visible_, ip)) {
      visible_.erase(ip);
      recycle(ip, cell);
    }
    selected_.erase(ip);
  }
  for (std::size_t n = 0; n < sections_.size(); ++n) applyFixedHeights(static_cast<int>(n));
  return true;
}

void UITableView::applyUpdate(const BatchUpdate& update, RowAnimation animation,
                              std::vector<std::function<void(bool)>> completions) {
  if (makingCells_) {
    pending_.append(update);
    if (animation != RowAnimation::none) pendingAnimation_ = animation;
    for (auto& completion : completions) pendingCompletions_.push_back(std::move(completion));
    deferredUpdate_ = true;
    return;
  }
  const auto keepAlive = weak_from_this().lock();
  bool finished = true;
  const std::vector<int> before = rowCounts();
  const std::vector<int> after = countsFromDataSource();
  // Whatever the update, the rows ahead are announced again after it: what
  // their data source holds for them may have changed (a page of records
  // that arrived and filled no row on screen, say, leaves the rows ahead
  // still to load).
  prefetched_.clear();
  if (update.empty() && before == after) {
    // Nothing changed: measure the rows again (those of a fixed height take
    // it again).
    for (std::size_t s = 0; s < sections_.size(); ++s) {
      Section& section = sections_[s];
      std::fill(section.measured.begin(), section.measured.end(), false);
      applyFixedHeights(static_cast<int>(s));
    }
    updateVisibleCells();
  } else if (reloadRowsInPlace(update, after)) {
    updateVisibleCells();
  } else if (const auto error = update.validate(before, after, "rows")) {
    UIKitDiagnostics::report("Invalid batch updates detected: " + *error);
    reloadData();
    updateVisibleCells();
    finished = false;
  } else {
    std::vector<Section> next(after.size());
    for (std::size_t n = 0; n < after.size(); ++n) {
      resetRows(next[n], static_cast<std::size_t>(after[n]));
    }
    // Rows that stay keep their heights.
    for (std::size_t s = 0; s < before.size(); ++s) {
      const auto section = update.newSection(static_cast<int>(s), before, after);
      if (!section) continue;
      const std::vector<int> rows = update.newRows(static_cast<int>(s), before, after);
      for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r] < 0 || update.reloads({static_cast<int>(s), static_cast<int>(r)})) continue;
        next[*section].heights[rows[r]] = sections_[s].heights[r];
        next[*section].measured[rows[r]] = sections_[s].measured[r];
      }
    }
    std::map<IndexPath, std::shared_ptr<UITableViewCell>> kept;
    for (const auto& [ip, cell] : visible_) {
      const auto moved = update.newIndexPath(ip, before, after);
      if (moved && !update.reloads(ip)) {
        kept[*moved] = cell;
      } else {
        recycle(ip, cell);
      }
    }
    std::set<IndexPath> selected;
    for (const IndexPath& ip : selected_) {
      const auto moved = update.newIndexPath(ip, before, after);
      if (moved && !update.reloads(ip)) selected.insert(*moved);
    }
    for (auto* views : {&headers_, &footers_}) {
      for (const auto& [s, view] : *views) view->removeFromSuperview();
      views->clear();
    }
    sections_ = std::move(next);
    for (std::size_t n = 0; n < sections_.size(); ++n) {
      heightsReplaced(sections_[n]);
      sections_[n].header = inSteps(headerHeightFor(static_cast<int>(n)));
      sections_[n].footer = inSteps(footerHeightFor(static_cast<int>(n)));
      applyFixedHeights(static_cast<int>(n));
    }
    visible_ = std::move(kept);
    selected_ = std::move(selected);
    updateVisibleCells();
  }
  setNeedsLayout();
  if (completions.empty()) return;
  const TimeInterval duration = animation == RowAnimation::none ? 0 : updateAnimationDuration;
  UIView::animate(duration, nullptr, [completions = std::move(completions), finished](bool) {
    for (const auto& completion : completions) completion(finished);
  });
}

// MARK: Selection

std::optional<IndexPath> UITableView::indexPathForSelectedRow() const {
  if (selected_.empty()) return std::nullopt;
  return *selected_.begin();
}

std::vector<IndexPath> UITableView::indexPathsForSelectedRows() const {
  return {selected_.begin(), selected_.end()};
}

void UITableView::selectRow(std::optional<IndexPath> indexPath, bool animated,
                            ScrollPosition position) {
  if (!allowsMultipleSelection_ || !indexPath) {
    for (const IndexPath& ip : std::set(selected_)) {
      if (!indexPath || ip != *indexPath) deselectRow(ip, animated);
    }
  }
  if (!indexPath) return;
  selected_.insert(*indexPath);
  if (const auto cell = cellForRow(*indexPath)) cell->setSelected(true, animated);
  if (position != ScrollPosition::none) scrollToRow(*indexPath, position, animated);
}

void UITableView::deselectRow(const IndexPath& indexPath, bool animated) {
  selected_.erase(indexPath);
  if (const auto cell = cellForRow(indexPath)) cell->setSelected(false, animated);
}

void UITableView::tapSelect(const IndexPath& tapped) {
  const auto d = delegate_.lock();
  const std::optional<IndexPath> target = d ? d->willSelectRowAt(*this, tapped) : tapped;
  if (!target) return;
  if (allowsMultipleSelection_ && selected_.count(*target)) {
    deselectRow(*target, false);
    if (d) d->didDeselectRowAt(*this, *target);
    return;
  }
  if (!allowsMultipleSelection_) {
    for (const IndexPath& ip : std::set(selected_)) {
      if (ip == *target) continue;
      deselectRow(ip, false);
      if (d) d->didDeselectRowAt(*this, ip);
    }
  }
  selected_.insert(*target);
  if (const auto cell = cellForRow(*target)) cell->setSelected(true);
  if (d) d->didSelectRowAt(*this, *target);
}

std::optional<IndexPath> UITableView::tapItemAt(CGPoint point) {
  return indexPathForRow(point);
}

bool UITableView::tapShouldHighlight(const IndexPath& indexPath) {
  const auto d = delegate_.lock();
  return !d || d->shouldHighlightRowAt(*this, indexPath);
}

void UITableView::tapSetHighlighted(const IndexPath& indexPath, bool highlighted) {
  if (const auto cell = cellForRow(indexPath)) cell->setHighlighted(highlighted);
  if (const auto d = delegate_.lock()) {
    if (highlighted) {
      d->didHighlightRowAt(*this, indexPath);
    } else {
      d->didUnhighlightRowAt(*this, indexPath);
    }
  }
}

void UITableView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  if (allowsSelection_ && !isDragging()) tap_.began(*this, *this, touches);
  UIScrollView::touchesBegan(touches, event);
}

void UITableView::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  if (tap_.moved(*this, touches)) return;  // still a tap: nothing scrolls
  UIScrollView::touchesMoved(touches, event);
}

void UITableView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  tap_.ended(*this);
  UIScrollView::touchesEnded(touches, event);
}

void UITableView::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
  tap_.cancel(*this);
  UIScrollView::touchesCancelled(touches, event);
}

// MARK: Layout

void UITableView::setBounds(const CGRect& bounds) {
  const CGRect old = UIView::bounds();
  UIScrollView::setBounds(bounds);
  if (bounds != old) {
    visibleCellsDirty_ = true;
    setNeedsLayout();
  }
}

void UITableView::layoutSubviews() {
  UIScrollView::layoutSubviews();
  updateVisibleCells();
  if (keepOffsetWithinResizedContent()) updateVisibleCells();
  if (backgroundView_) {
    // Over the visible part, whatever the offset, and behind the rest.
    backgroundView_->setFrame(bounds());
    sendSubviewToBack(*backgroundView_);
  }
}

std::string UITableView::debugDescription() const {
  return UIScrollView::debugDescription() + " rows=" + std::to_string(visible_.size());
}
