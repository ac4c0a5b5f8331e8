#include "Platform/UI/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Layout/LayoutEngine.h"
#include "Platform/UI/UIRefreshControl.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIWindow.h"

namespace {

// How far content follows a finger pulling it past its end: less and less,
// never more than the view's length.
CGFloat rubberBand(CGFloat overshoot, CGFloat length) {
  if (length <= 0) return 0;
  const CGFloat sign = overshoot < 0 ? -1 : 1;
  const CGFloat x = std::abs(overshoot);
  return sign * (1 - 1 / (x * 0.55 / length + 1)) * length;
}

// The offset on one axis for a drag: inside the limits as asked, past them
// rubber-banded when bouncing, else held at the limit.
CGFloat dragOffset(CGFloat wanted, CGFloat minimum, CGFloat maximum, bool bounces, CGFloat length) {
  if (wanted < minimum) return bounces ? minimum + rubberBand(wanted - minimum, length) : minimum;
  if (wanted > maximum) return bounces ? maximum + rubberBand(wanted - maximum, length) : maximum;
  return wanted;
}

// How long an animated scroll takes.
constexpr TimeInterval kScrollAnimationDuration = 0.3;

// The finger's velocity at release comes from its moves over this long
// before it; a finger that rested longer than this before lifting has none.
constexpr double kVelocityWindow = 0.1;
// No flick is faster than this (points per second), as no hand is: moves
// that reach the app all at once, after a long turn of its main loop, carry
// almost the same time and would otherwise make a flick that runs on for
// thousands of rows.
constexpr CGFloat kMaximumVelocity = 8000;

// How fast a page or an end pulls the content back (per second): a critically
// damped spring, settling in about half a second.
constexpr CGFloat kSpringStiffness = 12;
// Paging closes in on its page at the fast deceleration rate.
constexpr CGFloat kPagingRate = 10;
// Closer than this (points) and slower than kRestVelocity (points per
// second), the content is at rest.
constexpr CGFloat kRestDistance = 0.5;
constexpr CGFloat kRestVelocity = 5;

// Per second, how fast a motion at `rate` (kept per millisecond) closes in.
CGFloat closingRate(CGFloat decelerationRate) {
  const CGFloat kept = std::clamp(decelerationRate, 0.5, 0.9999);
  return -std::log(kept) * 1000;
}

// The content along one axis `dt` seconds on: closing in on its target (and,
// when bouncing, springing back from an end it ran past) or held at the end.
// Answers whether it still moves.
bool stepAxis(ScrollMomentumAxis& axis, CGFloat& offset, CGFloat minimum, CGFloat maximum,
              bool bounces, double dt) {
  using Phase = ScrollMomentumAxis::Phase;
  if (axis.phase == Phase::approach) {
    const CGFloat kept = std::exp(-axis.rate * dt);
    const CGFloat next = axis.target + (offset - axis.target) * kept;
    axis.velocity = axis.rate * (axis.target - next);
    const bool past =
        (next < minimum && axis.velocity < 0) || (next > maximum && axis.velocity > 0);
    offset = next;
    if (past) {
      const CGFloat end = next < minimum ? minimum : maximum;
      if (!bounces) {
        offset = end;
        axis.phase = Phase::rest;
        return false;
      }
      axis.phase = Phase::spring;
      axis.target = end;
      axis.farEnd = next > maximum;
    } else if (std::abs(axis.target - offset) < kRestDistance) {
      offset = axis.target;
      axis.phase = Phase::rest;
      return false;
    }
    return true;
  }
  if (axis.phase == Phase::spring) {
    axis.target = axis.farEnd ? maximum : minimum;
    const CGFloat w = kSpringStiffness;
    const CGFloat c1 = offset - axis.target;
    const CGFloat c2 = axis.velocity + w * c1;
    const CGFloat decay = std::exp(-w * dt);
    offset = axis.target + (c1 + c2 * dt) * decay;
    axis.velocity = (c2 - w * (c1 + c2 * dt)) * decay;
    if (std::abs(offset - axis.target) < kRestDistance && std::abs(axis.velocity) < kRestVelocity) {
      offset = axis.target;
      axis.phase = Phase::rest;
      return false;
    }
    return true;
  }
  return false;
}

// Where an axis's motion ends: its target, held within the content.
CGFloat restingOffset(const ScrollMomentumAxis& axis, CGFloat offset, CGFloat minimum,
                      CGFloat maximum) {
  if (axis.phase == ScrollMomentumAxis::Phase::rest) return offset;
  return std::clamp(axis.target, minimum, std::max(minimum, maximum));
}

// The page to rest on: the nearest one, or the next one in the direction of
// a flick, never more than one page from where the drag began.
CGFloat pagedOffset(CGFloat offset, CGFloat start, CGFloat velocity, CGFloat page) {
  if (page <= 0) return offset;
  const CGFloat startPage = std::round(start / page);
  CGFloat target = std::round(offset / page);
  if (velocity > 0) target = std::floor(offset / page) + 1;
  if (velocity < 0) target = std::ceil(offset / page) - 1;
  return std::clamp(target, startPage - 1, startPage + 1) * page;
}

}  // namespace

