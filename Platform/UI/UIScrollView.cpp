#include "Platform/UI/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Layout/LayoutEngine.h"
#include "Platform/UI/UIRefreshControl.h"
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

// How long a drag's momentum and an animated scroll take.
constexpr TimeInterval kDecelerationDuration = 0.4;
constexpr TimeInterval kScrollAnimationDuration = 0.3;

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
  CGPoint target = contentOffset();
  if (pagingEnabled_) {
    target.x = pagedOffset(target.x, dragStartOffset_.x, velocity.x, bounds().size.width);
    target.y = pagedOffset(target.y, dragStartOffset_.y, velocity.y, bounds().size.height);
  }
  target = clampedOffset(target);
  const auto d = delegate_.lock();
  if (d) d->scrollViewWillEndDragging(*this, velocity, target);
  const bool decelerates = target != contentOffset();
  if (d) d->scrollViewDidEndDragging(*this, decelerates);
  if (!decelerates) return;
  decelerating_ = true;
  if (d) d->scrollViewWillBeginDecelerating(*this);
  UIView::animate(
      kDecelerationDuration, [&] { setContentOffset(target); },
      [this, alive = lifetime()](bool) {
        if (!alive()) return;
        decelerating_ = false;
        if (refreshControl_) refreshControl_->pulled(minimumContentOffset().y - contentOffset().y);
        if (const auto later = delegate_.lock()) later->scrollViewDidEndDecelerating(*this);
      });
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

void UIScrollView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  if (!scrollEnabled_) UIView::touchesBegan(touches, event);
}

void UIScrollView::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  if (!scrollEnabled_ || touches.empty()) return UIView::touchesMoved(touches, event);
  const UITouch& touch = *touches.front();
  if (!dragging_) beginDragging();
  // The first location of the drag, from the touch's window position history.
  const CGPoint now = touch.location(nullptr);
  const CGPoint before = touch.previousLocation(nullptr);
  dragAnchor_ = dragAnchor_.value_or(before);
  dragBy({now.x - dragAnchor_->x, now.y - dragAnchor_->y});
}

void UIScrollView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  if (!dragging_) return UIView::touchesEnded(touches, event);
  dragAnchor_.reset();
  endDragging({0, 0});
}

void UIScrollView::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
  if (!dragging_) return UIView::touchesCancelled(touches, event);
  dragAnchor_.reset();
  endDragging({0, 0});
}

std::string UIScrollView::debugDescription() const {
  return UIView::debugDescription() + " offset=" + contentOffset().description() +
         " content=" + contentSize_.description();
}
