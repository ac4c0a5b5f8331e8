/*
 * Lays out a collection view's items in wrapped lines and answers queries from the result.
 * `prepare()` does all the placing and stores the frames and content size, which the query methods
 * then read without recomputing. The setters change a parameter and call `invalidateLayout()`;
 * stored frames stay as they were until `prepare()` runs again.
 */
#include "Platform/UI/UICollectionViewLayout.h"

#include <algorithm>

#include "Platform/UI/UICollectionView.h"

UICollectionViewLayout::UICollectionViewLayout() = default;
UICollectionViewLayout::~UICollectionViewLayout() = default;

void UICollectionViewLayout::invalidateLayout() {
  // A layout not attached to a view can be configured freely; there is nothing to invalidate yet.
  if (collectionView_) collectionView_->invalidate();
}

void UICollectionViewLayout::setPreferredSize(const IndexPath&, CGSize) {}

// MARK: Flow layout

UICollectionViewFlowLayout::UICollectionViewFlowLayout() = default;

void UICollectionViewFlowLayout::setScrollDirection(ScrollDirection direction) {
  direction_ = direction;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setItemSize(CGSize size) {
  itemSize_ = size;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setEstimatedItemSize(CGSize size) {
  estimatedItemSize_ = size;
  // Sizes recorded from cells win over the estimate in `prepare()`, so without this the new
  // estimate would not show for items already measured.
  preferred_.clear();
  invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumLineSpacing(CGFloat spacing) {
  lineSpacing_ = spacing;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumInteritemSpacing(CGFloat spacing) {
  interitemSpacing_ = spacing;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setSectionInset(const UIEdgeInsets& inset) {
  sectionInset_ = inset;
  invalidateLayout();
}

bool UICollectionViewFlowLayout::sizesItemsByCells() const {
  // `automaticSize()` is (-1, -1) and so counts as self-sizing too; only a zero estimate turns it
  // off.
  return estimatedItemSize_ != CGSize{};
}

void UICollectionViewFlowLayout::setPreferredSize(const IndexPath& indexPath, CGSize size) {
  // Only records the size; the frames take it up at the next `prepare()`.
  preferred_[indexPath] = size;
}

void UICollectionViewFlowLayout::prepare() {
  // Cleared before the view is checked, so a detached layout reports no items and a zero size.
  attributes_.clear();
  contentSize_ = {};
  UICollectionView* view = collectionView();
  if (!view) return;
  const auto delegate =
      std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(view->delegate().lock());
  const bool vertical = direction_ == ScrollDirection::vertical;
  const CGSize bounds = view->bounds().size;
  const bool selfSizing = sizesItemsByCells();
  // `automaticSize()` is a marker, not a usable size, so `itemSize_` stands in until a cell has
  // given its own.
  const CGSize estimate =
      selfSizing && estimatedItemSize_ != automaticSize() ? estimatedItemSize_ : itemSize_;
  // Along the lines (x for vertical scrolling) and across them.
  CGFloat across = 0;
  const int sections = view->numberOfSections();
  for (int s = 0; s < sections; ++s) {
    UIEdgeInsets inset = sectionInset_;
    CGFloat lineSpacing = lineSpacing_, interitem = interitemSpacing_;
    if (delegate) {
      inset = delegate->insetForSectionAt(*view, *this, s).value_or(inset);
      lineSpacing = delegate->minimumLineSpacingForSectionAt(*view, *this, s).value_or(lineSpacing);
      interitem =
          delegate->minimumInteritemSpacingForSectionAt(*view, *this, s).value_or(interitem);
    }
    const CGFloat start = vertical ? inset.left : inset.top;
    const CGFloat limit = vertical ? bounds.width - inset.right : bounds.height - inset.bottom;
    across += vertical ? inset.top : inset.left;
    CGFloat along = start, lineDepth = 0;
    const int items = view->numberOfItems(s);
    for (int i = 0; i < items; ++i) {
      const IndexPath ip{s, i};
      CGSize size = estimate;
      // Later sources win: the estimate or item size, then the delegate's answer, then the size
      // the cell itself preferred.
      if (delegate) size = delegate->sizeForItemAt(*view, *this, ip).value_or(size);
      if (selfSizing) {
        if (const auto it = preferred_.find(ip); it != preferred_.end()) size = it->second;
      }
      const CGFloat length = vertical ? size.width : size.height;
      const CGFloat depth = vertical ? size.height : size.width;
      // The first item of a line is placed even if it is longer than the line; otherwise it would
      // wrap without end or leave an empty line. With width 160, no insets, items of 50 and
      // spacing of 10, items start at 0 and 60; the third would end at 120 + 50 = 170 and so
      // wraps.
      if (along > start && along + length > limit) {
        across += lineDepth + lineSpacing;
        along = start;
        lineDepth = 0;
      }
      const CGRect frame = vertical ? CGRect{along, across, size.width, size.height}
                                    : CGRect{across, along, size.width, size.height};
      attributes_.push_back({ip, frame});
      along += length + interitem;
      lineDepth = std::max(lineDepth, depth);
    }
    // The last line adds its depth but no line spacing. Three lines of 50 with spacing 10 come to
    // 170, and an empty section takes up just its insets.
    across += lineDepth + (vertical ? inset.bottom : inset.right);
  }
  contentSize_ = vertical ? CGSize{bounds.width, across} : CGSize{across, bounds.height};
}

std::vector<UICollectionViewLayoutAttributes>
UICollectionViewFlowLayout::layoutAttributesForElements(const CGRect& rect) const {
  std::vector<UICollectionViewLayoutAttributes> found;
  for (const auto& a : attributes_) {
    const CGRect f = a.frame;
    // The comparisons are strict, so a frame that merely touches the rectangle's edge is left out.
    if (f.maxX() > rect.minX() && f.minX() < rect.maxX() && f.maxY() > rect.minY() &&
        f.minY() < rect.maxY()) {
      found.push_back(a);
    }
  }
  return found;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) const {
  for (const auto& a : attributes_) {
    if (a.indexPath == indexPath) return a;
  }
  return std::nullopt;
}
