#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Platform/Dispatch/NSObject.h"
#include "Platform/UI/UICollectionViewCell.h"
#include "Platform/UI/UIGeometry.h"

class UICollectionView;

// Places the items of a collection view. The collection view asks it to
// prepare whenever items or bounds change, then for the content size and
// the items in a rectangle.
class UICollectionViewLayout : public NSObject {
 public:
  UICollectionViewLayout();
  ~UICollectionViewLayout() override;

  UICollectionView* collectionView() const { return collectionView_; }

  virtual void prepare() {}
  virtual CGSize collectionViewContentSize() const = 0;
  virtual std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElements(
      const CGRect& rect) const = 0;
  virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(
      const IndexPath& indexPath) const = 0;
  // Asks the collection view to lay out again.
  void invalidateLayout();

  // Layouts that size items by their cells (self-sizing) take the sizes the
  // cells prefer; the collection view hands them in as cells come on screen.
  virtual bool sizesItemsByCells() const { return false; }
  virtual void setPreferredSize(const IndexPath& indexPath, CGSize size);
  // Forgets the sizes the cells gave (items changed).
  virtual void forgetPreferredSizes() {}

 private:
  friend class UICollectionView;
  UICollectionView* collectionView_ = nullptr;
};

// Items in lines: with vertical scrolling, rows filled from the left and
// wrapped at the width; with horizontal scrolling, columns filled from the
// top and wrapped at the height. Each item is `itemSize`, or what the
// collection view's delegate (a UICollectionViewDelegateFlowLayout) says; with an estimated item
// size the items size themselves: the cell's preferred size (its constraints) replaces the offered
// one once the cell has been on screen.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
 public:
  enum class ScrollDirection { vertical, horizontal };
  // The estimated size that asks items to size themselves, with no estimate.
  static constexpr CGSize automaticSize() { return {-1, -1}; }

  UICollectionViewFlowLayout();

  ScrollDirection scrollDirection() const { return direction_; }
  void setScrollDirection(ScrollDirection direction);
  CGSize itemSize() const { return itemSize_; }
  void setItemSize(CGSize size);
  // Zero: items take itemSize; otherwise they size themselves.
  CGSize estimatedItemSize() const { return estimatedItemSize_; }
  void setEstimatedItemSize(CGSize size);
  CGFloat minimumLineSpacing() const { return lineSpacing_; }
  void setMinimumLineSpacing(CGFloat spacing);
  CGFloat minimumInteritemSpacing() const { return interitemSpacing_; }
  void setMinimumInteritemSpacing(CGFloat spacing);
  const UIEdgeInsets& sectionInset() const { return sectionInset_; }
  void setSectionInset(const UIEdgeInsets& inset);

  void prepare() override;
  CGSize collectionViewContentSize() const override { return contentSize_; }
  std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElements(
      const CGRect& rect) const override;
  std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(
      const IndexPath& indexPath) const override;
  bool sizesItemsByCells() const override;
  void setPreferredSize(const IndexPath& indexPath, CGSize size) override;
  void forgetPreferredSizes() override { preferred_.clear(); }

 private:
  ScrollDirection direction_ = ScrollDirection::vertical;
  CGSize itemSize_{50, 50};
  CGSize estimatedItemSize_;
  CGFloat lineSpacing_ = 10;
  CGFloat interitemSpacing_ = 10;
  UIEdgeInsets sectionInset_;
  std::map<IndexPath, CGSize> preferred_;
  std::vector<UICollectionViewLayoutAttributes> attributes_;
  CGSize contentSize_;
};
