/*
 * Animates a presentation growing out of a small frame and its dismissal back into it. The caller
 * sets isPresenting and originFrame before a transition starts, since they choose the direction
 * and the geometry. Both paths end by completing the transition and then calling the matching
 * completion closure, if there is one.
 */
#include "VellomarMobile/Controls/UIKit/PopAnimator.h"

#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIViewController.h"

namespace {

CGPoint centerOf(const CGRect& rect) {
  return {rect.midX(), rect.midY()};
}

}  // namespace

void PopAnimator::animateTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
  if (isPresenting) {
    animateZoomIn(context);
  } else {
    animateZoomOut(context);
  }
}

void PopAnimator::animateZoomIn(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
  auto& container = context->containerView();
  auto presented = context->viewController(UITransitionContextKey::to);
  // The transition must be completed even when there is nothing to animate, or UIKit would go on
  // waiting for it. The completion closure is not called in this case.
  if (!presented) {
    context->completeTransition(false);
    return;
  }
  const CGRect screen = UIScreen::main().bounds();
  auto view = presented->view();
  // The frame is set while the transform is still to come, because a frame is not meaningful under
  // a scaling. An origin of 100 by 80 on a screen of 400 by 800 gives scales of 0.25 and 0.1.
  // Scaling works about the centre, so moving the centre then lays the shrunken view exactly over
  // the origin.
  view->setFrame(screen);
  view->setTransform(CGAffineTransform::makeScale(originFrame.width() / screen.width(),
                                                  originFrame.height() / screen.height()));
  view->setCenter(centerOf(originFrame));
  view->setClipsToBounds(true);
  if (auto toView = context->view(UITransitionContextKey::to)) container.addSubview(toView);
  container.bringSubviewToFront(*view);

  // The changes closure refers to locals and must run before this method returns. The completion
  // runs later, so it holds its own copies and keeps the animator alive until then.
  UIView::animate(
      duration, 0, 0.8, 0.5, {},
      [&] {
        view->setTransform(CGAffineTransform::identity());
        view->setCenter(centerOf(screen));
      },
      [self = std::static_pointer_cast<PopAnimator>(shared_from_this()), context, view,
       screen](bool) {
        context->completeTransition(true);
        view->setFrame(screen);
        if (self->presentCompletionAnimation) self->presentCompletionAnimation(true);
      });
}

void PopAnimator::animateZoomOut(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
  auto presented = context->view(UITransitionContextKey::from);
  if (!presented) {
    context->completeTransition(false);
    return;
  }
  // Without a photo the presented view simply goes when the transition ends.
  auto* photo = presented->viewWithTag(photoTag);
  UIView::animate(
      duration,
      [&] {
        if (!photo) return;
        photo->setFrame(originFrame);
        photo->setCenter(centerOf(originFrame));
        // Half the width rounds the photo to a circle when the origin is square: a width of 60
        // gives a radius of 30.
        photo->layer().setCornerRadius(originFrame.width() / 2);
      },
      [self = std::static_pointer_cast<PopAnimator>(shared_from_this()), context](bool) {
        context->completeTransition(true);
        if (self->dismissCompletionAnimation) self->dismissCompletionAnimation(true);
      });
}
