#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "Platform/Foundation/UUID.h"
#include "Platform/Reactive/Published.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Application/ListItem.h"
#include "VellomarMobile/Controls/UIKit/CollectionViewCell.h"

// One item of a tab bar: whether it is the selected one and whether a
// finger rests on it. Items are the same item exactly when their ids are.
class DetailCarouselBarItemViewModel : public ObservableObject, public ListItem {
 public:
  explicit DetailCarouselBarItemViewModel(UUID id = UUID()) : id(id) {}

  Published<bool> isSelected{this, false};
  Published<bool> isHighlighted{this, false};
  UUID id;

  bool isPlaceholder() const override { return isPlaceholder_; }
  void setIsPlaceholder(bool isPlaceholder) override { isPlaceholder_ = isPlaceholder; }
  std::size_t hashValue() const override { return std::hash<UUID>{}(id); }

  friend bool operator==(const DetailCarouselBarItemViewModel& a,
                         const DetailCarouselBarItemViewModel& b) {
    return a.id == b.id;
  }

 private:
  bool isPlaceholder_ = false;
};

// The cell of a tab item: a 38-point content area over a 2-point indicator
// line, 40 points in all and at least 48 wide (unless the bar offers less).
// An item is active while it is selected or a finger rests on it: then the
// indicator and the content wear the selected colour, else the content the
// unselected one and the indicator nothing. The collection view's selected
// and highlighted flags pass to the item's view model, and the look follows
// the view model a main-queue turn later.
class DetailCarouselBarViewCell
    : public LazyBindableCollectionViewCell<DetailCarouselBarItemViewModel> {
  UI_TYPE_NAME(DetailCarouselBarViewCell)

 public:
  explicit DetailCarouselBarViewCell(const CGRect& frame = {});

  const UIColor& selectedColor() const { return selectedColor_; }
  void setSelectedColor(const UIColor& color);
  const UIColor& unselectedColor() const { return unselectedColor_; }
  void setUnselectedColor(const UIColor& color);

  const std::shared_ptr<UIView>& cellView() const { return cellView_; }
  const std::shared_ptr<UIView>& indicatorView() const { return indicatorView_; }

  void setSelected(bool selected) override;
  void setHighlighted(bool highlighted) override;
  void bind(std::shared_ptr<DetailCarouselBarItemViewModel> model,
            HeightChanged heightChanged) override;

  // Applies the look of the flags.
  virtual void handleSelectionHighlightUpdate(bool isSelected, bool isHighlighted);

 private:
  UIColor selectedColor_ = UIColor::clear();
  UIColor unselectedColor_ = UIColor::clear();
  std::shared_ptr<UIView> cellView_;
  std::shared_ptr<UIView> indicatorView_;
};

// A tab item showing one line of text, centred, 16 points in from each side.
class DetailCarouselBarTextViewCell : public DetailCarouselBarViewCell {
  UI_TYPE_NAME(DetailCarouselBarTextViewCell)

 public:
  explicit DetailCarouselBarTextViewCell(const CGRect& frame = {});

  const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
  void handleSelectionHighlightUpdate(bool isSelected, bool isHighlighted) override;

 private:
  std::shared_ptr<UILabel> titleLabel_;
};

// A tab item showing a 16-point template icon, drawn in the item's colour.
class DetailCarouselBarImageViewCell : public DetailCarouselBarViewCell {
  UI_TYPE_NAME(DetailCarouselBarImageViewCell)

 public:
  explicit DetailCarouselBarImageViewCell(const CGRect& frame = {});

  const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
  void handleSelectionHighlightUpdate(bool isSelected, bool isHighlighted) override;

 private:
  std::shared_ptr<UIImageView> imageView_;
};
