/*
 * Carries the state of one transition between the code that runs it and the animators and handlers
 * that take part. The transitioning context holds both controllers with their views and frames,
 * and passes progress, the end of the interaction and completion on through callbacks. The
 * coordinator answers most questions from its context_ and collects handlers until the transition
 * is over. The presentation controller supplies the presented view and its frame.
 */
#include "Platform/UI/UIViewControllerTransitioning.h"

#include <algorithm>

// MARK: Context

UIViewControllerContextTransitioning::UIViewControllerContextTransitioning(
    Parts parts, std::function<void(bool)> onComplete)
    : parts_(std::move(parts)), onComplete_(std::move(onComplete)) {}

std::shared_ptr<UIViewController> UIViewControllerContextTransitioning::viewController(
    UITransitionContextKey key) const {
  return key == UITransitionContextKey::from ? parts_.from : parts_.to;
}

std::shared_ptr<UIView> UIViewControllerContextTransitioning::view(
    UITransitionContextKey key) const {
  return key == UITransitionContextKey::from ? parts_.fromView : parts_.toView;
}

// Controllers are matched by identity. One that takes no part in the transition gets an empty
// rectangle, here and in finalFrame.
CGRect UIViewControllerContextTransitioning::initialFrame(const UIViewController& c) const {
  if (&c == parts_.from.get()) return parts_.fromInitialFrame;
  if (&c == parts_.to.get()) return parts_.toInitialFrame;
  return {};
}

CGRect UIViewControllerContextTransitioning::finalFrame(const UIViewController& c) const {
  if (&c == parts_.from.get()) return parts_.fromFinalFrame;
  if (&c == parts_.to.get()) return parts_.toFinalFrame;
  return {};
}

void UIViewControllerContextTransitioning::completeTransition(bool didComplete) {
  if (completed_) return;
  completed_ = true;
  // The flag is only ever raised, so a transition cancelled earlier stays cancelled even if
  // didComplete is true.
  if (!didComplete) cancelled_ = true;
  // The callback is moved to a local and the members are emptied first, so it can release this
  // context while it runs. Nothing after the call touches the object.
  const auto complete = std::move(onComplete_);
  onComplete_ = nullptr;
  onUpdate_ = nullptr;
  onInteractionEnd_ = nullptr;
  if (complete) complete(didComplete);
}

void UIViewControllerContextTransitioning::updateInteractiveTransition(CGFloat percentComplete) {
  if (completed_ || !parts_.interactive) return;
  // Progress beyond the ends is pinned: 1.2 becomes 1.0 and -0.1 becomes 0.0.
  percent_ = std::clamp(percentComplete, 0.0, 1.0);
  if (onUpdate_) onUpdate_(percent_);
}

// Ends the interaction but not the transition, which stays open until completeTransition. Finish
// and cancel use up the same callback, so the first of them wins and later calls do nothing.
void UIViewControllerContextTransitioning::finishInteractiveTransition() {
  if (completed_ || !parts_.interactive || !onInteractionEnd_) return;
  const auto end = std::move(onInteractionEnd_);
  onInteractionEnd_ = nullptr;
  end(false);
}

void UIViewControllerContextTransitioning::cancelInteractiveTransition() {
  if (completed_ || !parts_.interactive || !onInteractionEnd_) return;
  // Set before the callback runs, so code reached from it already sees the cancellation.
  cancelled_ = true;
  const auto end = std::move(onInteractionEnd_);
  onInteractionEnd_ = nullptr;
  end(true);
}

// MARK: Coordinator

bool UIViewControllerTransitionCoordinatorContext::isAnimated() const {
  return context_->isAnimated();
}

bool UIViewControllerTransitionCoordinatorContext::isInteractive() const {
  // Answered from the object's own flag, unlike its neighbours, which ask the context.
  return interacting_;
}

bool UIViewControllerTransitionCoordinatorContext::isCancelled() const {
  return context_->transitionWasCancelled();
}

CGFloat UIViewControllerTransitionCoordinatorContext::percentComplete() const {
  return context_->percentComplete();
}

UIModalPresentationStyle UIViewControllerTransitionCoordinatorContext::presentationStyle() const {
  return context_->presentationStyle();
}

std::shared_ptr<UIViewController> UIViewControllerTransitionCoordinatorContext::viewController(
    UITransitionContextKey key) const {
  return context_->viewController(key);
}

std::shared_ptr<UIView> UIViewControllerTransitionCoordinatorContext::view(
    UITransitionContextKey key) const {
  return context_->view(key);
}

UIView* UIViewControllerTransitionCoordinatorContext::containerView() const {
  return &context_->containerView();
}

bool UIViewControllerTransitionCoordinator::animateAlongsideTransition(const Handler& animation,
                                                                       Handler completion) {
  // Once the transition is over, neither handler is run or kept, and false tells the caller so.
  if (over_) return false;
  // The handler runs inside an animation block of the transition's own duration, so its view
  // changes keep pace with it.
  if (animation) UIView::animate(duration_, [&] { animation(*this); });
  if (completion) completions_.push_back(std::move(completion));
  return true;
}

void UIViewControllerTransitionCoordinator::notifyWhenInteractionChanges(Handler handler) {
  // Without an interaction in progress there is no change to report, so the handler is dropped.
  if (over_ || !interacting_ || !handler) return;
  interactionHandlers_.push_back(std::move(handler));
}

// MARK: Presentation controller

UIPresentationController::UIPresentationController(
    const std::shared_ptr<UIViewController>& presented, UIViewController* presenting)
    : presented_(presented), presenting_(presenting) {}

UIPresentationController::~UIPresentationController() = default;

UIView* UIPresentationController::presentedView() const {
  const auto presented = presented_.lock();
  // Asking for the view loads it if needed. The result is null once the presented controller is
  // gone.
  return presented ? presented->view().get() : nullptr;
}

CGRect UIPresentationController::frameOfPresentedViewInContainerView() const {
  // The bounds are in the container's own coordinates, so by default the presented view fills it.
  return container_ ? container_->bounds() : CGRect();
}
