/*
 * Turns touch events into a pan with a translation and a velocity, both kept in window coordinates
 * and converted to a view's when read. Touch handlers update the raw movement and the velocity
 * sample before changing state, so whoever reacts to the state reads current values. A subclass
 * narrows the pan through shouldBeginWith, asked on moves while the state is still possible; the
 * edge pan also rejects touches that go down away from its edges.
 */
#include "Platform/UI/UIPanGestureRecognizer.h"

#include <cmath>

#include "Platform/UI/UIView.h"
#include "Platform/UI/UIWindow.h"

namespace {

// A vector given in window coordinates, in `view`'s coordinates.
CGPoint vectorIn(const UIView* view, CGPoint vector) {
  if (!view || !view->window()) return vector;
  const UIWindow* w = view->window();
  // Subtracting the converted origin cancels the view's position and leaves scale and rotation.
  // For a view at (100, 50), the vector (10, 0) becomes (-90, -50) - (-100, -50) = (10, 0).
  return view->convertFrom(vector, w) - view->convertFrom(CGPoint{}, w);
}

// A vector given in `view`'s coordinates, in window coordinates.
CGPoint vectorFrom(const UIView* view, CGPoint vector) {
  if (!view || !view->window()) return vector;
  const UIWindow* w = view->window();
  return view->convertTo(vector, w) - view->convertTo(CGPoint{}, w);
}

}  // namespace

UIPanGestureRecognizer::UIPanGestureRecognizer() = default;

CGPoint UIPanGestureRecognizer::centroid() const {
  return location(nullptr);
}

CGPoint UIPanGestureRecognizer::translation(const UIView* view) const {
  return vectorIn(view, raw_ + offset_);
}

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView* view) {
  // Stores the difference, so raw_ keeps counting from the start. After 30 points, setting zero
  // gives an offset of -30, and at 45 points the translation reads 15.
  offset_ = vectorFrom(view, translation) - raw_;
}

CGPoint UIPanGestureRecognizer::velocity(const UIView* view) const {
  return vectorIn(view, velocity_);
}

void UIPanGestureRecognizer::sample(double timestamp) {
  const CGPoint now = centroid();
  // The first sample has nothing to compare with, and an equal timestamp would divide by zero;
  // both keep the previous velocity. Moving 8 points in 0.016 s gives 500.
  if (lastSample_ && timestamp > lastSample_->first) {
    const double dt = timestamp - lastSample_->first;
    velocity_ = {(now.x - lastSample_->second.x) / dt, (now.y - lastSample_->second.y) / dt};
  }
  lastSample_ = {timestamp, now};
}

void UIPanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent&) {
  if (numberOfTouches() > maximumTouches_) {
    // One finger too many fails a pan that has not begun and cancels one that has.
    setState(state() == State::possible ? State::failed : State::cancelled);
    return;
  }
  start_ = centroid();
  raw_ = {};
  sample(touches.front()->timestamp);
}

void UIPanGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent&) {
  raw_ = centroid() - start_;
  sample(touches.front()->timestamp);
  if (state() == State::possible) {
    if (numberOfTouches() < minimumTouches_) return;
    const std::optional<bool> begin = shouldBeginWith(raw_);
    // No answer keeps the state possible, so the next move asks again. The translation at the
    // beginning already includes the distance covered while waiting.
    if (begin) setState(*begin ? State::began : State::failed);
  } else {
    setState(State::changed);
  }
}

void UIPanGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent&) {
  if (touches.size() < numberOfTouches()) return;  // fingers remain down
  sample(touches.front()->timestamp);
  setState(state() == State::possible ? State::failed : State::ended);
}

void UIPanGestureRecognizer::reset() {
  start_ = raw_ = offset_ = velocity_ = {};
  // Without this, the next pan's first velocity would be measured from the last finger position of
  // this one.
  lastSample_.reset();
}

std::optional<bool> UIPanGestureRecognizer::shouldBeginWith(CGPoint translation) const {
  // The limit itself begins the pan: (6, 8) is exactly 10 points long.
  if (std::hypot(translation.x, translation.y) < hysteresis) return std::nullopt;
  return true;
}

// MARK: Edge pan

UIScreenEdgePanGestureRecognizer::UIScreenEdgePanGestureRecognizer() = default;

void UIScreenEdgePanGestureRecognizer::touchesBegan(const UITouchSet& touches,
                                                    const UIEvent& event) {
  UIPanGestureRecognizer::touchesBegan(touches, event);
  // The base may already have failed or cancelled the pan over its touch count.
  if (state() != State::possible) return;
  const UITouch& touch = *touches.front();
  const UIWindow* window = touch.window();
  if (!window) return setState(State::failed);
  const CGRect screen = window->bounds();
  const CGPoint p = touch.location(nullptr);
  const bool atEdge = (edges_.contains(UIRectEdge::left()) && p.x - screen.minX() <= edgeWidth) ||
                      (edges_.contains(UIRectEdge::right()) && screen.maxX() - p.x <= edgeWidth) ||
                      (edges_.contains(UIRectEdge::top()) && p.y - screen.minY() <= edgeWidth) ||
                      (edges_.contains(UIRectEdge::bottom()) && screen.maxY() - p.y <= edgeWidth);
  if (!atEdge) setState(State::failed);
}

std::optional<bool> UIScreenEdgePanGestureRecognizer::shouldBeginWith(CGPoint t) const {
  if (std::hypot(t.x, t.y) < hysteresis) return std::nullopt;
  // Away from an edge it started at, more than across it.
  const bool horizontal = std::abs(t.x) > std::abs(t.y);
  // For the left edge, (12, 3) begins and (3, 12) fails the pan for good. A tie such as (10, 10)
  // counts as vertical, so it fails there too.
  return (horizontal && ((edges_.contains(UIRectEdge::left()) && t.x > 0) ||
                         (edges_.contains(UIRectEdge::right()) && t.x < 0))) ||
         (!horizontal && ((edges_.contains(UIRectEdge::top()) && t.y > 0) ||
                          (edges_.contains(UIRectEdge::bottom()) && t.y < 0)));
}
