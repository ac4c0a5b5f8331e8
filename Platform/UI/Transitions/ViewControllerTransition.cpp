#include "Platform/UI/Transitions/ViewControllerTransition.h"

#include <algorithm>

std::shared_ptr<ViewControllerTransition> ViewControllerTransition::make(
    Parts parts, std::shared_ptr<UIViewControllerAnimatedTransitioning> animator,
    std::function<void(bool completed)> finished) {
  std::shared_ptr<ViewControllerTransition> transition(new ViewControllerTransition());
  std::weak_ptr<ViewControllerTransition> weak = transition;
  const bool coordinated = parts.animated || parts.interactive;
  const bool interactive = parts.interactive;
  // The context keeps the transition alive until the animator completes it.
  transition->context_ = std::make_shared<UIViewControllerContextTransitioning>(
      std::move(parts), [transition](bool completed) { transition->complete(completed); });
  transition->animator_ = std::move(animator);
  transition->finished_ = std::move(finished);
  if (coordinated) {
    auto coordinator = std::make_shared<UIViewControllerTransitionCoordinator>();
    coordinator->context_ = transition->context_;
    coordinator->duration_ =
        transition->animator_
            ? transition->animator_->transitionDuration(transition->context_.get())
            : 0;
    coordinator->initiallyInteractive_ = interactive;
    coordinator->interacting_ = interactive;
    transition->coordinator_ = std::move(coordinator);
  }
  transition->context_->onUpdate_ = [weak](CGFloat percent) {
    const auto t = weak.lock();
    if (!t) return;
    if (auto* driven = dynamic_cast<PercentDrivenAnimator*>(t->animator_.get())) {
      driven->apply(*t->context_, percent);
    }
  };
  transition->context_->onInteractionEnd_ = [weak](bool cancelled) {
    if (const auto t = weak.lock()) t->interactionEnded(cancelled);
  };
  return transition;
}

void ViewControllerTransition::start() {
  const auto keepAlive = shared_from_this();
  const auto& parts = context_->parts_;
  if (!animator_) {
    if (parts.toView) {
      if (parts.toView->superview() != parts.container.get()) {
        parts.container->addSubview(parts.toView);
      }
      parts.toView->setFrame(parts.toFinalFrame);
    }
    context_->completeTransition(true);
    return;
  }
  if (parts.interactive) {
    if (auto* driven = dynamic_cast<PercentDrivenAnimator*>(animator_.get())) {
      driven->prepare(*context_);
      driven->apply(*context_, 0);
      return;
    }
  }
  animator_->animateTransition(context_);
}

void ViewControllerTransition::interactionEnded(bool cancelled) {
  const auto keepAlive = shared_from_this();
  if (coordinator_) {
    coordinator_->interacting_ = false;
    const auto handlers = std::move(coordinator_->interactionHandlers_);
    coordinator_->interactionHandlers_.clear();
    for (const auto& handler : handlers) handler(*coordinator_);
  }
  // The rest of the way, or back, in the share of the duration left.
  auto* driven = dynamic_cast<PercentDrivenAnimator*>(animator_.get());
  if (!driven) {
    context_->completeTransition(!cancelled);
    return;
  }
  const CGFloat percent = context_->percent_;
  const TimeInterval duration =
      driven->transitionDuration(context_.get()) * (cancelled ? percent : 1 - percent);
  std::weak_ptr<ViewControllerTransition> weak = shared_from_this();
  UIView::animate(
      duration, [this, driven, cancelled] { driven->apply(*context_, cancelled ? 0 : 1); },
      [weak, cancelled](bool) {
        if (const auto t = weak.lock()) t->context_->completeTransition(!cancelled);
      });
}

void ViewControllerTransition::complete(bool didComplete) {
  if (!finished_) return;
  const auto keepAlive = shared_from_this();
  if (coordinator_) {
    coordinator_->over_ = true;
    coordinator_->interactionHandlers_.clear();
    const auto completions = std::move(coordinator_->completions_);
    coordinator_->completions_.clear();
    for (const auto& completion : completions) completion(*coordinator_);
  }
  if (animator_) animator_->animationEnded(didComplete);
  const auto finished = std::move(finished_);
  finished_ = nullptr;
  finished(didComplete);
}

// MARK: The system's animations

TimeInterval PercentDrivenAnimator::transitionDuration(
    const UIViewControllerContextTransitioning*) const {
  return kind_ == Kind::push || kind_ == Kind::pop ? navigationDuration : modalDuration;
}

void PercentDrivenAnimator::prepare(const UIViewControllerContextTransitioning& context) const {
  UIView& container = context.containerView();
  const auto from = context.view(UITransitionContextKey::from);
  const auto to = context.view(UITransitionContextKey::to);
  if (!to) return;
  if (kind_ == Kind::pop && from && from->superview() == &container) {
    container.insertSubviewBelow(to, *from);
  } else if (to->superview() != &container) {
    container.addSubview(to);
  }
}

void PercentDrivenAnimator::apply(const UIViewControllerContextTransitioning& context,
                                  CGFloat percent) const {
  const CGFloat p = std::clamp(percent, 0.0, 1.0);
  const CGSize size = context.containerView().bounds().size;
  const auto fromController = context.viewController(UITransitionContextKey::from);
  const auto toController = context.viewController(UITransitionContextKey::to);
  const auto from = context.view(UITransitionContextKey::from);
  const auto to = context.view(UITransitionContextKey::to);
  auto place = [](const std::shared_ptr<UIView>& view, const CGRect& rect, CGFloat dx, CGFloat dy) {
    if (view) view->setFrame(rect.offsetBy(dx, dy));
  };
  const CGRect fromStart = fromController ? context.initialFrame(*fromController) : CGRect();
  const CGRect toEnd = toController ? context.finalFrame(*toController) : CGRect();
  switch (kind_) {
    case Kind::push:
      place(from, fromStart, -size.width / 3 * p, 0);
      place(to, toEnd, size.width * (1 - p), 0);
      break;
    case Kind::pop:
      place(from, fromStart, size.width * p, 0);
      place(to, toEnd, -size.width / 3 * (1 - p), 0);
      break;
    case Kind::present:
      place(to, toEnd, 0, size.height * (1 - p));
      break;
    case Kind::dismiss:
      place(from, fromStart, 0, size.height * p);
      break;
    case Kind::crossDissolveIn:
      place(to, toEnd, 0, 0);
      if (to) to->setAlpha(p);
      break;
    case Kind::crossDissolveOut:
      if (from) from->setAlpha(1 - p);
      break;
  }
}

void PercentDrivenAnimator::animateTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
  prepare(*context);
  apply(*context, 0);
  UIView::animate(
      transitionDuration(context.get()), [this, context] { apply(*context, 1); },
      [context, kind = kind_](bool) {
        context->completeTransition(!context->transitionWasCancelled());
        // A dissolved view may be shown again later.
        if (kind == Kind::crossDissolveOut) {
          if (const auto from = context->view(UITransitionContextKey::from)) from->setAlpha(1);
        }
      });
}
