#pragma once

#include <functional>
#include <memory>

#include "Platform/UI/UIViewControllerTransitioning.h"

// Zooms a full-screen presentation out of a small view of the presenting
// screen, and its photo (the subview tagged 100) back into it on dismissal.
class PopAnimator : public NSObject, public UIViewControllerAnimatedTransitioning {
 public:
  // The tag of the view that shrinks back on dismissal.
  static constexpr int photoTag = 100;

  const TimeInterval duration = 0.5;
  bool isPresenting = true;
  // The small view's frame, in the container's coordinates.
  CGRect originFrame;
  std::function<void(bool)> presentCompletionAnimation;
  std::function<void(bool)> dismissCompletionAnimation;

  TimeInterval transitionDuration(const UIViewControllerContextTransitioning*) const override {
    return duration;
  }
  void animateTransition(
      const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

 private:
  void animateZoomIn(const std::shared_ptr<UIViewControllerContextTransitioning>& context);
  void animateZoomOut(const std::shared_ptr<UIViewControllerContextTransitioning>& context);
};
