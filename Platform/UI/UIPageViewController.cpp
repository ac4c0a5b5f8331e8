/*
 * Shows one child page at a time and moves between pages either from code or by a pan. Both paths
 * share moving_, which stays true from the start of a move until its animation completes. Calls to
 * setViewControllers made meanwhile are queued and run one by one as moves end, while a swipe that
 * begins then is ignored. A swipe keeps its neighbour in incoming_ and replaces shown_ once it
 * completes; a move from code replaces shown_ before animating.
 */
#include "Platform/UI/UIPageViewController.h"

#include <cmath>

#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIWindow.h"

// The swipe begins only for a movement along the pages.
class UIPageViewController::SwipeRules : public UIGestureRecognizerDelegate {
 public:
  explicit SwipeRules(UIPageViewController& owner) : owner_(owner) {}
  bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override {
    const CGPoint t = static_cast<UIPanGestureRecognizer&>(recognizer).translation(nullptr);
    const bool horizontal = owner_.orientation_ == NavigationOrientation::horizontal;
    // A tie counts as across the pages: a movement of (8, 8) begins no swipe in either
    // orientation.
    return horizontal ? std::abs(t.x) > std::abs(t.y) : std::abs(t.y) > std::abs(t.x);
  }

 private:
  UIPageViewController& owner_;
};

UIPageViewController::UIPageViewController(TransitionStyle style, NavigationOrientation orientation,
                                           std::map<std::string, double>)
    : style_(style),
      orientation_(orientation),
      pan_(std::make_shared<UIPanGestureRecognizer>()),
      swipeRules_(std::make_shared<SwipeRules>(*this)) {
  // The rules object refers back to this controller, which keeps it in swipeRules_ for as long as
  // the controller lives.
  pan_->setDelegate(swipeRules_);
}

UIPageViewController::~UIPageViewController() = default;

void UIPageViewController::loadView() {
  auto view = std::make_shared<UIView>(UIScreen::main().bounds());
  view->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                            UIView::AutoresizingMask::flexibleHeight());
  view->setClipsToBounds(true);
  view->addGestureRecognizer(pan_);
  // Registered here rather than in the constructor because shared_from_this needs a shared_ptr
  // that already owns the controller. The two casts step down from the NSObject base through
  // UIResponder.
  pan_->addTarget(std::static_pointer_cast<UIPageViewController>(
                      std::static_pointer_cast<UIResponder>(shared_from_this())),
                  &UIPageViewController::handlePan);
  setView(std::move(view));
  // Pages set before the view existed were only recorded, so the first one gets its place now.
  if (!shown_.empty()) {
    viewIfLoaded()->addSubview(shown_.front()->view());
    placeViews(0);
  }
}

bool UIPageViewController::onScreen() const {
  return isViewLoaded() && viewIfLoaded()->window() != nullptr;
}

// Puts the shown page `offset` points along the pages (and the incoming one
// beside it).
void UIPageViewController::placeViews(CGFloat offset) {
  // Lets callers place pages without forcing the view to load.
  if (!isViewLoaded()) return;
  const CGRect bounds = viewIfLoaded()->bounds();
  const bool horizontal = orientation_ == NavigationOrientation::horizontal;
  const CGFloat length = horizontal ? bounds.width() : bounds.height();
  auto place = [&](UIViewController& page, CGFloat along) {
    const auto& v = page.view();
    v->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                           UIView::AutoresizingMask::flexibleHeight());
    v->setFrame(horizontal ? bounds.offsetBy(along, 0) : bounds.offsetBy(0, along));
  };
  if (!shown_.empty()) place(*shown_.front(), offset);
  // The incoming page sits one full length away from the shown one. With a width of 400 and an
  // offset of -100, a following page lies at 300; with an offset of 100, a preceding page lies at
  // -300.
  if (incoming_) place(*incoming_, offset + (incomingIsAfter_ ? length : -length));
}

void UIPageViewController::whenIdle(std::function<void()> request) {
  waiting_.push_back(std::move(request));
}

void UIPageViewController::runWaiting() {
  if (waiting_.empty()) return;
  // The request leaves the queue before it runs, since it may itself add to waiting_. Later
  // requests follow when the move it starts has finished.
  const auto next = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  next();
}

