#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/UI/UICollectionView.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Controls/Detail/DetailCarouselBarViewCell.h"
#include "VellomarMobile/Controls/Detail/DetailCarouselBarViewDelegate.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

class DetailCarouselBarView;

// The tab bar of a paged screen: one item per page, as text or icon, with
// a line under the active one, in a strip that scrolls sideways when the
// items do not fit (or, with a fixed width, items sharing the width
// equally). A tap centres the item and tells the delegate its index, also
// for the item already selected; the owner moves the selection with
// selectItem(), which tells nobody. The bar keeps no index of its own; its
// titles and item view models are fixed when it is made.
//
// Made with makeView<DetailCarouselBarView>(titles, ...). Main thread only.
class DetailCarouselBarView : public UIView,
                              public UICollectionViewDataSource,
                              public UICollectionViewDelegateFlowLayout {
  UI_TYPE_NAME(DetailCarouselBarView)

 public:
  DetailCarouselBarView(std::vector<DetailCarouselBarViewCellConfiguration> titles,
                        UIColor selectedColor, UIColor unselectedColor, bool fixedWidth = false);

  const std::vector<DetailCarouselBarViewCellConfiguration>& titles() const { return titles_; }
  const std::vector<std::shared_ptr<DetailCarouselBarItemViewModel>>& viewModels() const {
    return viewModels_;
  }
  const UIColor& selectedColor() const { return selectedColor_; }
  const UIColor& unselectedColor() const { return unselectedColor_; }
  bool fixedWidth() const { return fixedWidth_; }
  const std::shared_ptr<UICollectionViewFlowLayout>& layout() const { return layout_; }
  const std::shared_ptr<UICollectionView>& bar() const { return bar_; }

  const std::weak_ptr<DetailCarouselBarViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<DetailCarouselBarViewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  std::shared_ptr<DetailCarouselBarView> withDelegate(
      std::weak_ptr<DetailCarouselBarViewDelegate> delegate);

  // Selects the item, animated, and scrolls it to the centre; an index
  // without an item changes nothing.
  virtual void selectItem(std::int64_t index);

  int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
  std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                      const IndexPath& indexPath) override;
  void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
  std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView,
                                      UICollectionViewLayout& layout,
                                      const IndexPath& indexPath) override;

  // Connects the strip to the bar once the bar is shared (makeView).
  void didInit();

 private:
  std::vector<DetailCarouselBarViewCellConfiguration> titles_;
  std::vector<std::shared_ptr<DetailCarouselBarItemViewModel>> viewModels_;
  UIColor selectedColor_;
  UIColor unselectedColor_;
  bool fixedWidth_;
  std::shared_ptr<UICollectionViewFlowLayout> layout_;
  std::shared_ptr<UICollectionView> bar_;
  std::weak_ptr<DetailCarouselBarViewDelegate> delegate_;
};