UIScrollView::UIScrollView() : UIScrollView(CGRect{}) {}

UIScrollView::UIScrollView(const CGRect& frame)
    : UIView(frame),
      contentGuide_(std::make_shared<UILayoutGuide>(UILayoutGuide::Role::scrollContent)),
      frameGuide_(std::make_shared<UILayoutGuide>(UILayoutGuide::Role::scrollFrame)) {
  setClipsToBounds(true);
  addLayoutGuide(contentGuide_);
  addLayoutGuide(frameGuide_);
}

UIScrollView::~UIScrollView() = default;

void UIScrollView::setContentSize(CGSize size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  setNeedsLayout();
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
  // Put somewhere by the code, the content stops moving on its own.
  stopMomentum();
  if (!animated) {
    setBounds({offset, bounds().size});
    return;
  }
  UIView::animate(
      kScrollAnimationDuration,
      [&] {
        setBounds({offset, bounds().size});
      },
      [this, alive = lifetime()](bool) {
        if (!alive()) return;
        if (const auto d = delegate_.lock()) d->scrollViewDidEndScrollingAnimation(*this);
      });
}

std::function<bool()> UIScrollView::lifetime() const {
  // A view held by a shared pointer may be gone when a later animation ends;
  // one that is not (a local in a test) only sees animations that end at once.
  const std::weak_ptr<const NSObject> weak = weak_from_this();
  if (weak.expired()) return [] { return true; };
  return [weak] { return !weak.expired(); };
}

void UIScrollView::shiftContentOffset(CGVector by) {
  if (by.dx == 0 && by.dy == 0) return;
  dragStartOffset_ = {dragStartOffset_.x + by.dx, dragStartOffset_.y + by.dy};
  // A motion on its way to a resting place comes to rest as far on; one
  // springing back to an end keeps to it.
  if (momentumX_.phase == ScrollMomentumAxis::Phase::approach) momentumX_.target += by.dx;
  if (momentumY_.phase == ScrollMomentumAxis::Phase::approach) momentumY_.target += by.dy;
  const CGPoint offset = contentOffset();
  setBounds({{offset.x + by.dx, offset.y + by.dy}, bounds().size});
}

void UIScrollView::setRefreshControl(std::shared_ptr<UIRefreshControl> control) {
  if (refreshControl_) refreshControl_->removeFromSuperview();
  refreshControl_ = std::move(control);
  if (refreshControl_) insertSubview(refreshControl_, 0);
  setNeedsLayout();
}

void UIScrollView::setBounds(const CGRect& newBounds) {
  const CGPoint oldOffset = bounds().origin;
  UIView::setBounds(newBounds);
  if (newBounds.origin != oldOffset) {
    if (const auto d = delegate_.lock()) d->scrollViewDidScroll(*this);
  }
}

bool UIScrollView::keepOffsetWithinResizedContent() {
  const CGSize size = bounds().size;
  if (size == keptSize_ && contentSize_ == keptContentSize_) return false;
  keptSize_ = size;
  keptContentSize_ = contentSize_;
  if (dragging_ || decelerating_) return false;
  const CGPoint offset = contentOffset();
  const CGPoint minimum = minimumContentOffset(), maximum = maximumContentOffset();
  const CGPoint within{std::clamp(offset.x, minimum.x, std::max(minimum.x, maximum.x)),
                       std::clamp(offset.y, minimum.y, std::max(minimum.y, maximum.y))};
  if (within == offset) return false;
  setContentOffset(within);
  return true;
}

