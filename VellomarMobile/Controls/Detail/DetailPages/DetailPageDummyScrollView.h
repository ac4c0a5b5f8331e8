#pragma once

#include <memory>

#include "Platform/UI/UIScrollView.h"

// Hears the scroll events of a DetailPageDummyScrollView.
class DetailPageDummyScrollViewDelegate {
 public:
  virtual ~DetailPageDummyScrollViewDelegate() = default;
  virtual void dummyScrollViewDidScroll(UIScrollView& scrollView) = 0;
  virtual void dummyScrollViewDidEndDecelerating(UIScrollView& scrollView) = 0;
  virtual void dummyScrollViewDidEndScrollingAnimation(UIScrollView& scrollView) = 0;
  virtual void dummyScrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) = 0;
};

// A plain scroll view for a page without a table: its own delegate, it
// hands its four scroll events on to its dummy delegate. Made with
// makeDetailPageDummyScrollView().
class DetailPageDummyScrollView : public UIScrollView, public UIScrollViewDelegate {
  UI_TYPE_NAME(DetailPageDummyScrollView)

 public:
  DetailPageDummyScrollView() : UIScrollView(CGRect{}) {}

  std::shared_ptr<DetailPageDummyScrollView> with(
      std::weak_ptr<DetailPageDummyScrollViewDelegate> scrollViewDelegate);

  void scrollViewDidScroll(UIScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
  void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
  void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

 private:
  std::weak_ptr<DetailPageDummyScrollViewDelegate> scrollViewDelegate_;
};

std::shared_ptr<DetailPageDummyScrollView> makeDetailPageDummyScrollView();
