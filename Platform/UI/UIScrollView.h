#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/UIView.h"

class UIRefreshControl;
class UIScrollView;

// One axis of the motion after a drag.
struct ScrollMomentumAxis {
  enum class Phase { rest, approach, spring };
  Phase phase = Phase::rest;
  // Where it comes to rest (approach) or the end it springs back to.
  CGFloat target = 0;
  // Whether that end is the far one (a spring): the spring follows its end
  // when the content or its insets change on the way, as rows measured
  // while the content bounces past its end make it longer.
  bool farEnd = false;
  // Points per second along the offset.
  CGFloat velocity = 0;
  // How fast the approach closes in, per second.
  CGFloat rate = 0;
};

// What a scroll view tells about scrolling and zooming. Every member has an
// empty default; the scroll view holds its delegate weakly.
class UIScrollViewDelegate {
 public:
  virtual ~UIScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(UIScrollView&) {}
  virtual void scrollViewWillBeginDragging(UIScrollView&) {}
  // `targetContentOffset` is where the scroll will come to rest; the
  // delegate may change it.
  virtual void scrollViewWillEndDragging(UIScrollView&, CGPoint /*velocity*/,
                                         CGPoint& /*targetContentOffset*/) {}
  virtual void scrollViewDidEndDragging(UIScrollView&, bool /*willDecelerate*/) {}
  virtual void scrollViewWillBeginDecelerating(UIScrollView&) {}
  virtual void scrollViewDidEndDecelerating(UIScrollView&) {}
  virtual void scrollViewDidEndScrollingAnimation(UIScrollView&) {}
  virtual UIView* viewForZooming(UIScrollView&) { return nullptr; }
  virtual void scrollViewDidZoom(UIScrollView&) {}
};

// A view whose bounds origin (the content offset) moves over content larger
// than itself. Constraints between the scroll view's edges and views inside
// it tie those views to the content (the content layout guide), which then
// sets the content size; its width and height anchors, and the frame layout
// guide, stand for the scroll view itself.
//
// A finger that moves more than `touchSlop` points from where it went down
// in the content, in a direction the view scrolls, drags it: the innermost
// such scroll view takes the touch over from the view it began in, which gets
// touchesCancelled (a control's highlight ends and no action fires), so a
// horizontal carousel in a vertical list takes the sideways drags and the
// list the others. A drag scrolls within the content (past the ends only
// while bouncing, rubber-banded) and, with paging, comes to rest on a page.
// Released with a velocity it decelerates as the deceleration rate says,
// bounces at an end it runs into and settles there; a finger that goes down
// while it moves catches it where it is. The motion runs on the animation
// clock, a step every display refresh, only while it moves; with no clock it
// comes to rest at once. Dragging ends editing in the window unless the
// keyboard dismiss mode is none. Pulled past its top, it tells its refresh
// control.
class UIScrollView : public UIView {
  UI_TYPE_NAME(UIScrollView)

