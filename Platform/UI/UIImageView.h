#pragma once

#include <memory>

#include "Platform/UI/UIView.h"

class UIImage;

// Shows an image placed by the content mode; template images are drawn in
// the view's tint colour. Its intrinsic size is the image's size.
class UIImageView : public UIView {
  UI_TYPE_NAME(UIImageView)

 public:
  UIImageView();
  explicit UIImageView(std::shared_ptr<UIImage> image);
  explicit UIImageView(const CGRect& frame);

  const std::shared_ptr<UIImage>& image() const { return image_; }
  void setImage(std::shared_ptr<UIImage> image);

  // Where the image is drawn inside `bounds` under the content mode.
  CGRect imageRect(const CGRect& bounds) const;

  CGSize intrinsicContentSize() const override;
  CGSize sizeThatFits(CGSize size) const override;
  void draw(CGContext& context, const CGRect& rect) const override;
  std::string debugDescription() const override;

 private:
  std::shared_ptr<UIImage> image_;
};
