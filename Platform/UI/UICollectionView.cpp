/*
 * Shows the items of a data source on a scroll view, making cells for those the layout places
 * inside the bounds and queueing cells that leave for reuse. Changes to data, layout or bounds set
 * dirty_ and ask for a layout; the next layoutSubviews, or an earlier query that needs cells, runs
 * updateVisibleCells to bring visible_ in line. Counts are cached in counts_, so a batch update
 * can compare the old counts with those the data source gives afterwards. Selection lives in
 * selected_ by index path, apart from the cells, so it outlasts scrolling and is put on cells as
 * they are made. Data source and delegate callbacks may call back into the view, which is why maps
 * are copied before some loops and state is set before calls out.
 */
#include "Platform/UI/UICollectionView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Platform/UI/Lists/VisibleCells.h"
#include "Platform/UI/UIKitDiagnostics.h"

UICollectionView::UICollectionView(const CGRect& frame,
                                   std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame) {
  setCollectionViewLayout(std::move(layout));
}

// The layout is shared and may outlive the view, so its raw back pointer is cleared here.
UICollectionView::~UICollectionView() {
  if (layout_) layout_->collectionView_ = nullptr;
}

// The old layout lets go of the view before the new one takes hold; in this order, setting the
// same layout again still ends with its back pointer set. Null gives a flow layout, so layout_ is
// non-null once the constructor has run, and the other methods use it unchecked.
void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout) {
  if (layout_) layout_->collectionView_ = nullptr;
  layout_ = layout ? std::move(layout) : std::make_shared<UICollectionViewFlowLayout>();
  layout_->collectionView_ = this;
  invalidate();
}

void UICollectionView::invalidate() {
  dirty_ = true;
  setNeedsLayout();
}

// The counts are not asked for here: clearing loaded_ leaves that to the next call that needs
// them.
void UICollectionView::setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  loaded_ = false;
  invalidate();
}

void UICollectionView::setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate) {
  delegate_ = delegate;
  // The base class keeps its own weak pointer to the same object for the scroll events.
  // Invalidating follows because a flow layout takes sizes and spacing from the delegate.
  UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate.lock()));
  invalidate();
}

// MARK: Cells

void UICollectionView::registerCell(UICollectionViewCell::Class cellClass,
                                    const std::string& identifier) {
  registered_.insert_or_assign(identifier, std::move(cellClass));
}

// Takes the cell queued last. A new cell is stamped with the identifier, which is how recycle
// later finds its queue; the plain fallback cell is stamped too, so it is reused under the
// unregistered identifier. The index path plays no part.
std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(
    const std::string& identifier, const IndexPath&) {
  auto& queue = reuseQueues_[identifier];
  if (!queue.empty()) {
    auto cell = queue.back();
    queue.pop_back();
    cell->prepareForReuse();
    return cell;
  }
  std::shared_ptr<UICollectionViewCell> cell;
  if (const auto it = registered_.find(identifier); it != registered_.end()) {
    cell = it->second.make(CGRect{});
  } else {
    UIKitDiagnostics::report(
        "could not dequeue a view of kind: UICollectionElementKindCell with "
        "identifier " +
        identifier + " - must register a class for the identifier");
    cell = std::make_shared<UICollectionViewCell>();
  }
  cell->reuseIdentifier_ = identifier;
  return cell;
}

// Leaves visible_ alone, so the caller must drop the entry. A cell without a reuse identifier is
// not queued and lives on only if someone else holds it.
void UICollectionView::recycle(const IndexPath& indexPath,
                               const std::shared_ptr<UICollectionViewCell>& cell) {
  cell->removeFromSuperview();
  if (cell->reuseIdentifier_) reuseQueues_[*cell->reuseIdentifier_].push_back(cell);
  if (const auto d = delegate_.lock()) d->didEndDisplaying(*this, *cell, indexPath);
}

// MARK: Data

std::vector<int> UICollectionView::countsFromDataSource() {
  // One entry per section, holding its item count; a negative answer counts as 0. Without a data
  // source the list is empty, meaning no sections.
  std::vector<int> counts;
  const auto ds = dataSource_.lock();
  if (!ds) return counts;
  const int sections = std::max(0, ds->numberOfSections(*this));
  for (int s = 0; s < sections; ++s) {
    counts.push_back(std::max(0, ds->numberOfItemsInSection(*this, s)));
  }
  return counts;
}

void UICollectionView::loadDataIfNeeded() {
  if (loaded_) return;
  // Set before the data source is asked, so that a data source calling numberOfItems from its own
  // callbacks gets the counts held so far instead of recursing without end.
  loaded_ = true;
  counts_ = countsFromDataSource();
  dirty_ = true;
}

