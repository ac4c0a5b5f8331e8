/*
 * Fills the rectangle it is asked to draw with one translucent grey chosen by the effect's style,
 * and draws nothing without an effect. Subviews belong in the content view, which the constructor
 * adds.
 */
#include "Platform/UI/UIVisualEffectView.h"

#include "Platform/UI/CGContext.h"

UIColor UIBlurEffect::tint() const {
  switch (style_) {
    case Style::dark:
      return UIColor::fromWhite(0.11, 0.73);
    case Style::extraLight:
      return UIColor::fromWhite(0.97, 0.82);
    case Style::systemUltraThinMaterial:
      return UIColor::fromWhite(0.96, 0.45);
    case Style::systemThinMaterial:
      return UIColor::fromWhite(0.96, 0.6);
    case Style::systemThickMaterial:
      return UIColor::fromWhite(0.96, 0.9);
    // light, regular, prominent, systemMaterial and systemChromeMaterial share this tint; a style
    // added to the enum lands here too, without a compiler warning.
    default:
      return UIColor::fromWhite(0.96, 0.75);
  }
}

UIVisualEffectView::UIVisualEffectView(std::optional<UIBlurEffect> effect)
    : effect_(effect), contentView_(std::make_shared<UIView>()) {
  contentView_->setAutoresizingMask(AutoresizingMask::flexibleWidth() |
                                    AutoresizingMask::flexibleHeight());
  addSubview(contentView_);
}

void UIVisualEffectView::draw(CGContext& context, const CGRect& rect) const {
  if (!effect_) return;
  context.setFillColor(effect_->tint());
  context.fill(rect);
}