void UIScrollView::setContentInset(const UIEdgeInsets& inset) {
  contentInset_ = inset;
  setNeedsLayout();
}

void UIScrollView::setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior) {
  adjustment_ = behavior;
  setNeedsLayout();
}

bool UIScrollView::scrollsHorizontally() const {
  return alwaysBounceHorizontal_ || contentSize_.width > bounds().size.width;
}

bool UIScrollView::scrollsVertically() const {
  return alwaysBounceVertical_ || contentSize_.height > bounds().size.height;
}

UIEdgeInsets UIScrollView::adjustedContentInset() const {
  // Content that cannot scroll cannot be moved out from under a bar either:
  // insetting it would only push it down inside its own bounds (a text view
  // sized to its text would lose its last line while an outer scroll view
  // carries it under the status bar).
  if (!scrollEnabled_) return contentInset_;
  const UIEdgeInsets safe = safeAreaInsets();
  UIEdgeInsets added;
  switch (adjustment_) {
    case ContentInsetAdjustmentBehavior::never:
      break;
    case ContentInsetAdjustmentBehavior::always:
      added = safe;
      break;
    case ContentInsetAdjustmentBehavior::automatic:
    case ContentInsetAdjustmentBehavior::scrollableAxes:
      if (adjustment_ == ContentInsetAdjustmentBehavior::automatic || scrollsVertically()) {
        added.top = safe.top;
        added.bottom = safe.bottom;
      }
      if (scrollsHorizontally()) {
        added.left = safe.left;
        added.right = safe.right;
      }
      break;
  }
  return contentInset_ + added;
}

void UIScrollView::adjustedContentInsetDidChange() {}

CGPoint UIScrollView::minimumContentOffset() const {
  const UIEdgeInsets inset = adjustedContentInset();
  return {-inset.left, -inset.top};
}

CGPoint UIScrollView::maximumContentOffset() const {
  const UIEdgeInsets inset = adjustedContentInset();
  const CGPoint minimum = minimumContentOffset();
  return {std::max(minimum.x, contentSize_.width + inset.right - bounds().size.width),
          std::max(minimum.y, contentSize_.height + inset.bottom - bounds().size.height)};
}

CGPoint UIScrollView::clampedOffset(CGPoint offset) const {
  const CGPoint minimum = minimumContentOffset(), maximum = maximumContentOffset();
  return {std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)};
}

void UIScrollView::setMinimumZoomScale(CGFloat scale) {
  minimumZoomScale_ = scale;
}

void UIScrollView::setMaximumZoomScale(CGFloat scale) {
  maximumZoomScale_ = scale;
}

void UIScrollView::setZoomScale(CGFloat scale, bool) {
  zoomScale_ = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
  const auto d = delegate_.lock();
  UIView* zoomed = d ? d->viewForZooming(*this) : nullptr;
  if (!zoomed) return;
  zoomed->setTransform(CGAffineTransform::makeScale(zoomScale_, zoomScale_));
  const CGSize size = zoomed->bounds().size;
  setContentSize({size.width * zoomScale_, size.height * zoomScale_});
  zoomed->setCenter({contentSize_.width / 2, contentSize_.height / 2});
  d->scrollViewDidZoom(*this);
}

void UIScrollView::beginDragging() {
  if (dragging_) return;
  dragging_ = true;
  if (keyboardDismissMode_ != KeyboardDismissMode::none) {
    if (UIWindow* w = window()) w->endEditing(true);
  }
  dragStartOffset_ = contentOffset();
  dragLockedHorizontal_.reset();
  if (const auto d = delegate_.lock()) d->scrollViewWillBeginDragging(*this);
}

void UIScrollView::dragBy(CGVector translation) {
  if (!dragging_ || !scrollEnabled_) return;
  const CGPoint minimum = minimumContentOffset(), maximum = maximumContentOffset();
  CGPoint offset = contentOffset();
  bool horizontal = scrollsHorizontally(), vertical = scrollsVertically();
  if (directionalLockEnabled_ && horizontal && vertical) {
    if (!dragLockedHorizontal_ && (translation.dx != 0 || translation.dy != 0)) {
      dragLockedHorizontal_ = std::abs(translation.dx) >= std::abs(translation.dy);
    }
    if (dragLockedHorizontal_) {
      horizontal = *dragLockedHorizontal_;
      vertical = !*dragLockedHorizontal_;
    }
  }
  if (horizontal) {
    offset.x = dragOffset(dragStartOffset_.x - translation.dx, minimum.x, maximum.x, bounces_,
                          bounds().size.width);
  }
  if (vertical) {
    offset.y = dragOffset(dragStartOffset_.y - translation.dy, minimum.y, maximum.y, bounces_,
                          bounds().size.height);
  }
  setContentOffset(offset);
  if (refreshControl_) refreshControl_->pulled(minimumContentOffset().y - offset.y);
}