int UICollectionView::numberOfSections() {
  loadDataIfNeeded();
  return static_cast<int>(counts_.size());
}

int UICollectionView::numberOfItems(int section) {
  loadDataIfNeeded();
  return section >= 0 && section < static_cast<int>(counts_.size()) ? counts_[section] : 0;
}

void UICollectionView::reloadData() {
  // Walks a copy, since recycle calls the delegate, which may come back and change visible_. The
  // selection is then dropped without telling the delegate. Counts are read at once, while cells
  // wait for the next layout or query.
  for (const auto& [ip, cell] : std::map(visible_)) recycle(ip, cell);
  visible_.clear();
  measured_.clear();
  selected_.clear();
  layout_->forgetPreferredSizes();
  loaded_ = false;
  loadDataIfNeeded();
  invalidate();
}

// MARK: Items on screen

void UICollectionView::updateVisibleCells() {
  // Asked again while a cell is made (its binding reaching the collection
  // view): no cell is made inside another's making; the pass under way
  // looks again once the cell is made.
  if (makingCells_) {
    cellsAgain_ = true;
    return;
  }
  loadDataIfNeeded();
  // Must come before prepare, or the layout would place items by sizes measured for the old
  // bounds. measuredSize_ starts at -1 by -1, so the first real size counts as a change.
  if (bounds().size != measuredSize_) {
    // Items sized by their cells are measured again at the new size.
    measuredSize_ = bounds().size;
    measured_.clear();
    layout_->forgetPreferredSizes();
  }
  const auto ds = dataSource_.lock();
  std::vector<UICollectionViewLayoutAttributes> shown;
  std::vector<IndexPath> appeared;
  // Raises the flag for its lifetime, so it is lowered even if the data source throws while making
  // a cell.
  struct MakingCells {
    bool& flag;
    explicit MakingCells(bool& f) : flag(f) { flag = true; }
    ~MakingCells() { flag = false; }
  };
  std::optional<MakingCells> making(std::in_place, makingCells_);
  // Measured sizes shift the items, which can bring new ones into view, so the layout is run again
  // until nothing changes. In a plain column 200 high with items first taken as 50 high, 4 show;
  // if their cells prefer 20 and the layout then uses 20 throughout, the next pass shows 10 and
  // measures the 6 new ones. The cap of 8 ends the loop if sizes or requests keep changing.
  for (int pass = 0; pass < 8; ++pass) {
    cellsAgain_ = false;
    layout_->prepare();
    setContentSize(layout_->collectionViewContentSize());
    shown = layout_->layoutAttributesForElements(bounds());
    auto wanted = [&](const IndexPath& ip) {
      return std::any_of(shown.begin(), shown.end(),
                         [&](const auto& a) { return a.indexPath == ip; });
    };
    // Done before cells are made, so that a cell leaving the screen can be dequeued for an item
    // entering it in the same pass.
    VisibleCells::removeUnwanted(visible_, wanted,
                                 [&](const IndexPath& ip, const auto& cell) { recycle(ip, cell); });
    bool changed = false;
    for (const auto& attributes : shown) {
      // An item is on screen once its cell is made (not while it is made).
      auto cell = VisibleCells::cellAt(visible_, attributes.indexPath);
      if (!cell) {
        cell = ds ? ds->cellForItemAt(*this, attributes.indexPath) : nullptr;
        if (!cell) {
          UIKitDiagnostics::report("The collection view's data source returned no cell for " +
                                   attributes.indexPath.description());
          cell = std::make_shared<UICollectionViewCell>();
        }
        visible_[attributes.indexPath] = cell;
        // Selection may have been set while the item had no cell, so a new cell takes it from
        // selected_.
        cell->setSelected(selected_.count(attributes.indexPath) > 0);
        cell->setFrame(attributes.frame);
        addSubview(cell);
        appeared.push_back(attributes.indexPath);
      }
      // insert reports true only for an item not yet in measured_, so a cell is measured once
      // until the set is cleared. Differences up to half a point are ignored: 44.3 against 44
      // changes nothing, 45 against 44 stores the new size and asks for another pass.
      if (layout_->sizesItemsByCells() && measured_.insert(attributes.indexPath).second) {
        const CGSize preferred = cell->preferredLayoutAttributesFitting(attributes).size();
        if (std::abs(preferred.width - attributes.size().width) > 0.5 ||
            std::abs(preferred.height - attributes.size().height) > 0.5) {
          layout_->setPreferredSize(attributes.indexPath, preferred);
          changed = true;
        }
      }
    }
    if (!changed && !cellsAgain_) break;
  }
  // Ends the making stage before the delegate is told, so an update asked for from willDisplay is
  // not put off for a pass that will not come.
  making.reset();
  for (const auto& attributes : shown) {
    const auto& cell = visible_[attributes.indexPath];
    // Set again because cells from an earlier pass, or from before this update, still have the
    // frames of an older layout.
    cell->setFrame(attributes.frame);
    cell->setAlpha(attributes.alpha);
    cell->setHidden(attributes.isHidden);
  }
  // Cleared before willDisplay goes out, so that a delegate querying the view gets the present
  // cells instead of starting another update.
  dirty_ = false;
  if (const auto d = delegate_.lock()) {
    VisibleCells::tellAppeared(visible_, appeared, [&](auto& cell, const IndexPath& ip) {
      d->willDisplay(*this, cell, ip);
    });
  }
}

