/*
 * Shows one view controller modally over another and takes it away again. Both directions take the
 * same path: flags are set, appearance transitions are begun on the controllers concerned, and the
 * container, views, frames and an optional animator go to a ViewControllerTransition. The lambda
 * given to it then either settles the change or rolls it back, depending on whether the transition
 * completed. Presenting creates the container and the presentation controller and stores them on
 * the presented controller's side, where dismissing finds them again. Both directions end in
 * `finish`, which runs the requests queued on the presenter in the meantime.
 */
#include "Platform/UI/Transitions/PresentationTransition.h"

#include "Platform/UI/Transitions/ViewControllerTransition.h"
#include "Platform/UI/UIKitDiagnostics.h"
#include "Platform/UI/UIViewControllerTransitioning.h"
#include "Platform/UI/UIWindow.h"

namespace {

using Style = UIModalPresentationStyle;

bool coversContextOnly(Style style) {
  return style == Style::currentContext || style == Style::overCurrentContext;
}

// The system's presentation controllers.
class SystemPresentationController : public UIPresentationController {
 public:
  SystemPresentationController(const std::shared_ptr<UIViewController>& presented,
                               UIViewController* presenting, Style style)
      : UIPresentationController(presented, presenting), style_(style) {}

  // The over-context styles and the sheets leave the presenter's view in place, as it shows around
  // or through what is presented. Asked once when presenting and again when dismissing, so the
  // answer has to stay the same in between: a view taken out on a true is put back only on another
  // true.
  bool shouldRemovePresentersView() const override {
    return style_ == Style::fullScreen || style_ == Style::currentContext;
  }
  bool shouldPresentInFullscreen() const override { return !isSheet(); }

  // A sheet is a card from a little below the status bar to the bottom.
  CGRect frameOfPresentedViewInContainerView() const override {
    const CGRect bounds = UIPresentationController::frameOfPresentedViewInContainerView();
    if (!isSheet()) return bounds;
    // The height shrinks by as much as the top moves down, so the bottom edge stays put: with
    // bounds 800 high and a top inset of 40, the card starts at 50 and is 750 high.
    const CGFloat top = containerView()->safeAreaInsets().top + 10;
    return {bounds.origin.x, bounds.origin.y + top, bounds.size.width, bounds.size.height - top};
  }

 private:
  bool isSheet() const {
    // Automatic and popover presentations are laid out as sheets too.
    return style_ == Style::pageSheet || style_ == Style::formSheet || style_ == Style::automatic ||
           style_ == Style::popover;
  }
  Style style_;
};

std::string nameOf(const UIViewController& controller) {
  return std::string(controller.typeName());
}

// The presentation controller for the style: the transitioning delegate's
// for a custom one (a plain one when it gives none), the system's otherwise.
std::shared_ptr<UIPresentationController> presentationControllerFor(
    UIViewController& source, UIViewController& context,
    const std::shared_ptr<UIViewController>& presented, Style style,
    const std::shared_ptr<UIViewControllerTransitioningDelegate>& delegate) {
  std::shared_ptr<UIPresentationController> controller;
  if (style == Style::custom) {
    // The delegate is asked for a controller under the custom style alone, while
    // `presentationAnimator` asks it for an animator under whatever style.
    if (delegate)
      controller = delegate->presentationControllerForPresented(*presented, &context, source);
    if (!controller) controller = std::make_shared<UIPresentationController>(presented, &context);
  } else {
    controller = std::make_shared<SystemPresentationController>(presented, &context, style);
  }
  return controller;
}

// The container the presentation works in: over the context's view for the
// styles that cover the context only, over the whole window otherwise.
std::shared_ptr<UIView> presentationContainer(UIView& contextView, UIWindow& window, Style style) {
  auto container = std::make_shared<UIView>();
  container->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                                 UIView::AutoresizingMask::flexibleHeight());
  UIView* contextSuperview = contextView.superview();
  // A context view that sits directly in the window, or has no superview, takes the other branch:
  // the container then covers the whole window even for a context style.
  if (coversContextOnly(style) && contextSuperview && contextSuperview != &window) {
    // The container becomes a sibling of the context's view, so that view's frame can be used
    // without converting coordinates.
    container->setFrame(contextView.frame());
    contextSuperview->insertSubviewAbove(container, contextView);
  } else {
    container->setFrame(window.bounds());
    window.addSubview(container);
  }
  return container;
}

// What animates an animated presentation: the transitioning delegate's
// animator, or the system's slide up or cross-dissolve.
std::shared_ptr<UIViewControllerAnimatedTransitioning> presentationAnimator(
    UIViewController& source, UIViewController& context, UIViewController& presented,
    const std::shared_ptr<UIViewControllerTransitioningDelegate>& delegate) {
  std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
  if (delegate) animator = delegate->animationControllerForPresented(presented, context, source);
  if (!animator) {
    animator = std::make_shared<PercentDrivenAnimator>(
        presented.modalTransitionStyle() == UIModalTransitionStyle::crossDissolve
            ? PercentDrivenAnimator::Kind::crossDissolveIn
            : PercentDrivenAnimator::Kind::present);
  }
  return animator;
}

}  // namespace

