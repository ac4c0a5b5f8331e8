#pragma once

#include <optional>

#include "Platform/UI/UIView.h"

// A spinner: spokes fading round a circle while animating. Stopped, it is
// hidden (unless `hidesWhenStopped` is off), so a stack view leaves it out.
class UIActivityIndicatorView : public UIView {
  UI_TYPE_NAME(UIActivityIndicatorView)

 public:
  enum class Style { medium, large };

  explicit UIActivityIndicatorView(Style style = Style::medium);

  Style style() const { return style_; }
  void setStyle(Style style);
  // The spokes' colour (default grey).
  const UIColor& color() const { return color_; }
  void setColor(std::optional<UIColor> color);
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool hides);

  bool isAnimating() const { return animating_; }
  void startAnimating();
  void stopAnimating();

  CGSize intrinsicContentSize() const override;
  CGSize sizeThatFits(CGSize size) const override;
  void draw(CGContext& context, const CGRect& rect) const override;
  std::string debugDescription() const override;

 private:
  Style style_;
  UIColor color_ = UIColor::systemGray();
  bool hidesWhenStopped_ = true;
  bool animating_ = false;
};
