/*
 * Keeps a stack of child view controllers and shows the last one under a navigation bar filled
 * from their navigation items. A push or pop edits the stack at once, describes the change as a
 * Move and hands it to run(), which swaps the views directly when off screen and otherwise starts
 * a transition. finishMove() then completes the parent and appearance callbacks, or puts the
 * popped controller back if the transition was cancelled. While transition_ is set, new requests
 * wait in a queue that finishMove() serves. The edge pan starts an interactive pop and drives it
 * through the transition's context.
 */
#include "Platform/UI/UINavigationController.h"

#include <algorithm>

#include "Platform/UI/Transitions/ViewControllerTransition.h"
#include "Platform/UI/UIKitDiagnostics.h"
#include "Platform/UI/UINavigationBar.h"
#include "Platform/UI/UINavigationItem.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIWindow.h"

namespace {

using Controllers = std::vector<std::shared_ptr<UIViewController>>;

// Compares by identity, so two controllers of the same type count as different.
bool containsController(const Controllers& list, const UIViewController* controller) {
  return std::any_of(list.begin(), list.end(),
                     [controller](const auto& c) { return c.get() == controller; });
}

}  // namespace

// One change of the top controller.
struct UINavigationController::Move {
  // Owning pointers: a popped controller has already left the stack and must live until the move
  // ends. This one is null for the first push, and the target is null when the stack is emptied.
  std::shared_ptr<UIViewController> from;
  std::shared_ptr<UIViewController> to;
  Operation operation = Operation::push;
  bool animated = false;
  bool interactive = false;
  // Leave the controller at the end (the popped ones).
  Controllers removed;
  // Told didMove at the end (the pushed ones).
  Controllers added;
};

UINavigationController::UINavigationController()
    : navigationBar_(std::make_shared<UINavigationBar>()),
      transitionView_(std::make_shared<UIView>()) {
  auto edgePan = std::make_shared<UIScreenEdgePanGestureRecognizer>();
  edgePan->setEdges(UIRectEdge::left());
  // The gesture gets its target only in loadView(), since shared_from_this() cannot be used in a
  // constructor.
  popGesture_ = std::move(edgePan);
}

UINavigationController::UINavigationController(std::shared_ptr<UIViewController> root)
    : UINavigationController() {
  if (!root) return;
  addChild(root);
  // The stack is filled before updateBarItems(), which reads it. No view is loaded here;
  // loadView() shows the root later.
  stack_.push_back(root);
  root->didMove(this);
  updateBarItems();
}

UINavigationController::~UINavigationController() = default;

UIViewController* UINavigationController::visibleViewController() const {
  UIViewController* top = topViewController();
  if (!top) return nullptr;
  // Looks one level deep: only what the top controller itself presents counts.
  UIViewController* presented = top->presentedViewController();
  return presented ? presented : top;
}

// MARK: View and bars

void UINavigationController::loadView() {
  const CGRect bounds = UIScreen::main().bounds();
  auto view = std::make_shared<UIView>(bounds);
  const auto flexible =
      UIView::AutoresizingMask::flexibleWidth() | UIView::AutoresizingMask::flexibleHeight();
  view->setAutoresizingMask(flexible);
  transitionView_->setFrame(bounds);
  transitionView_->setAutoresizingMask(flexible);
  view->addSubview(transitionView_);
  // Added after the content's container, so that the bar lies over the content.
  view->addSubview(navigationBar_);
  view->addGestureRecognizer(popGesture_);
  // The controller's own target comes first: it starts the pop that the
  // others then find through the transition coordinator.
  popGesture_->addTarget(std::static_pointer_cast<UINavigationController>(
                             std::static_pointer_cast<UIResponder>(shared_from_this())),
                         &UINavigationController::handlePopGesture);
  // The bar is owned by this controller and owns the action, so the action holds the controller
  // weakly to avoid a cycle.
  navigationBar_->setBackAction([weak = weak_from_this()] {
    if (const auto object = weak.lock()) {
      static_cast<UINavigationController*>(static_cast<UIResponder*>(object.get()))
          ->popViewController(true);
    }
  });
  setView(std::move(view));
  // Controllers that joined the stack before the view was loaded get no transition; the top one is
  // shown here.
  if (UIViewController* top = topViewController()) {
    placeChildView(*top);
    transitionView_->addSubview(top->view());
  }
  layoutBar();
}

