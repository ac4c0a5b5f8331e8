#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/UI/UIView.h"

class UIRefreshControl;
class UIScrollView;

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
// guide, stand for the scroll view itself. A finger dragged over it scrolls
// within the content (past the ends only while bouncing) and, with paging,
// comes to rest on a page; a drag released with momentum decelerates (an
// animation on the animation clock) to where it rests. Dragging ends editing
// in the window unless the keyboard dismiss mode is none. Pulled past its top,
// it tells its refresh control.
class UIScrollView : public UIView {
  UI_TYPE_NAME(UIScrollView)

 public:
  enum class ContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };
  enum class KeyboardDismissMode { none, onDrag, interactive };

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
  // Dragging, as a pan over the view drives it: begin, move the content
  // by a finger translation, end with a velocity (points per second).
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

 protected:
  // For lists after their layout: when the view's size or its content's
  // size changed since the last call, an offset left beyond the content
  // comes back within it (not while a drag or the momentum holds it).
  // Answers whether it moved.
  bool keepOffsetWithinResizedContent();

 private:
  // Whether the view still exists when an animation ends.
  std::function<bool()> lifetime() const;
  CGPoint clampedOffset(CGPoint offset) const;
  bool scrollsHorizontally() const;
  bool scrollsVertically() const;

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
  // The sizes keepOffsetWithinResizedContent last saw.
  CGSize keptSize_{-1, -1};
  CGSize keptContentSize_{-1, -1};
};
