/*
 * Passes the scroll view's own events on to a second, weakly held delegate under other method
 * names. The factory makes the view its own delegate, and with() then sets the receiver; until
 * that is done, or after the receiver is gone, events are dropped.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDummyScrollView.h"

#include <utility>

// Replaces any earlier receiver and returns the same view for chaining. The view must already be
// owned by a shared_ptr, or shared_from_this() throws.
std::shared_ptr<DetailPageDummyScrollView> DetailPageDummyScrollView::with(
    std::weak_ptr<DetailPageDummyScrollViewDelegate> scrollViewDelegate) {
  scrollViewDelegate_ = std::move(scrollViewDelegate);
  return std::static_pointer_cast<DetailPageDummyScrollView>(shared_from_this());
}

void DetailPageDummyScrollView::scrollViewDidScroll(UIScrollView& scrollView) {
  if (auto delegate = scrollViewDelegate_.lock()) delegate->dummyScrollViewDidScroll(scrollView);
}

void DetailPageDummyScrollView::scrollViewDidEndDecelerating(UIScrollView& scrollView) {
  if (auto delegate = scrollViewDelegate_.lock()) {
    delegate->dummyScrollViewDidEndDecelerating(scrollView);
  }
}

void DetailPageDummyScrollView::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) {
  if (auto delegate = scrollViewDelegate_.lock()) {
    delegate->dummyScrollViewDidEndScrollingAnimation(scrollView);
  }
}

void DetailPageDummyScrollView::scrollViewDidEndDragging(UIScrollView& scrollView,
                                                         bool willDecelerate) {
  if (auto delegate = scrollViewDelegate_.lock()) {
    delegate->dummyScrollViewDidEndDragging(scrollView, willDecelerate);
  }
}

std::shared_ptr<DetailPageDummyScrollView> makeDetailPageDummyScrollView() {
  auto scrollView = std::make_shared<DetailPageDummyScrollView>();
  // This cannot move into the constructor, because no shared_ptr to the view exists until
  // make_shared returns.
  scrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(scrollView));
  return scrollView;
}
