#pragma once

#include <functional>
#include <memory>

#include "Platform/UI/UIViewControllerTransitioning.h"

// Runs one transition between two controllers for a container (navigation,
// presentation): it makes the context and, for an animated or interactive
// transition, the coordinator, lets the animator run (or places the views at
// once), drives an interactive transition by percent, and reports the end to
// the coordinator, the animator and the owner.
class ViewControllerTransition : public std::enable_shared_from_this<ViewControllerTransition> {
 public:
  using Parts = UIViewControllerContextTransitioning::Parts;

  // `animator` may be null: the `to` view is put at its final frame at once.
  // An interactive transition waits for update/finish/cancel; the animator
  // then must be a PercentDrivenAnimator.
  static std::shared_ptr<ViewControllerTransition> make(
      Parts parts, std::shared_ptr<UIViewControllerAnimatedTransitioning> animator,
      std::function<void(bool completed)> finished);

  // Starts the animation (or, interactive, puts the views at 0 %).
  void start();
  const std::shared_ptr<UIViewControllerContextTransitioning>& context() const { return context_; }
  // None for a transition that is neither animated nor interactive.
  const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator() const {
    return coordinator_;
  }
  bool isFinished() const { return finished_ == nullptr; }

 private:
  ViewControllerTransition() = default;
  void complete(bool didComplete);
  void interactionEnded(bool cancelled);

  std::shared_ptr<UIViewControllerContextTransitioning> context_;
  std::shared_ptr<UIViewControllerTransitionCoordinator> coordinator_;
  std::shared_ptr<UIViewControllerAnimatedTransitioning> animator_;
  std::function<void(bool)> finished_;
};

// The system's animations: a horizontal slide (navigation), a slide from the
// bottom (presentation), a cross-dissolve. Each can also be driven by
// percent, for interactive transitions.
class PercentDrivenAnimator : public UIViewControllerAnimatedTransitioning {
 public:
  enum class Kind { push, pop, present, dismiss, crossDissolveIn, crossDissolveOut };
  static constexpr TimeInterval navigationDuration = 0.35;
  static constexpr TimeInterval modalDuration = 0.3;

  explicit PercentDrivenAnimator(Kind kind) : kind_(kind) {}

  TimeInterval transitionDuration(const UIViewControllerContextTransitioning*) const override;
  void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& c) override;

  // Puts the views where they are at `percent` (0: start, 1: end).
  void apply(const UIViewControllerContextTransitioning& context, CGFloat percent) const;
  // Adds the views to the container and puts them at 0 %.
  void prepare(const UIViewControllerContextTransitioning& context) const;

 private:
  Kind kind_;
};