void UIScrollView::endDragging(CGPoint velocity) {
  if (!dragging_) return;
  dragging_ = false;
  bool horizontal = scrollsHorizontally(), vertical = scrollsVertically();
  if (dragLockedHorizontal_ && horizontal && vertical) {
    horizontal = *dragLockedHorizontal_;
    vertical = !*dragLockedHorizontal_;
  }
  if (!horizontal) velocity.x = 0;
  if (!vertical) velocity.y = 0;
  const CGPoint offset = contentOffset();
  CGPoint target = offset;
  if (pagingEnabled_) {
    target.x = pagedOffset(target.x, dragStartOffset_.x, velocity.x, bounds().size.width);
    target.y = pagedOffset(target.y, dragStartOffset_.y, velocity.y, bounds().size.height);
  } else {
    // Where the flick would carry the content with nothing in its way.
    const CGFloat rate = closingRate(decelerationRate_);
    target = {offset.x + velocity.x / rate, offset.y + velocity.y / rate};
  }
  const CGPoint projected = target;
  target = clampedOffset(target);
  const CGPoint proposed = target;
  const auto d = delegate_.lock();
  if (d) d->scrollViewWillEndDragging(*this, velocity, target);
  const bool decelerates = target != offset || clampedOffset(offset) != offset;
  if (d) d->scrollViewDidEndDragging(*this, decelerates);
  if (!decelerates) return;
  decelerating_ = true;
  if (d) d->scrollViewWillBeginDecelerating(*this);
  // A target the delegate left as it was lets the flick run on past an end
  // and bounce there; one it moved is where the content stops.
  startMomentum(velocity, target == proposed && !pagingEnabled_ ? projected : target,
                pagingEnabled_);
}

void UIScrollView::startMomentum(CGPoint velocity, CGPoint target, bool paged) {
  ++momentumGeneration_;
  const CGPoint offset = contentOffset();
  const CGPoint minimum = minimumContentOffset(), maximum = maximumContentOffset();
  const CGFloat rate = paged ? kPagingRate : closingRate(decelerationRate_);
  auto start = [&](ScrollMomentumAxis& axis, CGFloat at, CGFloat v, CGFloat to, CGFloat low,
                   CGFloat high) {
    axis = {};
    if (at < low || at > high) {
      // Released past an end: back to it, as a spring.
      axis = {.phase = ScrollMomentumAxis::Phase::spring,
              .target = at < low ? low : high,
              .farEnd = at > high,
              .velocity = v,
              .rate = rate};
    } else if (to != at) {
      axis = {
          .phase = ScrollMomentumAxis::Phase::approach, .target = to, .velocity = v, .rate = rate};
    }
  };
  start(momentumX_, offset.x, velocity.x, target.x, minimum.x, std::max(minimum.x, maximum.x));
  start(momentumY_, offset.y, velocity.y, target.y, minimum.y, std::max(minimum.y, maximum.y));
  const auto& clock = UIView::animationScheduler();
  if (!clock || weak_from_this().expired()) return finishMomentum();
  lastMomentumStep_ = clock->now();
  scheduleMomentumStep();
}

void UIScrollView::scheduleMomentumStep() {
  const auto& clock = UIView::animationScheduler();
  if (!clock) return finishMomentum();
  const std::weak_ptr<NSObject> weak = weak_from_this();
  const std::uint64_t generation = momentumGeneration_;
  clock->schedule(clock->now() + SchedulerStride(1.0 / UIScreen::main().maximumFramesPerSecond()),
                  [weak, generation] {
                    const auto alive = weak.lock();
                    if (!alive) return;
                    auto* self = static_cast<UIScrollView*>(static_cast<UIResponder*>(alive.get()));
                    if (self->momentumGeneration_ == generation && self->decelerating_) {
                      self->stepMomentum();
                    }
                  });
}

