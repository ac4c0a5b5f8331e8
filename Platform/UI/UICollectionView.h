#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/UI/Lists/BatchUpdate.h"
#include "Platform/UI/Lists/ListTapTracker.h"
#include "Platform/UI/UICollectionViewCell.h"
#include "Platform/UI/UICollectionViewLayout.h"
#include "Platform/UI/UIScrollView.h"

class UICollectionView;

// Where a collection view's items come from. Held weakly by the view.
class UICollectionViewDataSource {
 public:
  virtual ~UICollectionViewDataSource() = default;
  virtual int numberOfSections(UICollectionView&) { return 1; }
  virtual int numberOfItemsInSection(UICollectionView&, int section) = 0;
  // A cell for the item, from dequeueReusableCell.
  virtual std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView&,
                                                              const IndexPath&) = 0;
};

// What a collection view asks about and tells of its items, besides the
// scroll view's events. Held weakly by the view.
class UICollectionViewDelegate : public UIScrollViewDelegate {
 public:
  virtual bool shouldHighlightItemAt(UICollectionView&, const IndexPath&) { return true; }
  virtual void didHighlightItemAt(UICollectionView&, const IndexPath&) {}
  virtual void didUnhighlightItemAt(UICollectionView&, const IndexPath&) {}
  virtual bool shouldSelectItemAt(UICollectionView&, const IndexPath&) { return true; }
  virtual void didSelectItemAt(UICollectionView&, const IndexPath&) {}
  virtual void didDeselectItemAt(UICollectionView&, const IndexPath&) {}
  virtual void willDisplay(UICollectionView&, UICollectionViewCell&, const IndexPath&) {}
  virtual void didEndDisplaying(UICollectionView&, UICollectionViewCell&, const IndexPath&) {}
};

// The sizes and spacing a flow layout asks the delegate for (each none: the
// layout's own value).
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
 public:
  virtual std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                              const IndexPath&) {
    return std::nullopt;
  }
  virtual std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&,
                                                        int) {
    return std::nullopt;
  }
  virtual std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView&,
                                                                UICollectionViewLayout&, int) {
    return std::nullopt;
  }
  virtual std::optional<CGFloat> minimumInteritemSpacingForSectionAt(UICollectionView&,
                                                                     UICollectionViewLayout&, int) {
    return std::nullopt;
  }
};

// Items in sections, placed by a layout. Like a table, the view asks its data
// source for the counts and for cells of the items on screen only, and
// reuses the cells of items that scrolled away. A tap highlights an item
// while the finger is down and selects it when it lifts (telling the
// delegate); selecting from code tells nothing. Batch updates are checked
// like a table's: a mismatch is reported and the view reloads. After its
// items or its size changed, a layout brings an offset left beyond the
// ends back within them (not during a drag).
class UICollectionView : public UIScrollView, private ListTapClient {
  UI_TYPE_NAME(UICollectionView)

 public:
  // Where scrollToItem puts the item (an option set).
  struct ScrollPosition {
    unsigned rawValue = 0;
    static constexpr ScrollPosition none() { return {0}; }
    static constexpr ScrollPosition top() { return {1}; }
    static constexpr ScrollPosition centeredVertically() { return {2}; }
    static constexpr ScrollPosition bottom() { return {4}; }
    static constexpr ScrollPosition left() { return {8}; }
    static constexpr ScrollPosition centeredHorizontally() { return {16}; }
    static constexpr ScrollPosition right() { return {32}; }
    constexpr bool contains(ScrollPosition o) const {
      return o.rawValue != 0 && (rawValue & o.rawValue) == o.rawValue;
    }
    constexpr ScrollPosition operator|(ScrollPosition o) const { return {rawValue | o.rawValue}; }
  };
  static constexpr TimeInterval updateAnimationDuration = 0.3;

  UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
  ~UICollectionView() override;