void UIPageViewController::setViewControllers(
    std::vector<std::shared_ptr<UIViewController>> controllers, NavigationDirection direction,
    bool animated, std::function<void(bool)> completion) {
  // The arguments are copied into the request, which calls this method again once the current move
  // is over.
  if (moving_) {
    whenIdle([this, controllers, direction, animated, completion] {
      setViewControllers(controllers, direction, animated, completion);
    });
    return;
  }
  const std::shared_ptr<UIViewController> old = shown_.empty() ? nullptr : shown_.front();
  const std::shared_ptr<UIViewController> next =
      controllers.empty() ? nullptr : controllers.front();
  const bool visible = onScreen();
  auto finished = [this, completion](bool done) {
    // Cleared before the completion runs, so a completion that sets pages starts its move at once
    // instead of being queued. If it does, the next waiting request finds moving_ set and queues
    // itself again.
    moving_ = false;
    if (completion) completion(done);
    runWaiting();
  };
  // Set before any child callback, so a callback that sets pages is queued rather than nested in
  // this move.
  moving_ = true;
  // Off screen there is nothing to slide: the pages are set at once, and a
  // swipe right after the screen shows is not taken for one mid-slide.
  const bool slides = animated && visible;
  // Also taken when both are null. No parent or appearance callbacks are sent, as the page neither
  // leaves nor arrives.
  if (next == old) {
    // The same page again: it slides in place and reports when done.
    UIView::animate(slides ? slideDuration : 0, nullptr, finished);
    return;
  }
  if (next) addChild(next);
  if (old) old->willMove(nullptr);
  shown_ = controllers;
  // With no view there is nothing to animate: the parent change is finished here and the
  // completion runs before this call returns. loadView adds the page's view later.
  if (!isViewLoaded()) {
    if (old) old->removeFromParent();
    if (next) next->didMove(this);
    finished(true);
    return;
  }
  // Appearance callbacks are sent just for a controller in a window. The same captured flag
  // decides whether they are ended, so begin and end stay paired even if the view leaves the
  // window meanwhile.
  if (visible && old) old->beginAppearanceTransition(false, animated);
  if (visible && next) next->beginAppearanceTransition(true, animated);
  const CGFloat length = orientation_ == NavigationOrientation::horizontal
                             ? viewIfLoaded()->bounds().width()
                             : viewIfLoaded()->bounds().height();
  const CGFloat sign = direction == NavigationDirection::forward ? 1 : -1;
  if (next) {
    viewIfLoaded()->addSubview(next->view());
    placeViews(0);
  }
  UIView::animate(
      slides ? slideDuration : 0,
      [&] {
        if (old && old->isViewLoaded()) {
          const CGRect bounds = viewIfLoaded()->bounds();
          // Forward moves the old page towards negative coordinates: at a width of 400 it ends at
          // x = -400, and in reverse at x = 400.
          old->viewIfLoaded()->setFrame(orientation_ == NavigationOrientation::horizontal
                                            ? bounds.offsetBy(-sign * length, 0)
                                            : bounds.offsetBy(0, -sign * length));
        }
      },
      [this, old, next, visible, finished](bool) {
        if (old) {
          if (old->isViewLoaded()) old->viewIfLoaded()->removeFromSuperview();
          if (visible) old->endAppearanceTransition();
          old->removeFromParent();
        }
        if (next) {
          if (visible) next->endAppearanceTransition();
          next->didMove(this);
        }
        finished(true);
      });
}

