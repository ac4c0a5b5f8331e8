#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/UIView.h"

// A spinner: spokes fading round a circle, the brightest one stepping on
// clockwise while it animates. Stopped, it is hidden (unless
// `hidesWhenStopped` is off), so a stack view leaves it out.
//
// It turns on the animation clock (UIView::animationScheduler), a spoke
// every `stepInterval`, and only while it is drawn: each frame that draws
// it asks the clock for the next step, and the step asks for a frame. Once
// it is stopped, hidden (or inside a hidden view), out of its window or
// covered, no frame draws it and nothing more is scheduled. With no clock
// it stands still.
class UIActivityIndicatorView : public UIView {
  UI_TYPE_NAME(UIActivityIndicatorView)

 public:
  enum class Style { medium, large };

  static constexpr int spokeCount = 8;
  // One turn a second.
  static constexpr TimeInterval stepInterval = 1.0 / spokeCount;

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
  // The brightest spoke, counted clockwise from the top.
  int leadingSpoke() const { return leadingSpoke_; }

  CGSize intrinsicContentSize() const override;
  CGSize sizeThatFits(CGSize size) const override;
  void draw(CGContext& context, const CGRect& rect) const override;
  std::string debugDescription() const override;

 private:
  // Asks the clock for the next step, unless one is due already.
  void scheduleStep() const;
  void step();

  Style style_;
  UIColor color_ = UIColor::systemGray();
  bool hidesWhenStopped_ = true;
  bool animating_ = false;
  int leadingSpoke_ = 0;
  // A step is due on the clock (one at a time); the generation tells a step
  // of an earlier start or of another clock from the current one.
  mutable bool stepScheduled_ = false;
  mutable std::optional<AnyScheduler> stepClock_;
  mutable std::uint64_t stepGeneration_ = 0;
};
