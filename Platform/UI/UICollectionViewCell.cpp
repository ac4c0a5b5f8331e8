/*
 * Builds a cell around a content view that fills it, stores its selected and highlighted flags,
 * and works out the size its content wants. The setters here only record the flags, so a subclass
 * that shows them has to override the setters. `prepareForReuse()` goes through those same virtual
 * setters, so such a subclass is reset too.
 */
#include "Platform/UI/UICollectionViewCell.h"

// The content view's frame is in the cell's own coordinates, so it starts at zero whatever the
// origin of `frame`.
UICollectionViewCell::UICollectionViewCell(const CGRect& frame)
    : UIView(frame), contentView_(std::make_shared<UIView>(CGRect(CGPoint{}, frame.size))) {
  contentView_->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                                    UIView::AutoresizingMask::flexibleHeight());
  // The content is measured and laid out in an engine of its own, kept
  // while the cell is recycled.
  contentView_->setOwnsLayoutEngine(true);
  addSubview(contentView_);
}

UICollectionViewCell::~UICollectionViewCell() = default;

void UICollectionViewCell::prepareForReuse() {
  setHighlighted(false);
  setSelected(false);
}

void UICollectionViewCell::setSelected(bool selected) {
  selected_ = selected;
}

void UICollectionViewCell::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
}

UICollectionViewLayoutAttributes UICollectionViewCell::preferredLayoutAttributesFitting(
    const UICollectionViewLayoutAttributes& attributes) {
  // Working on a copy passes index path, origin, alpha and z-index through as offered.
  UICollectionViewLayoutAttributes preferred = attributes;
  const CGSize size =
      contentView_->systemLayoutSizeFitting(attributes.size(), UILayoutPriority::fittingSizeLevel(),
                                            UILayoutPriority::fittingSizeLevel());
  preferred.frame.size = size;
  return preferred;
}

std::string UICollectionViewCell::debugDescription() const {
  std::string text = UIView::debugDescription();
  if (reuseIdentifier_) text += " reuseIdentifier=\"" + *reuseIdentifier_ + "\"";
  if (selected_) text += " selected";
  if (highlighted_) text += " highlighted";
  return text;
}