// The three checks come before any state is touched, so a refused call leaves both controllers as
// they were. It also drops the completion without running it.
void PresentationTransition::present(UIViewController& source, UIViewController& context,
                                     std::shared_ptr<UIViewController> presented, bool animated,
                                     std::function<void()> completion) {
  if (presented->presenting_ || presented->parent_) {
    UIKitDiagnostics::report("Application tried to present " + nameOf(*presented) +
                             ", which is already presented or a child of another controller.");
    return;
  }
  if (context.presented_) {
    UIKitDiagnostics::report("Attempt to present " + nameOf(*presented) + " on " + nameOf(context) +
                             " which is already presenting " + nameOf(*context.presented_) + ".");
    return;
  }
  const std::shared_ptr<UIView>& contextView = context.view();
  UIWindow* window = contextView->window();
  if (!window) {
    UIKitDiagnostics::report("Attempt to present " + nameOf(*presented) + " on " + nameOf(context) +
                             " whose view is not in the window hierarchy.");
    return;
  }
  const Style style = presented->modalPresentationStyle_;
  // The completion lambda holds `context` by reference; this pointer, captured beside it, keeps
  // the controller alive until the transition ends.
  const auto keepContext = context.shared_from_this();

  // The presentation controller and the container it works in.
  const auto delegate = presented->transitioningDelegate_.lock();
  const auto controller = presentationControllerFor(source, context, presented, style, delegate);
  const auto container = presentationContainer(*contextView, *window, style);
  // Has to precede the question for the presented view's frame below, which is worked out from the
  // container.
  controller->container_ = container;

  // The links are in place before any appearance or presentation callback runs, so a callback that
  // tries to present on the same context again is turned away by the check above.
  context.presented_ = presented;
  presented->presenting_ = &context;
  presented->presentationController_ = controller;
  presented->beingPresented_ = true;
  context.presentationRunning_ = true;

  // Read once and captured, so that the presenter's begin and end appearance calls stay paired
  // however the transition ends.
  const bool removesPresenter = controller->shouldRemovePresentersView();
  presented->beginAppearanceTransition(true, animated);
  if (removesPresenter) context.beginAppearanceTransition(false, animated);
  controller->presentationTransitionWillBegin();

  ViewControllerTransition::Parts parts;
  parts.container = container;
  // `shared_from_this` gives a pointer to a base type, hence the steps down through UIResponder;
  // ownership stays shared.
  parts.from = std::static_pointer_cast<UIViewController>(
      std::static_pointer_cast<UIResponder>(keepContext));
  parts.to = presented;
  parts.toView = presented->view();
  // The presenter does not move, so its start and end frames are the same.
  parts.fromInitialFrame = parts.fromFinalFrame = contextView->frame();
  parts.toFinalFrame = controller->frameOfPresentedViewInContainerView();
  parts.presentationStyle = style;
  parts.animated = animated;
  std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
  if (animated) animator = presentationAnimator(source, context, *presented, delegate);

  auto transition = ViewControllerTransition::make(
      std::move(parts), std::move(animator),
      [&context, keepContext, presented, controller, container, removesPresenter,
       completion = std::move(completion)](bool completed) {
        controller->presentationTransitionDidEnd(completed);
        presented->setTransitionCoordinator(nullptr);
        presented->beingPresented_ = false;
        if (completed) {
          // Taken out only now, as the presenter has to stay visible beneath while the presented
          // view comes in.
          if (removesPresenter) context.view()->removeFromSuperview();
          presented->endAppearanceTransition();
          if (removesPresenter) context.endAppearanceTransition();
        } else {
          // The presentation fell through: back to where it started.
          presented->beginAppearanceTransition(false, false);
          // The appearance transitions begun earlier are turned round before the views leave and
          // ended afterwards, so both controllers finish in the state they started from.
          if (removesPresenter) context.beginAppearanceTransition(true, false);
          if (presented->isViewLoaded()) presented->view()->removeFromSuperview();
          container->removeFromSuperview();
          presented->endAppearanceTransition();
          if (removesPresenter) context.endAppearanceTransition();
          // With the links cleared, the same controller passes the checks of `present` again.
          context.presented_ = nullptr;
          presented->presenting_ = nullptr;
          presented->presentationController_ = nullptr;
        }
        if (UIWindow* w = context.view()->window()) w->updateStatusBarAppearance();
        // Queued requests run before the caller's completion, which is skipped when the
        // presentation fell through.
        finish(context);
        if (completed && completion) completion();
      });
  // Set before the start, because the completion lambda clears it: set afterwards, it could
  // outlast a transition that had already ended.
  presented->setTransitionCoordinator(transition->coordinator());
  transition->start();
}