// Like the other queries below, first catches up if dirty_, so a call right after reloadData
// answers for the new data without waiting for a layout.
std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() {
  if (dirty_) updateVisibleCells();
  return VisibleCells::cells(visible_);
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() {
  if (dirty_) updateVisibleCells();
  return VisibleCells::indexPaths(visible_);
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& indexPath) {
  if (dirty_) updateVisibleCells();
  return VisibleCells::cellAt(visible_, indexPath);
}

std::optional<IndexPath> UICollectionView::indexPathFor(const UICollectionViewCell& cell) {
  if (dirty_) updateVisibleCells();
  return VisibleCells::indexPathOf(visible_, cell);
}

std::optional<IndexPath> UICollectionView::indexPathForItem(CGPoint point) {
  if (dirty_) updateVisibleCells();
  // The one-point square only gathers candidates; contains then decides. For x = 99.5 the square
  // reaches 100.5 and may bring in an item starting at 100, which does not contain the point.
  // Where frames overlap, the first in the layout's order wins.
  for (const auto& a : layout_->layoutAttributesForElements({point, {1, 1}})) {
    if (a.frame.contains(point)) return a.indexPath;
  }
  return std::nullopt;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItem(
    const IndexPath& indexPath) {
  // The layout is asked, not the cells, so the item need not be on screen; scrollToItem relies on
  // this.
  if (dirty_) updateVisibleCells();
  return layout_->layoutAttributesForItem(indexPath);
}

void UICollectionView::scrollToItem(const IndexPath& indexPath, ScrollPosition position,
                                    bool animated) {
  const CGSize size = bounds().size;
  // A position is measured against the view's size: one asked for before
  // the view has it waits for the layout that gives it.
  const bool horizontal = position.contains(ScrollPosition::left()) ||
                          position.contains(ScrollPosition::centeredHorizontally()) ||
                          position.contains(ScrollPosition::right());
  const bool vertical = position.contains(ScrollPosition::top()) ||
                        position.contains(ScrollPosition::centeredVertically()) ||
                        position.contains(ScrollPosition::bottom());
  if ((horizontal && size.width <= 0) || (vertical && size.height <= 0)) {
    // One request can wait, and a later one replaces it. Whether it was to be animated is not
    // kept: layoutSubviews carries it out without animation.
    pendingScroll_ = PendingScroll{indexPath, position};
    return;
  }
  // Cleared before the lookup, so a scroll that can run now replaces a waiting one. layoutSubviews
  // also takes the empty value as a sign that the wait is over, even when the item has no
  // attributes.
  pendingScroll_.reset();
  const auto attributes = layoutAttributesForItem(indexPath);
  if (!attributes) return;
  const CGRect f = attributes->frame;
  const UIEdgeInsets inset = adjustedContentInset();
  CGPoint offset = contentOffset();
  // An axis that is not named keeps its offset, and of two positions on one axis the later test
  // wins. With no insets, a view 400 high and an item from 500 to 600, top gives 500, centred 550
  // - 200 = 350 and bottom 600 - 400 = 200. The clamp below then limits the result: with a maximum
  // of 400, top ends at 400.
  if (position.contains(ScrollPosition::left())) offset.x = f.minX() - inset.left;
  if (position.contains(ScrollPosition::centeredHorizontally()))
    offset.x = f.midX() - size.width / 2;
  if (position.contains(ScrollPosition::right())) offset.x = f.maxX() - size.width + inset.right;
  if (position.contains(ScrollPosition::top())) offset.y = f.minY() - inset.top;
  if (position.contains(ScrollPosition::centeredVertically()))
    offset.y = f.midY() - size.height / 2;
  if (position.contains(ScrollPosition::bottom())) offset.y = f.maxY() - size.height + inset.bottom;
  const CGPoint minimum = minimumContentOffset(), maximum = maximumContentOffset();
  offset = {std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)};
  setContentOffset(offset, animated);
}

// MARK: Updates

void UICollectionView::addChanges(const BatchUpdate& changes) {
  // Inside performBatchUpdates changes only pile up. Outside it they are applied at once, so the
  // data source must already give the new counts when insertItems and its like are called.
  if (updateDepth_ > 0) {
    pending_.append(changes);
    return;
  }
  applyUpdate(changes, {});
}

void UICollectionView::insertItems(const std::vector<IndexPath>& indexPaths) {
  BatchUpdate changes;
  changes.insertedRows = indexPaths;
  addChanges(changes);
}

void UICollectionView::deleteItems(const std::vector<IndexPath>& indexPaths) {
  BatchUpdate changes;
  changes.deletedRows = indexPaths;
  addChanges(changes);
}

void UICollectionView::reloadItems(const std::vector<IndexPath>& indexPaths) {
  BatchUpdate changes;
  changes.reloadedRows = indexPaths;
  addChanges(changes);
}

void UICollectionView::insertSections(const std::vector<int>& sections) {
  BatchUpdate changes;
  changes.insertedSections = sections;
  addChanges(changes);
}

void UICollectionView::deleteSections(const std::vector<int>& sections) {
  BatchUpdate changes;
  changes.deletedSections = sections;
  addChanges(changes);
}

void UICollectionView::reloadSections(const std::vector<int>& sections) {
  BatchUpdate changes;
  changes.reloadedSections = sections;
  addChanges(changes);
}

void UICollectionView::performBatchUpdates(const std::function<void()>& updates,
                                           std::function<void(bool)> completion) {
  // The old counts must be cached before updates runs, since it may change the data they are read
  // from, and the check would then compare new counts with new.
  loadDataIfNeeded();
  ++updateDepth_;
  if (updates) updates();
  if (completion) pendingCompletions_.push_back(std::move(completion));
  // An inner batch stops here and leaves its changes and completion to the outermost one, which
  // applies them together.
  if (--updateDepth_ > 0) return;
  // Emptied before applying, so that a batch started from a callback during the update begins with
  // no leftover changes.
  const BatchUpdate changes = std::move(pending_);
  pending_ = {};
  auto completions = std::move(pendingCompletions_);
  pendingCompletions_.clear();
  applyUpdate(changes, std::move(completions));
}

void UICollectionView::applyUpdate(const BatchUpdate& update,
                                   std::vector<std::function<void(bool)>> completions) {
  // Callbacks below may release the last outside owner; this holds the view until the update is
  // done.
  const auto keepAlive = weak_from_this().lock();
  loadDataIfNeeded();
  bool finished = true;
  const std::vector<int> before = counts_;
  const std::vector<int> after = countsFromDataSource();
  // With 5 items before and one inserted, the data source must now give 6; if it still gives 5,
  // the error is reported and everything is reloaded.
  if (const auto error = update.validate(before, after, "items")) {
    UIKitDiagnostics::report("Invalid batch updates detected: " + *error);
    reloadData();
    finished = false;
  } else {
    // Built apart from visible_ because new and old index paths overlap: after an insertion at 0,
    // the cell of item 0 moves to 1 while the old item 1 still stands there.
    std::map<IndexPath, std::shared_ptr<UICollectionViewCell>> kept;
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
      // Reloaded items lose their selection just as deleted ones do, without word to the delegate.
      if (moved && !update.reloads(ip)) selected.insert(*moved);
    }
    visible_ = std::move(kept);
    selected_ = std::move(selected);
    counts_ = after;
    // Sizes were stored by index path, which may now name a different item, so they are measured
    // anew.
    measured_.clear();
    layout_->forgetPreferredSizes();
  }
  updateVisibleCells();
  // The cells are already in place; this layout is needed to bring back an offset left beyond the
  // end of shorter content.
  setNeedsLayout();
  if (completions.empty()) return;
  // Animates nothing itself and serves to delay the completions. They receive whether the changes
  // added up, not the animation's own flag.
  UIView::animate(updateAnimationDuration, nullptr,
                  [completions = std::move(completions), finished](bool) {
                    for (const auto& completion : completions) completion(finished);
                  });
}