  const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout() const { return layout_; }
  void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout);

  const std::weak_ptr<UICollectionViewDataSource>& dataSource() const { return dataSource_; }
  void setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource);
  // Also the scroll view's delegate.
  const std::weak_ptr<UICollectionViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate);

  void registerCell(UICollectionViewCell::Class cellClass, const std::string& identifier);
  template <class T>
  void registerCell(const std::string& identifier = std::string(T::kTypeName)) {
    registerCell(UICollectionViewCell::Class::of<T>(), identifier);
  }
  // A queued cell (after prepareForReuse) or a new one of the registered
  // class; an identifier nobody registered is reported and a plain cell
  // comes back.
  std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& identifier,
                                                            const IndexPath& indexPath);
  template <class T>
  std::shared_ptr<T> dequeueReusableCell(const std::string& identifier,
                                         const IndexPath& indexPath) {
    return std::dynamic_pointer_cast<T>(dequeueReusableCell(identifier, indexPath));
  }

  void reloadData();
  void insertItems(const std::vector<IndexPath>& indexPaths);
  void deleteItems(const std::vector<IndexPath>& indexPaths);
  void reloadItems(const std::vector<IndexPath>& indexPaths);
  void insertSections(const std::vector<int>& sections);
  void deleteSections(const std::vector<int>& sections);
  void reloadSections(const std::vector<int>& sections);
  // Runs `updates` (the changes above) as one update; `completion` runs once
  // it is applied and its animation is over (finished false when it did not
  // add up and the view reloaded instead).
  void performBatchUpdates(const std::function<void()>& updates,
                           std::function<void(bool)> completion = nullptr);

  int numberOfSections();
  int numberOfItems(int section);
  std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleItems();
  std::shared_ptr<UICollectionViewCell> cellForItem(const IndexPath& indexPath);
  std::optional<IndexPath> indexPathFor(const UICollectionViewCell& cell);
  std::optional<IndexPath> indexPathForItem(CGPoint point);
  std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(
      const IndexPath& indexPath);
  void scrollToItem(const IndexPath& indexPath, ScrollPosition position, bool animated);

  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
  std::vector<IndexPath> indexPathsForSelectedItems() const;
  // Selects from code (telling the delegate nothing) and scrolls the item
  // to the position; none clears the selection.
  void selectItem(std::optional<IndexPath> indexPath, bool animated, ScrollPosition position);
  void deselectItem(const IndexPath& indexPath, bool animated);

  void setBounds(const CGRect& bounds) override;
  void layoutSubviews() override;
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

 private:
  friend class UICollectionViewLayout;
  void loadDataIfNeeded();
  std::vector<int> countsFromDataSource();
  void updateVisibleCells();
  void invalidate();
  void recycle(const IndexPath& indexPath, const std::shared_ptr<UICollectionViewCell>& cell);
  void addChanges(const BatchUpdate& changes);
  void applyUpdate(const BatchUpdate& update, std::vector<std::function<void(bool)>> completions);
  std::optional<IndexPath> tapItemAt(CGPoint point) override;
  bool tapShouldHighlight(const IndexPath& indexPath) override;
  void tapSetHighlighted(const IndexPath& indexPath, bool highlighted) override;
  void tapSelect(const IndexPath& indexPath) override;

  std::shared_ptr<UICollectionViewLayout> layout_;
  std::weak_ptr<UICollectionViewDataSource> dataSource_;
  std::weak_ptr<UICollectionViewDelegate> delegate_;
  std::map<std::string, UICollectionViewCell::Class> registered_;
  std::map<std::string, std::vector<std::shared_ptr<UICollectionViewCell>>> reuseQueues_;

  bool loaded_ = false;
  std::vector<int> counts_;
  std::map<IndexPath, std::shared_ptr<UICollectionViewCell>> visible_;
  std::set<IndexPath> measured_;
  CGSize measuredSize_{-1, -1};
  bool dirty_ = true;
  // While cells are made: another pass is wanted.
  bool makingCells_ = false;
  bool cellsAgain_ = false;
  int updateDepth_ = 0;
  BatchUpdate pending_;
  std::vector<std::function<void(bool)>> pendingCompletions_;

  // A scroll to an item asked for while the view had no size yet.
  struct PendingScroll {
    IndexPath indexPath;
    ScrollPosition position;
  };
  std::optional<PendingScroll> pendingScroll_;

  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  std::set<IndexPath> selected_;
  ListTapTracker tap_;
};