// Takes the presenter, not the controller to be dismissed. If A presents B and B presents C,
// dismissing from A first removes C from B without animation, then B from A with the animation
// asked for. With nothing presented it returns without running the completion.
void PresentationTransition::dismiss(UIViewController& presenter, bool animated,
                                     std::function<void()> completion) {
  const std::shared_ptr<UIViewController> presented = presenter.presented_;
  if (!presented) return;
  const auto keepPresenter = presenter.shared_from_this();
  // Whatever the dismissed controller presents goes first, at once.
  if (presented->presented_) dismiss(*presented, false, nullptr);

  const std::shared_ptr<UIPresentationController> controller = presented->presentationController_;
  const bool removedPresenter = controller && controller->shouldRemovePresentersView();
  const std::shared_ptr<UIView> container =
      controller ? controller->container_ : std::shared_ptr<UIView>();
  presenter.presentationRunning_ = true;
  presented->beingDismissed_ = true;

  presented->beginAppearanceTransition(false, animated);
  if (removedPresenter) {
    presenter.beginAppearanceTransition(true, animated);
    // The presenter's view comes back where it was, under the container.
    const auto& presenterView = presenter.view();
    UIWindow* window = container ? container->window() : nullptr;
    // A view that still has a superview is left where it is. The window's root view goes in at the
    // very bottom, any other directly beneath the container, so that it is uncovered as the
    // presented view leaves.
    if (window && !presenterView->superview()) {
      if (presenter.parent_ == nullptr && window->rootViewController().get() == &presenter) {
        window->insertSubview(presenterView, 0);
      } else if (container->superview()) {
        container->superview()->insertSubviewBelow(presenterView, *container);
      }
    }
  }
  if (controller) controller->dismissalTransitionWillBegin();

  ViewControllerTransition::Parts parts;
  // Without a presentation controller there is no container, and a detached view fills its place.
  parts.container = container ? container : std::make_shared<UIView>();
  parts.from = presented;
  parts.to = std::static_pointer_cast<UIViewController>(
      std::static_pointer_cast<UIResponder>(keepPresenter));
  parts.fromView = presented->view();
  parts.fromInitialFrame = parts.fromFinalFrame = presented->view()->frame();
  // Read after the presenter's view has been put back above.
  parts.toInitialFrame = parts.toFinalFrame = presenter.view()->frame();
  parts.presentationStyle = presented->modalPresentationStyle_;
  parts.animated = animated;
  std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
  if (animated) {
    if (const auto delegate = presented->transitioningDelegate_.lock()) {
      animator = delegate->animationControllerForDismissed(*presented);
    }
    if (!animator) {
      animator = std::make_shared<PercentDrivenAnimator>(
          presented->modalTransitionStyle_ == UIModalTransitionStyle::crossDissolve
              ? PercentDrivenAnimator::Kind::crossDissolveOut
              : PercentDrivenAnimator::Kind::dismiss);
    }
  }

  auto transition = ViewControllerTransition::make(
      std::move(parts), std::move(animator),
      [&presenter, keepPresenter, presented, controller, container, removedPresenter,
       completion = std::move(completion)](bool completed) {
        presented->setTransitionCoordinator(nullptr);
        presented->beingDismissed_ = false;
        if (completed) {
          presented->view()->removeFromSuperview();
          if (container) container->removeFromSuperview();
          if (controller) controller->dismissalTransitionDidEnd(true);
          // This may drop the presenter's hold on the controller; the lambda's own pointer keeps
          // it alive for the calls that follow.
          presenter.presented_ = nullptr;
          presented->presenting_ = nullptr;
          presented->presentationController_ = nullptr;
          presented->endAppearanceTransition();
          if (removedPresenter) presenter.endAppearanceTransition();
        } else {
          // A cancelled dismissal keeps the container and the links, so the controller stays
          // presented and can be dismissed again. Only the appearance calls are reversed, and a
          // presenter's view brought back for the animation is taken out once more.
          if (controller) controller->dismissalTransitionDidEnd(false);
          presented->beginAppearanceTransition(true, false);
          presented->endAppearanceTransition();
          if (removedPresenter) {
            presenter.beginAppearanceTransition(false, false);
            presenter.view()->removeFromSuperview();
            presenter.endAppearanceTransition();
          }
        }
        if (UIWindow* w = presenter.view()->window()) w->updateStatusBarAppearance();
        finish(presenter);
        if (completed && completion) completion();
      });
  presented->setTransitionCoordinator(transition->coordinator());
  transition->start();
}

void PresentationTransition::finish(UIViewController& presenter) {
  // Cleared before the requests run, so that they find no transition in progress.
  presenter.presentationRunning_ = false;
  // Requests made while the transition ran, in order.
  const auto waiting = std::move(presenter.afterPresentation_);
  // The list is moved to a local one first: a request that queues another adds to the emptied
  // member and does not disturb the loop, and the new one waits for the next `finish`.
  presenter.afterPresentation_.clear();
  for (const auto& request : waiting) request();
}