// MARK: Selection

std::vector<IndexPath> UICollectionView::indexPathsForSelectedItems() const {
  return {selected_.begin(), selected_.end()};
}

void UICollectionView::selectItem(std::optional<IndexPath> indexPath, bool animated,
                                  ScrollPosition position) {
  if (!allowsMultipleSelection_ || !indexPath) {
    // Loops over a copy because deselectItem erases from selected_.
    for (const IndexPath& ip : std::set(selected_)) {
      if (!indexPath || ip != *indexPath) deselectItem(ip, animated);
    }
  }
  if (!indexPath) return;
  // Recorded before cellForItem, which may make the cell and would read the selection from
  // selected_. deselectItem erases first for the same reason.
  selected_.insert(*indexPath);
  if (const auto cell = cellForItem(*indexPath)) cell->setSelected(true);
  if (position.rawValue != 0) scrollToItem(*indexPath, position, animated);
}

void UICollectionView::deselectItem(const IndexPath& indexPath, bool) {
  selected_.erase(indexPath);
  if (const auto cell = cellForItem(indexPath)) cell->setSelected(false);
}

void UICollectionView::tapSelect(const IndexPath& tapped) {
  const auto d = delegate_.lock();
  // A refusal ends the tap before anything changes, including a tap that would have deselected the
  // item.
  if (d && !d->shouldSelectItemAt(*this, tapped)) return;
  if (allowsMultipleSelection_ && selected_.count(tapped)) {
    deselectItem(tapped, false);
    if (d) d->didDeselectItemAt(*this, tapped);
    return;
  }
  // In single selection the delegate hears of the deselected items before the new one. Tapping the
  // item already selected leaves it selected and reports didSelectItemAt again.
  if (!allowsMultipleSelection_) {
    for (const IndexPath& ip : std::set(selected_)) {
      if (ip == tapped) continue;
      deselectItem(ip, false);
      if (d) d->didDeselectItemAt(*this, ip);
    }
  }
  selected_.insert(tapped);
  if (const auto cell = cellForItem(tapped)) cell->setSelected(true);
  if (d) d->didSelectItemAt(*this, tapped);
}

