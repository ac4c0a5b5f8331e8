#pragma once

#include <limits>

#include "Platform/UI/UIGeometry.h"
#include "Platform/UI/UIGestureRecognizer.h"

// Recognises a drag: it begins once the fingers have moved a little, changes
// with every move and ends when they lift. The translation counts from where
// the fingers went down; the velocity comes from the last moves' timestamps.
class UIPanGestureRecognizer : public UIGestureRecognizer {
 public:
  // How far the fingers move before the pan begins, in points.
  static constexpr CGFloat hysteresis = 10;

  UIPanGestureRecognizer();

  std::size_t minimumNumberOfTouches() const { return minimumTouches_; }
  void setMinimumNumberOfTouches(std::size_t n) { minimumTouches_ = std::max<std::size_t>(1, n); }
  std::size_t maximumNumberOfTouches() const { return maximumTouches_; }
  void setMaximumNumberOfTouches(std::size_t n) { maximumTouches_ = n; }

  // The movement so far in `view`'s coordinates (the window's for null).
  CGPoint translation(const UIView* view) const;
  // Makes the movement so far read `translation`; later moves add to it.
  void setTranslation(CGPoint translation, const UIView* view);
  // Points per second in `view`'s coordinates.
  CGPoint velocity(const UIView* view) const;

  std::string_view typeName() const override { return "UIPanGestureRecognizer"; }

 protected:
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void reset() override;

  // Whether a movement (window coordinates) may begin the pan: true, false,
  // or none to keep watching. The base begins past the hysteresis.
  virtual std::optional<bool> shouldBeginWith(CGPoint translationInWindow) const;
  // Where the fingers went down, in window coordinates.
  CGPoint startLocation() const { return start_; }

 private:
  CGPoint centroid() const;
  void sample(double timestamp);

  std::size_t minimumTouches_ = 1;
  std::size_t maximumTouches_ = std::numeric_limits<std::size_t>::max();
  CGPoint start_;
  // Added by setTranslation, in window coordinates.
  CGPoint offset_;
  // The translation while the fingers are down, kept once they lift.
  CGPoint raw_;
  CGPoint velocity_;
  std::optional<std::pair<double, CGPoint>> lastSample_;
};

// A pan that must start at an edge of the screen (the window) and move away
// from it, like the swipe back of a navigation controller.
class UIScreenEdgePanGestureRecognizer : public UIPanGestureRecognizer {
 public:
  // How close to the edge the finger must go down, in points.
  static constexpr CGFloat edgeWidth = 20;

  UIScreenEdgePanGestureRecognizer();

  UIRectEdge edges() const { return edges_; }
  void setEdges(UIRectEdge edges) { edges_ = edges; }

  std::string_view typeName() const override { return "UIScreenEdgePanGestureRecognizer"; }

 protected:
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  std::optional<bool> shouldBeginWith(CGPoint translationInWindow) const override;

 private:
  UIRectEdge edges_;
};