UIEdgeInsets UINavigationController::barInsets() const {
  // A hidden bar takes no room. Otherwise the top inset is the bar's height, 44 or 96, without the
  // status bar above it.
  if (navigationBar_->isHidden()) return {};
  return {navigationBar_->intrinsicContentSize().height, 0, 0, 0};
}

void UINavigationController::placeChildView(UIViewController& controller) {
  const auto& view = controller.view();
  // The content fills the whole container and runs under the bar; the insets below are what keep
  // it clear of the bar.
  view->setFrame(transitionView_->bounds());
  view->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                            UIView::AutoresizingMask::flexibleHeight());
  controller.setContainerSafeAreaInsets(barInsets());
}

void UINavigationController::layoutBar() {
  if (!isViewLoaded()) return;
  const auto& view = viewIfLoaded();
  const CGFloat top = view->safeAreaInsets().top;
  // The bar starts below the top safe area, and its background reaches up over that distance.
  navigationBar_->setFrame(
      {0, top, view->bounds().width(), navigationBar_->intrinsicContentSize().height});
  // Covered controllers are updated too, so they have the right insets when they show again. Those
  // without a view are skipped, as placeChildView() gives them their insets when they first
  // appear.
  for (const auto& controller : stack_) {
    if (controller->isViewLoaded()) controller->setContainerSafeAreaInsets(barInsets());
  }
}

void UINavigationController::viewWillLayoutSubviews() {
  UIViewController::viewWillLayoutSubviews();
  layoutBar();
  updateScrollEdge();
}

void UINavigationController::updateBarItems() {
  std::vector<std::shared_ptr<UINavigationItem>> items;
  // The items keep the order of the stack, so the bar's back item is that of the controller under
  // the top one.
  for (const auto& controller : stack_) items.push_back(controller->navigationItem());
  navigationBar_->setItems(std::move(items));
  // A new top item may bring or drop the large title, so the bar's frame and the children's insets
  // are worked out again.
  layoutBar();
}

void UINavigationController::updateScrollEdge() {
  bool atEdge = true;
  if (UIViewController* top = topViewController(); top && top->isViewLoaded()) {
    // Only the top controller's own view is examined, not scroll views inside it; anything else
    // counts as being at the edge.
    if (const auto* scroll = dynamic_cast<const UIScrollView*>(top->viewIfLoaded().get())) {
      // Half a point of tolerance absorbs rounding: with a minimum of -96, an offset of -95.6 is
      // at the edge and -95 is not.
      atEdge = scroll->contentOffset().y <= scroll->minimumContentOffset().y + 0.5;
    }
  }
  navigationBar_->setAtScrollEdge(atEdge);
}

bool UINavigationController::isNavigationBarHidden() const {
  return navigationBar_->isHidden();
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool animated) {
  if (hidden == navigationBar_->isHidden()) return;
  UIView::animate(animated ? UINavigationControllerHideShowBarDuration : 0, [&] {
    // The bar is hidden or shown first because layoutBar() derives the insets from that state.
    // Both happen in the block so that they animate together.
    navigationBar_->setHidden(hidden);
    layoutBar();
  });
}

// MARK: The stack

void UINavigationController::whenIdle(std::function<void()> request) {
  // Requests capture this controller by plain pointer, which holds because the queue is a member
  // and does not outlive it.
  waiting_.push_back(std::move(request));
}