std::optional<IndexPath> UICollectionView::tapItemAt(CGPoint point) {
  return indexPathForItem(point);
}

bool UICollectionView::tapShouldHighlight(const IndexPath& indexPath) {
  const auto d = delegate_.lock();
  return !d || d->shouldHighlightItemAt(*this, indexPath);
}

void UICollectionView::tapSetHighlighted(const IndexPath& indexPath, bool highlighted) {
  if (const auto cell = cellForItem(indexPath)) cell->setHighlighted(highlighted);
  // Told even when the item has no cell on screen.
  if (const auto d = delegate_.lock()) {
    if (highlighted) {
      d->didHighlightItemAt(*this, indexPath);
    } else {
      d->didUnhighlightItemAt(*this, indexPath);
    }
  }
}

void UICollectionView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  // A touch that lands during a drag starts no tap, so it cannot select an item.
  if (allowsSelection_ && !isDragging()) tap_.began(*this, *this, touches);
  UIScrollView::touchesBegan(touches, event);
}

void UICollectionView::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  if (tap_.moved(*this, touches)) return;  // still a tap: nothing scrolls
  UIScrollView::touchesMoved(touches, event);
}

void UICollectionView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  // Ending the tap can select an item, and the delegate may then drop the view; the base call
  // after it still needs the object.
  const auto keepAlive = weak_from_this().lock();
  tap_.ended(*this);
  UIScrollView::touchesEnded(touches, event);
}

void UICollectionView::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
  tap_.cancel(*this);
  UIScrollView::touchesCancelled(touches, event);
}

// MARK: Layout

void UICollectionView::setBounds(const CGRect& bounds) {
  const CGRect old = UIView::bounds();
  UIScrollView::setBounds(bounds);
  // The origin of the bounds is the scroll offset, so scrolling also comes through here and brings
  // new items in. Equal bounds cause no work.
  if (bounds != old) invalidate();
}

void UICollectionView::layoutSubviews() {
  UIScrollView::layoutSubviews();
  updateVisibleCells();
  // Moving the offset changes which items are in view, so the cells are brought up to date a
  // second time.
  if (keepOffsetWithinResizedContent()) updateVisibleCells();
  if (pendingScroll_) {
    // Copied because scrollToItem resets or overwrites pendingScroll_ while its arguments are in
    // use. If the needed size is still missing, it stores the request again, and the scroll waits
    // for a later layout.
    const PendingScroll waiting = *pendingScroll_;
    scrollToItem(waiting.indexPath, waiting.position, false);
    if (!pendingScroll_) updateVisibleCells();
  }
}