void UIScrollView::stepMomentum() {
  const auto& clock = UIView::animationScheduler();
  if (!clock) return finishMomentum();
  const DispatchTime now = clock->now();
  const double dt = double(now.uptimeNanoseconds - lastMomentumStep_.uptimeNanoseconds) / 1e9;
  lastMomentumStep_ = now;
  const CGPoint minimum = minimumContentOffset(), maximum = maximumContentOffset();
  CGPoint offset = contentOffset();
  const bool movesX =
      stepAxis(momentumX_, offset.x, minimum.x, std::max(minimum.x, maximum.x), bounces_, dt);
  const bool movesY =
      stepAxis(momentumY_, offset.y, minimum.y, std::max(minimum.y, maximum.y), bounces_, dt);
  const std::uint64_t generation = momentumGeneration_;
  setBounds({offset, bounds().size});
  // The delegate told of the scroll may have stopped or restarted the motion.
  if (generation != momentumGeneration_ || !decelerating_) return;
  if (movesX || movesY) return scheduleMomentumStep();
  finishMomentum();
}

void UIScrollView::finishMomentum() {
  const CGPoint minimum = minimumContentOffset(), maximum = maximumContentOffset();
  const CGPoint offset = contentOffset();
  const CGPoint rest{restingOffset(momentumX_, offset.x, minimum.x, maximum.x),
                     restingOffset(momentumY_, offset.y, minimum.y, maximum.y)};
  momentumX_ = momentumY_ = {};
  ++momentumGeneration_;
  setBounds({rest, bounds().size});
  decelerating_ = false;
  if (refreshControl_) refreshControl_->pulled(minimumContentOffset().y - contentOffset().y);
  if (const auto d = delegate_.lock()) d->scrollViewDidEndDecelerating(*this);
}

void UIScrollView::stopMomentum() {
  if (!decelerating_) return;
  ++momentumGeneration_;
  momentumX_ = momentumY_ = {};
  decelerating_ = false;
}

void UIScrollView::scrollRectToVisible(const CGRect& rect, bool animated) {
  CGPoint offset = contentOffset();
  const CGSize size = bounds().size;
  if (rect.maxX() > offset.x + size.width) offset.x = rect.maxX() - size.width;
  if (rect.minX() < offset.x) offset.x = rect.minX();
  if (rect.maxY() > offset.y + size.height) offset.y = rect.maxY() - size.height;
  if (rect.minY() < offset.y) offset.y = rect.minY();
  setContentOffset(clampedOffset(offset), animated);
}

void UIScrollView::layoutSubviews() {
  UIView::layoutSubviews();
  if (refreshControl_) {
    refreshControl_->setFrame({0, minimumContentOffset().y - UIRefreshControl::height,
                               bounds().width(), UIRefreshControl::height});
  }
  if (LayoutEngine* engine = subtreeLayoutEngine()) {
    if (const auto content = engine->rect(*contentGuide_)) setContentSize(content->size);
  }
  const UIEdgeInsets adjusted = adjustedContentInset();
  if (adjusted != lastAdjustedInset_) {
    // Content resting at its top stays there: under bars that came or went.
    const CGPoint oldRest{-lastAdjustedInset_.left, -lastAdjustedInset_.top};
    lastAdjustedInset_ = adjusted;
    if (contentOffset() == oldRest && !dragging_) setContentOffset(minimumContentOffset());
    adjustedContentInsetDidChange();
  }
}

LayoutItem* UIScrollView::edgeItemSeenFrom(const UIView& descendant) {
  if (&descendant != this && descendant.isDescendant(*this)) return contentGuide_.get();
  return this;
}

bool UIScrollView::touchesShouldCancel(UIView&) {
  return true;
}

