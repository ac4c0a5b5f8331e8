/*
 * Shows one shared image and works out where it lies. The image's size feeds both the intrinsic
 * size and the fitting size, so replacing the image may ask for layout again. Drawing goes through
 * imageRect, which turns the content mode into a rectangle, and hands that to the image with the
 * tint colour and the context's alpha.
 */
#include "Platform/UI/UIImageView.h"

#include <algorithm>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIImage.h"

UIImageView::UIImageView() {
  setUserInteractionEnabled(false);
}

UIImageView::UIImageView(std::shared_ptr<UIImage> image) : UIImageView() {
  image_ = std::move(image);
  // An image given at creation sizes the frame at once; setImage leaves the frame as it is.
  if (image_) setFrame({{0, 0}, image_->size()});
}

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
  setUserInteractionEnabled(false);
}

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
  // The size -1 by -1 stands for no image, so going from none to an image of zero size still
  // counts as a change.
  const CGSize oldSize = image_ ? image_->size() : CGSize{-1, -1};
  // Compared before the move below, which empties `image`.
  if (image != image_) setNeedsDisplay();
  image_ = std::move(image);
  const CGSize newSize = image_ ? image_->size() : CGSize{-1, -1};
  if (oldSize != newSize) invalidateIntrinsicContentSize();
}

CGSize UIImageView::intrinsicContentSize() const {
  if (!image_) return {noIntrinsicMetric, noIntrinsicMetric};
  return image_->size();
}

CGSize UIImageView::sizeThatFits(CGSize) const {
  return image_ ? image_->size() : CGSize{0, 0};
}

CGRect UIImageView::imageRect(const CGRect& b) const {
  if (!image_) return {};
  const CGSize s = image_->size();
  // Keeps the aspect scales below from dividing by zero.
  if (s.width <= 0 || s.height <= 0) return {};
  switch (contentMode()) {
    case ContentMode::scaleToFill:
    case ContentMode::redraw:
      return b;
    case ContentMode::scaleAspectFit:
    case ContentMode::scaleAspectFill: {
      const CGFloat sx = b.size.width / s.width, sy = b.size.height / s.height;
      // A 200 by 100 image in 100 by 100 bounds has scales 0.5 and 1: fit takes 0.5 and gives 100
      // by 50 at y 25, fill takes 1 and gives 200 by 100 at x -50, past both sides.
      const CGFloat scale =
          contentMode() == ContentMode::scaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
      const CGSize fitted{s.width * scale, s.height * scale};
      return {b.midX() - fitted.width / 2, b.midY() - fitted.height / 2, fitted.width,
              fitted.height};
    }
    case ContentMode::center:
      return {b.midX() - s.width / 2, b.midY() - s.height / 2, s.width, s.height};
    case ContentMode::top:
      return {b.midX() - s.width / 2, b.minY(), s.width, s.height};
    case ContentMode::bottom:
      return {b.midX() - s.width / 2, b.maxY() - s.height, s.width, s.height};
    case ContentMode::left:
      return {b.minX(), b.midY() - s.height / 2, s.width, s.height};
    case ContentMode::right:
      return {b.maxX() - s.width, b.midY() - s.height / 2, s.width, s.height};
    case ContentMode::topLeft:
      return {b.minX(), b.minY(), s.width, s.height};
    case ContentMode::topRight:
      return {b.maxX() - s.width, b.minY(), s.width, s.height};
    case ContentMode::bottomLeft:
      return {b.minX(), b.maxY() - s.height, s.width, s.height};
    case ContentMode::bottomRight:
      return {b.maxX() - s.width, b.maxY() - s.height, s.width, s.height};
  }
  return b;
}

void UIImageView::draw(CGContext& context, const CGRect& rect) const {
  if (!image_) return;
  image_->draw(context, imageRect(rect), tintColor(), context.alpha());
}

std::string UIImageView::debugDescription() const {
  std::string description = UIView::debugDescription();
  if (image_ && !image_->name().empty()) description += " image=\"" + image_->name() + "\"";
  return description;
}
