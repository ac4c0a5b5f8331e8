#pragma once

#include <memory>
#include <optional>

#include "Platform/UI/UIView.h"

// A blur of what lies behind; here drawn as the material's translucent tint.
class UIBlurEffect {
 public:
  enum class Style {
    extraLight,
    light,
    dark,
    regular,
    prominent,
    systemUltraThinMaterial,
    systemThinMaterial,
    systemMaterial,
    systemThickMaterial,
    systemChromeMaterial,
  };

  explicit UIBlurEffect(Style style) : style_(style) {}
  Style style() const { return style_; }
  // The colour the material lays over what is behind it.
  UIColor tint() const;

 private:
  Style style_;
};

// A view showing a visual effect behind its content view; subviews go into
// `contentView()`, which always fills it.
class UIVisualEffectView : public UIView {
  UI_TYPE_NAME(UIVisualEffectView)

 public:
  explicit UIVisualEffectView(std::optional<UIBlurEffect> effect);

  const std::optional<UIBlurEffect>& effect() const { return effect_; }
  void setEffect(std::optional<UIBlurEffect> effect) {
    effect_ = effect;
    setNeedsDisplay();
  }
  const std::shared_ptr<UIView>& contentView() const { return contentView_; }

  void draw(CGContext& context, const CGRect& rect) const override;

 private:
  std::optional<UIBlurEffect> effect_;
  std::shared_ptr<UIView> contentView_;
};