UIScrollView* UIScrollView::scrollViewTakingOver(const std::shared_ptr<UITouch>& touch) {
  if (touch->scrollDecided_ || touch->cancelledInView_) return nullptr;
  UIView* view = touch->view();
  if (!view) return nullptr;
  const bool began = touch->phase == UITouch::Phase::began;
  const bool moved =
      touch->phase == UITouch::Phase::moved || touch->phase == UITouch::Phase::stationary;
  if (!began && !moved) {
    touch->scrollDecided_ = true;
    return nullptr;
  }
  const CGPoint t = touch->location_ - touch->beganLocation_;
  if (moved && std::hypot(t.x, t.y) <= touchSlop) return nullptr;
  for (UIView* v = view; v; v = v->superview()) {
    auto* scrollView = dynamic_cast<UIScrollView*>(v);
    if (!scrollView || !scrollView->scrollEnabled_ || scrollView->isHidden()) continue;
    if (began) {
      // Content still moving stops under the finger, which now holds it.
      if (!scrollView->decelerating_) continue;
    } else {
      const bool horizontal = std::abs(t.x) > std::abs(t.y);
      if (!(horizontal ? scrollView->scrollsHorizontally() : scrollView->scrollsVertically())) {
        continue;
      }
    }
    if (v != view &&
        !(scrollView->canCancelContentTouches_ && scrollView->touchesShouldCancel(*view))) {
      break;
    }
    touch->scrollDecided_ = true;
    scrollView->takeOver(touch);
    return scrollView;
  }
  if (moved) touch->scrollDecided_ = true;
  return nullptr;
}

void UIScrollView::takeOver(const std::shared_ptr<UITouch>& touch) {
  const auto keepAlive = weak_from_this().lock();
  UIView* from = touch->view();
  if (from && from != this && touch->phase != UITouch::Phase::began) {
    const auto keepFrom = from->weak_from_this().lock();
    from->touchesCancelled({touch}, UIEvent({touch}, touch->timestamp));
  }
  touch->setView(this);
  trackedTouch_ = touch;
  touchSamples_.clear();
  dragAnchor_ = touch->beganLocation_;
  if (touch->phase == UITouch::Phase::began) {
    stopMomentum();
    sampleTouch(*touch);
    beginDragging();
  }
}

void UIScrollView::sampleTouch(const UITouch& touch) {
  touchSamples_.emplace_back(touch.timestamp, touch.location(nullptr));
  const double since = touch.timestamp - kVelocityWindow;
  // Keep one sample older than the window, to measure the window from.
  while (touchSamples_.size() > 2 && touchSamples_[1].first < since) {
    touchSamples_.erase(touchSamples_.begin());
  }
}

CGVector UIScrollView::releaseVelocity(double releaseTime) const {
  if (touchSamples_.size() < 2) return {};
  const auto& [lastTime, last] = touchSamples_.back();
  if (releaseTime - lastTime > kVelocityWindow) return {};  // it rested before lifting
  const auto& [firstTime, first] = touchSamples_.front();
  const double dt = lastTime - firstTime;
  if (dt <= 0) return {};
  const CGVector velocity{(last.x - first.x) / dt, (last.y - first.y) / dt};
  const CGFloat speed = std::hypot(velocity.dx, velocity.dy);
  if (speed <= kMaximumVelocity) return velocity;
  return {velocity.dx * kMaximumVelocity / speed, velocity.dy * kMaximumVelocity / speed};
}

void UIScrollView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  if (!scrollEnabled_) UIView::touchesBegan(touches, event);
}

void UIScrollView::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  if (!scrollEnabled_ || touches.empty()) return UIView::touchesMoved(touches, event);
  // A touch from the content that is no drag (yet) moves nothing.
  if (touches.front() != trackedTouch_.lock()) return;
  const UITouch& touch = *touches.front();
  sampleTouch(touch);
  if (!dragging_) beginDragging();
  const CGPoint now = touch.location(nullptr);
  const CGPoint anchor = dragAnchor_.value_or(now);
  dragBy({now.x - anchor.x, now.y - anchor.y});
}

void UIScrollView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  if (touches.empty() || touches.front() != trackedTouch_.lock()) {
    return UIView::touchesEnded(touches, event);
  }
  const UITouch& touch = *touches.front();
  const CGVector finger = releaseVelocity(touch.timestamp);
  trackedTouch_.reset();
  dragAnchor_.reset();
  // The content moves against the finger.
  endDragging({-finger.dx, -finger.dy});
}

void UIScrollView::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
  if (touches.empty() || touches.front() != trackedTouch_.lock()) {
    return UIView::touchesCancelled(touches, event);
  }
  trackedTouch_.reset();
  dragAnchor_.reset();
  endDragging({0, 0});
}

std::string UIScrollView::debugDescription() const {
  return UIView::debugDescription() + " offset=" + contentOffset().description() +
         " content=" + contentSize_.description();
}