void UINavigationController::pushViewController(std::shared_ptr<UIViewController> controller,
                                                bool animated) {
  if (!controller) return;
  // A queued push comes through this function again, so the test is repeated against the stack of
  // that later time.
  if (containsController(stack_, controller.get())) {
    UIKitDiagnostics::report("Pushing the same view controller instance (" +
                             std::string(controller->typeName()) +
                             ") more than once is not supported.");
    return;
  }
  if (transition_) {
    whenIdle([this, controller, animated] { pushViewController(controller, animated); });
    return;
  }
  Move move;
  // Read before the new controller joins the stack; after that, the last entry would be the new
  // one.
  move.from = stack_.empty() ? nullptr : stack_.back();
  move.to = controller;
  move.operation = Operation::push;
  move.animated = animated;
  move.added = {controller};
  addChild(controller);
  stack_.push_back(controller);
  run(std::move(move));
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
  if (transition_) {
    // The caller gets null although the pop is still to come; the controller it will remove is not
    // known yet.
    whenIdle([this, animated] { popViewController(animated); });
    return nullptr;
  }
  // The root is never popped.
  if (stack_.size() < 2) return nullptr;
  Move move;
  move.from = stack_.back();
  stack_.pop_back();
  move.to = stack_.back();
  move.operation = Operation::pop;
  // Set only while handlePopGesture() calls this function; a pop asked for in any other way is not
  // interactive.
  move.interactive = interactivePopRequested_;
  move.animated = animated || move.interactive;
  move.removed = {move.from};
  // First half of leaving the parent. finishMove() does the second half, because a cancelled swipe
  // keeps the controller as a child.
  move.from->willMove(nullptr);
  const auto popped = move.from;
  run(std::move(move));
  return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToViewController(
    const UIViewController& controller, bool animated) {
  const auto it = std::find_if(stack_.begin(), stack_.end(),
                               [&](const auto& c) { return c.get() == &controller; });
  // Nothing to do when the target is not in the stack or is already on top.
  if (it == stack_.end() || it + 1 == stack_.end()) return {};
  if (transition_) {
    // The argument is only a reference, so the waiting request keeps its own owning pointer to the
    // target.
    const auto target = *it;
    whenIdle([this, target, animated] { popToViewController(*target, animated); });
    return {};
  }
  // Popping from 1, 2, 3, 4 to 2 gives 3 and 4 here. Only 4 takes part in the transition and is
  // removed at its end; 3 leaves its parent below.
  Controllers popped(it + 1, stack_.end());
  Move move;
  move.from = stack_.back();
  move.to = *it;
  move.operation = Operation::pop;
  move.animated = animated;
  move.removed = {move.from};
  stack_.erase(it + 1, stack_.end());
  for (const auto& c : popped) c->willMove(nullptr);
  // Those under the top one never show: they leave at once.
  for (const auto& c : popped) {
    if (c != move.from) c->removeFromParent();
  }
  run(std::move(move));
  return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewController(
    bool animated) {
  if (stack_.empty()) return {};
  return popToViewController(*stack_.front(), animated);
}

void UINavigationController::setViewControllers(Controllers controllers, bool animated) {
  if (transition_) {
    whenIdle([this, controllers, animated] { setViewControllers(controllers, animated); });
    return;
  }
  const std::shared_ptr<UIViewController> oldTop = stack_.empty() ? nullptr : stack_.back();
  const std::shared_ptr<UIViewController> newTop =
      controllers.empty() ? nullptr : controllers.back();
  // Only the differences get parent callbacks; a controller in both the old and the new stack is
  // left alone.
  Controllers removed, added;
  for (const auto& c : stack_) {
    if (!containsController(controllers, c.get())) removed.push_back(c);
  }
  for (const auto& c : controllers) {
    if (!containsController(stack_, c.get())) added.push_back(c);
  }
  // Must be asked before the stack is replaced below, when every new controller would be found in
  // it.
  const bool wasInStack = containsController(stack_, newTop.get());
  for (const auto& c : removed) {
    c->willMove(nullptr);
    // The old top stays a child until the move ends, since its view may still be animating out.
    if (c != oldTop) c->removeFromParent();
  }
  for (const auto& c : added) addChild(c);
  stack_ = std::move(controllers);

  Move move;
  move.from = oldTop;
  move.to = newTop;
  // Going from 1, 2, 3 to 1 shows a known controller and counts as a pop; going to 1, 4 shows a
  // new one and counts as a push.
  move.operation = wasInStack ? Operation::pop : Operation::push;
  move.animated = animated;
  move.added = added;
  if (oldTop && containsController(removed, oldTop.get())) move.removed = {oldTop};
  // With the same top there is nothing to animate, but the bar may need another back button.
  if (oldTop == newTop) {
    for (const auto& c : added) c->didMove(this);
    updateBarItems();
    return;
  }
  run(std::move(move));
}

// MARK: Moves

void UINavigationController::showTopWithoutTransition(UIViewController* from) {
  if (!isViewLoaded()) return;
  // The view is taken out only if it is still in this container.
  if (from && from->isViewLoaded() && from->viewIfLoaded()->superview() == transitionView_.get()) {
    from->viewIfLoaded()->removeFromSuperview();
  }
  if (UIViewController* top = topViewController()) {
    placeChildView(*top);
    transitionView_->addSubview(top->view());
  }
}

void UINavigationController::run(Move move) {
  // Comes first because placeChildView() takes the insets from the bar's height, which depends on
  // the new top item.
  updateBarItems();
  const bool onScreen = isViewLoaded() && viewIfLoaded()->window();
  // Without a window, or without a controller to show, the views are swapped at once and the move
  // is finished in the same call.
  if (!onScreen || !move.to) {
    if (onScreen && move.from) move.from->beginAppearanceTransition(false, false);
    showTopWithoutTransition(move.from.get());
    if (onScreen && move.from) move.from->endAppearanceTransition();
    finishMove(move, true);
    return;
  }
  placeChildView(*move.to);
  ViewControllerTransition::Parts parts;
  parts.container = transitionView_;
  parts.from = move.from;
  parts.to = move.to;
  parts.fromView = move.from ? move.from->view() : nullptr;
  parts.toView = move.to->view();
  parts.fromInitialFrame = parts.fromFinalFrame = parts.toInitialFrame = parts.toFinalFrame =
      transitionView_->bounds();
  parts.animated = move.animated;
  parts.interactive = move.interactive;
  std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
  // The delegate is given references to both controllers, so it is asked only when there is one to
  // leave. An interactive move skips it and uses the percent-driven animator below.
  if (move.animated && !move.interactive && move.from) {
    if (const auto d = delegate_.lock()) {
      animator = d->animationControllerFor(*this, move.operation, *move.from, *move.to);
    }
  }
  if (!animator && (move.animated || move.interactive)) {
    animator = std::make_shared<PercentDrivenAnimator>(move.operation == Operation::pop
                                                           ? PercentDrivenAnimator::Kind::pop
                                                           : PercentDrivenAnimator::Kind::push);
  }
  std::weak_ptr<NSObject> weak = weak_from_this();
  // The transition belongs to this controller, so its completion holds the controller weakly. Its
  // copy of the move keeps both child controllers alive until then.
  transition_ = ViewControllerTransition::make(
      std::move(parts), std::move(animator), [weak, move](bool completed) {
        if (const auto object = weak.lock()) {
          static_cast<UINavigationController*>(static_cast<UIResponder*>(object.get()))
              ->finishMove(move, completed);
        }
      });
  // finishMove() clears the member; this copy keeps the transition alive until start() has
  // returned, even if it completes inside that call.
  const auto transition = transition_;
  // Set before the appearance callbacks, so that controllers can find the coordinator while they
  // run.
  setTransitionCoordinator(transition->coordinator());
  if (move.from) move.from->beginAppearanceTransition(false, move.animated);
  move.to->beginAppearanceTransition(true, move.animated);
  if (const auto d = delegate_.lock()) d->willShow(*this, *move.to, move.animated);
  transition->start();
}

void UINavigationController::finishMove(const Move& move, bool completed) {
  // The callbacks below may drop the last outside reference to this controller.
  const auto keepAlive = shared_from_this();
  // Cleared before the callbacks, so that a push or pop made from one of them starts directly
  // instead of being queued.
  transition_.reset();
  setTransitionCoordinator(nullptr);
  const bool onScreen = isViewLoaded() && viewIfLoaded()->window();
  if (completed) {
    if (move.from && move.from->isViewLoaded() &&
        move.from->viewIfLoaded()->superview() == transitionView_.get()) {
      move.from->viewIfLoaded()->removeFromSuperview();
    }
    if (move.from) move.from->endAppearanceTransition();
    if (move.to) move.to->endAppearanceTransition();
    for (const auto& c : move.removed) c->removeFromParent();
    for (const auto& c : move.added) c->didMove(this);
    if (onScreen && move.to) {
      if (const auto d = delegate_.lock()) d->didShow(*this, *move.to, move.animated);
    }
  } else {
    // A swipe back that fell back: the popped controller is the top again.
    if (move.to && move.to->isViewLoaded()) move.to->viewIfLoaded()->removeFromSuperview();
    if (move.to) {
      // The target had begun to appear, so it is told that it disappears again; the controller
      // left behind gets the opposite below.
      move.to->beginAppearanceTransition(false, false);
      move.to->endAppearanceTransition();
    }
    if (move.from) {
      move.from->beginAppearanceTransition(true, false);
      move.from->endAppearanceTransition();
      // Undoes the early removal in popViewController(). The controller was never taken from its
      // parent, so it need not be added as a child again.
      stack_.push_back(move.from);
    }
    // run() had already filled the bar from the shorter stack.
    updateBarItems();
  }
  updateScrollEdge();
  if (onScreen) {
    if (UIWindow* window = viewIfLoaded()->window()) window->updateStatusBarAppearance();
  }
  if (!waiting_.empty()) {
    // Only one request is taken, as it may start a transition for which the rest must wait. It
    // leaves the queue before it runs because it may add to the queue itself.
    const auto next = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    next();
  }
}

void UINavigationController::handlePopGesture(UIGestureRecognizer*) {
  const auto context = transition_ ? transition_->context() : nullptr;
  // False when the pan began during another, non-interactive transition; its later events are then
  // ignored.
  const bool interacting = context && context->isInteractive();
  const CGFloat width = isViewLoaded() ? viewIfLoaded()->bounds().width() : 0;
  auto progress = [&] {
    // The share of the width covered by the finger: 195 points of 390 give 0.5. A missing or zero
    // width gives 0 instead of a division by zero.
    return width > 0 ? popGesture_->translation(viewIfLoaded().get()).x / width : 0.0;
  };
  switch (popGesture_->state()) {
    case UIGestureRecognizer::State::began:
      // Tested here because popViewController() would otherwise queue the pop, which would run
      // after the flag is cleared and no longer follow the finger.
      if (stack_.size() > 1 && !transition_) {
        interactivePopRequested_ = true;
        popViewController(true);
        interactivePopRequested_ = false;
      }
      break;
    case UIGestureRecognizer::State::changed:
      if (interacting) context->updateInteractiveTransition(progress());
      break;
    case UIGestureRecognizer::State::ended: {
      if (!interacting) break;
      // Brings the progress up to the point of release before percentComplete() is read below.
      context->updateInteractiveTransition(progress());
      const CGFloat velocity = popGesture_->velocity(viewIfLoaded().get()).x;
      // Speed outweighs distance: a fast flick to the right finishes the pop at 0.3, and a fast
      // one to the left cancels it at 0.8. A slow release is decided by the halfway mark.
      const bool finish = velocity > swipeFlickVelocity ||
                          (context->percentComplete() > 0.5 && velocity > -swipeFlickVelocity);
      if (finish) {
        context->finishInteractiveTransition();
      } else {
        context->cancelInteractiveTransition();
      }
      break;
    }
    case UIGestureRecognizer::State::cancelled:
    case UIGestureRecognizer::State::failed:
      // An interrupted gesture counts as a swipe that was let go: the pop is cancelled, whatever
      // its progress.
      if (interacting) context->cancelInteractiveTransition();
      break;
    case UIGestureRecognizer::State::possible:
      break;
  }
}