 public:
  enum class ContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };
  enum class KeyboardDismissMode { none, onDrag, interactive };
  // How much of its velocity a decelerating scroll view keeps every
  // millisecond.
  struct DecelerationRate {
    static constexpr CGFloat normal = 0.998;
    static constexpr CGFloat fast = 0.99;
  };
  // How far a finger moves before a scroll view takes its touch over.
  static constexpr CGFloat touchSlop = 10;

  UIScrollView();
  explicit UIScrollView(const CGRect& frame);
  ~UIScrollView() override;

  CGSize contentSize() const { return contentSize_; }
  void setContentSize(CGSize size);
  CGPoint contentOffset() const { return bounds().origin; }
  void setContentOffset(CGPoint offset, bool animated = false);
  const UIEdgeInsets& contentInset() const { return contentInset_; }
  void setContentInset(const UIEdgeInsets& inset);
  // The content inset plus the safe-area insets the behaviour adds.
  UIEdgeInsets adjustedContentInset() const;
  ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const { return adjustment_; }
  void setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior);
  virtual void adjustedContentInsetDidChange();

  // The offsets the content can rest at.
  CGPoint minimumContentOffset() const;
  CGPoint maximumContentOffset() const;

  bool showsHorizontalScrollIndicator() const { return showsHorizontalIndicator_; }
  void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontalIndicator_ = shows; }
  bool showsVerticalScrollIndicator() const { return showsVerticalIndicator_; }
  void setShowsVerticalScrollIndicator(bool shows) { showsVerticalIndicator_ = shows; }
  bool isPagingEnabled() const { return pagingEnabled_; }
  void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
  // With content that scrolls both ways, a drag moves along the direction
  // it starts in only.
  bool isDirectionalLockEnabled() const { return directionalLockEnabled_; }
  void setDirectionalLockEnabled(bool enabled) { directionalLockEnabled_ = enabled; }
  bool isScrollEnabled() const { return scrollEnabled_; }
  virtual void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  bool bounces() const { return bounces_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
  void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
  bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
  void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
  // The pull-to-refresh control shown above the content (none by default).
  const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }
  void setRefreshControl(std::shared_ptr<UIRefreshControl> control);
  CGFloat decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(CGFloat rate) { decelerationRate_ = rate; }
  // Whether a drag may take a touch over from the content view it began in.
  bool canCancelContentTouches() const { return canCancelContentTouches_; }
  void setCanCancelContentTouches(bool can) { canCancelContentTouches_ = can; }
  // Whether a drag takes the touch over from `view` (inside the content):
  // by default from any view, as the lists of the platform do; the plain
  // scroll view there reaches the same for a quick drag by delaying the
  // touches of its content.
  virtual bool touchesShouldCancel(UIView& view);
  KeyboardDismissMode keyboardDismissMode() const { return keyboardDismissMode_; }
  void setKeyboardDismissMode(KeyboardDismissMode mode) { keyboardDismissMode_ = mode; }

  CGFloat minimumZoomScale() const { return minimumZoomScale_; }
  void setMinimumZoomScale(CGFloat scale);
  CGFloat maximumZoomScale() const { return maximumZoomScale_; }
  void setMaximumZoomScale(CGFloat scale);
  CGFloat zoomScale() const { return zoomScale_; }
  // Scales the delegate's zooming view, within the zoom limits.
  void setZoomScale(CGFloat scale, bool animated = false);

  const std::weak_ptr<UIScrollViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UIScrollViewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  const std::shared_ptr<UILayoutGuide>& contentLayoutGuide() const { return contentGuide_; }
  const std::shared_ptr<UILayoutGuide>& frameLayoutGuide() const { return frameGuide_; }

  bool isDragging() const { return dragging_; }
  // Still moving after a drag ended with momentum.
  bool isDecelerating() const { return decelerating_; }
  // A finger is on the content, dragging it or holding it still.
  bool isTracking() const { return trackedTouch_.lock() != nullptr; }
  // Dragging, as a finger over the view drives it: begin, move the content
  // by a finger translation, end with a velocity (points per second, along
  // the content offset: positive moves on towards the content's end).
  void beginDragging();
  void dragBy(CGVector translation);
  void endDragging(CGPoint velocity);
  // Scrolls the least needed to show the rectangle (content coordinates).
  void scrollRectToVisible(const CGRect& rect, bool animated = false);

  void setBounds(const CGRect& bounds) override;
  void layoutSubviews() override;
  LayoutItem* edgeItemSeenFrom(const UIView& descendant) override;
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
  std::string debugDescription() const override;

  // For the window, as a touch that began in `touch.view()` moves: once it
  // has gone further than the slop, the scroll view that takes it over (see
  // above), which then gets the touch's phases; a touch going down on
  // content that is moving is taken at once. Null while the touch is not
  // (or no longer) one to decide, or no scroll view scrolls its way.
  static UIScrollView* scrollViewTakingOver(const std::shared_ptr<UITouch>& touch);

 protected:
  // For lists after their layout: when the view's size or its content's
  // size changed since the last call, an offset left beyond the content
  // comes back within it (not while a drag or the momentum holds it).
  // Answers whether it moved.
  bool keepOffsetWithinResizedContent();
  // Moves the offset by `by` as the content before it grew or shrank by as
  // much, not as a scroll: a drag under way and the motion after one go on
  // from the moved offset, so what a finger holds stays under it.
  void shiftContentOffset(CGVector by);

 private:
  // Whether the view still exists when an animation ends.
  std::function<bool()> lifetime() const;
  CGPoint clampedOffset(CGPoint offset) const;
  bool scrollsHorizontally() const;
  bool scrollsVertically() const;
  void takeOver(const std::shared_ptr<UITouch>& touch);
  void sampleTouch(const UITouch& touch);
  // The finger's velocity over its last moves (window coordinates).
  CGVector releaseVelocity(double releaseTime) const;
  // The motion after a drag: starts it towards `target` (each axis on its
  // way there, bouncing at an end it overshoots), stops it where it is.
  void startMomentum(CGPoint velocity, CGPoint target, bool paged);
  void stopMomentum();
  void stepMomentum();
  void scheduleMomentumStep();
  void finishMomentum();

  CGSize contentSize_;
  UIEdgeInsets contentInset_;
  UIEdgeInsets lastAdjustedInset_;
  ContentInsetAdjustmentBehavior adjustment_ = ContentInsetAdjustmentBehavior::automatic;
  bool showsHorizontalIndicator_ = true;
  bool showsVerticalIndicator_ = true;
  bool pagingEnabled_ = false;
  bool directionalLockEnabled_ = false;
  bool scrollEnabled_ = true;
  bool bounces_ = true;
  bool alwaysBounceVertical_ = false;
  bool alwaysBounceHorizontal_ = false;
  KeyboardDismissMode keyboardDismissMode_ = KeyboardDismissMode::none;
  CGFloat decelerationRate_ = DecelerationRate::normal;
  bool canCancelContentTouches_ = true;
  CGFloat minimumZoomScale_ = 1;
  CGFloat maximumZoomScale_ = 1;
  CGFloat zoomScale_ = 1;
  std::weak_ptr<UIScrollViewDelegate> delegate_;
  std::shared_ptr<UILayoutGuide> contentGuide_;
  std::shared_ptr<UILayoutGuide> frameGuide_;
  bool dragging_ = false;
  bool decelerating_ = false;
  std::shared_ptr<UIRefreshControl> refreshControl_;
  CGPoint dragStartOffset_;
  // The axis a directionally locked drag keeps to, once it has moved.
  std::optional<bool> dragLockedHorizontal_;
  std::optional<CGPoint> dragAnchor_;
  // The touch this view took over, and its latest moves (time, window point).
  std::weak_ptr<UITouch> trackedTouch_;
  std::vector<std::pair<double, CGPoint>> touchSamples_;
  ScrollMomentumAxis momentumX_, momentumY_;
  // Counts the motions started, so a step of one that was stopped does nothing.
  std::uint64_t momentumGeneration_ = 0;
  DispatchTime lastMomentumStep_;
  // The sizes keepOffsetWithinResizedContent last saw.
  CGSize keptSize_{-1, -1};
  CGSize keptContentSize_{-1, -1};
};