void UIPageViewController::handlePan(UIGestureRecognizer*) {
  const bool horizontal = orientation_ == NavigationOrientation::horizontal;
  const CGPoint t = pan_->translation(viewIfLoaded().get());
  const CGFloat along = horizontal ? t.x : t.y;
  const CGRect bounds = viewIfLoaded()->bounds();
  const CGFloat length = horizontal ? bounds.width() : bounds.height();
  switch (pan_->state()) {
    case UIGestureRecognizer::State::began: {
      // Returning here leaves a running move, or an empty controller, untouched.
      if (moving_ || shown_.empty()) return;
      const auto source = dataSource_.lock();
      // Dragging left or up uncovers the following page, dragging right or down the preceding one.
      // The side is fixed for the rest of the swipe.
      incomingIsAfter_ = along < 0;
      incoming_ = !source            ? nullptr
                  : incomingIsAfter_ ? source->viewControllerAfter(*this, *shown_.front())
                                     : source->viewControllerBefore(*this, *shown_.front());
      // Without a neighbour incoming_ stays null, which makes the later changed and ended events
      // of this pan do nothing.
      if (!incoming_) return;
      moving_ = true;
      if (const auto d = delegate_.lock()) d->willTransitionTo(*this, {incoming_});
      addChild(incoming_);
      shown_.front()->beginAppearanceTransition(false, true);
      incoming_->beginAppearanceTransition(true, true);
      viewIfLoaded()->addSubview(incoming_->view());
      placeViews(along);
      return;
    }
    case UIGestureRecognizer::State::changed:
      if (!incoming_) return;
      // The page follows the finger, but not past the incoming page.
      placeViews(incomingIsAfter_ ? std::clamp(along, -length, 0.0)
                                  : std::clamp(along, 0.0, length));
      return;
    case UIGestureRecognizer::State::ended: {
      if (!incoming_) return;
      const CGPoint v = pan_->velocity(viewIfLoaded().get());
      // The sign is turned so that a positive speed heads towards completion, whichever side the
      // page comes from.
      const CGFloat speed = (horizontal ? v.x : v.y) * (incomingIsAfter_ ? -1 : 1);
      const CGFloat distance = std::abs(along);
      const bool pastHalf = distance > length / 2;
      // At a width of 400, a drag of 250 released at speed -100 completes, but at -600 it falls
      // back. A drag of 50 completes at 600 and falls back at 100.
      finishSwipe(speed > flickVelocity || (pastHalf && speed > -flickVelocity));
      return;
    }
    case UIGestureRecognizer::State::cancelled:
    case UIGestureRecognizer::State::failed:
      if (incoming_) finishSwipe(false);
      return;
    case UIGestureRecognizer::State::possible:
      return;
  }
}

void UIPageViewController::finishSwipe(bool completed) {
  const auto incoming = incoming_;
  const auto previous = shown_;
  const CGFloat length = orientation_ == NavigationOrientation::horizontal
                             ? viewIfLoaded()->bounds().width()
                             : viewIfLoaded()->bounds().height();
  // The final offset for the shown page; at -length a following page lands exactly on 0, and at 0
  // the shown page returns to rest.
  const CGFloat end = completed ? (incomingIsAfter_ ? -length : length) : 0;
  // The completion holds the controller weakly, so a pending animation does not keep it alive; if
  // it is gone, nothing is left to update.
  std::weak_ptr<NSObject> weak = weak_from_this();
  UIView::animate(
      slideDuration, [&] { placeViews(end); },
      [weak, incoming, previous, completed](bool) {
        const auto object = weak.lock();
        auto* self = static_cast<UIPageViewController*>(static_cast<UIResponder*>(object.get()));
        if (!self) return;
        // A swipe cannot begin with shown_ empty, so there is a front page here.
        const auto& current = previous.front();
        if (completed) {
          current->viewIfLoaded()->removeFromSuperview();
          current->endAppearanceTransition();
          incoming->endAppearanceTransition();
          current->willMove(nullptr);
          current->removeFromParent();
          incoming->didMove(self);
          self->shown_ = {incoming};
        } else {
          // Both pages were told at the start that they were changing places. The transitions are
          // reversed before being ended, so the page that fell back ends as disappearing and the
          // original as appearing.
          incoming->beginAppearanceTransition(false, false);
          current->beginAppearanceTransition(true, false);
          incoming->viewIfLoaded()->removeFromSuperview();
          incoming->endAppearanceTransition();
          current->endAppearanceTransition();
          incoming->willMove(nullptr);
          incoming->removeFromParent();
        }
        self->incoming_ = nullptr;
        self->placeViews(0);
        // Cleared before the delegate is told, so pages it sets from there start moving at once.
        self->moving_ = false;
        if (const auto d = self->delegate_.lock()) {
          d->didFinishAnimating(*self, true, previous, completed);
        }
        self->runWaiting();
      });
}
