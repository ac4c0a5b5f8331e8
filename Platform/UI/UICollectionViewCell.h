#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/UIView.h"

// Where a collection view's layout puts one item.
struct UICollectionViewLayoutAttributes {
  IndexPath indexPath;
  CGRect frame;
  CGFloat alpha = 1;
  bool isHidden = false;
  int zIndex = 0;

  CGSize size() const { return frame.size; }
  bool operator==(const UICollectionViewLayoutAttributes&) const = default;
};

// One item of a collection view. The collection view makes cells from the
// class registered for a reuse identifier and hands one that scrolled away
// out again after `prepareForReuse()`. Content goes in `contentView`.
class UICollectionViewCell : public UIView {
  UI_TYPE_NAME(UICollectionViewCell)

 public:
  // A cell class as a value: its type name and how a collection view makes
  // one. The class needs the constructor (frame).
  struct Class {
    std::string_view typeName;
    std::function<std::shared_ptr<UICollectionViewCell>(const CGRect&)> make;

    template <class T>
    static Class of() {
      return {T::kTypeName, [](const CGRect& frame) { return std::make_shared<T>(frame); }};
    }
  };

  explicit UICollectionViewCell(const CGRect& frame = {});
  ~UICollectionViewCell() override;

  const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
  const std::shared_ptr<UIView>& contentView() const { return contentView_; }

  virtual void prepareForReuse();
  bool isSelected() const { return selected_; }
  // Set by the collection view as the item is selected and deselected.
  virtual void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  // Set by the collection view while a finger rests on the item.
  virtual void setHighlighted(bool highlighted);

  // The attributes the cell prefers over those the layout offers, for
  // layouts that size items by their cells: the size the content view's
  // constraints give, as near the offered size as they allow.
  virtual UICollectionViewLayoutAttributes preferredLayoutAttributesFitting(
      const UICollectionViewLayoutAttributes& attributes);

  std::string debugDescription() const override;

 private:
  friend class UICollectionView;
  std::optional<std::string> reuseIdentifier_;
  std::shared_ptr<UIView> contentView_;
  bool selected_ = false;
  bool highlighted_ = false;
};
