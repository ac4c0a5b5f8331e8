#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/UI/UIColor.h"
#include "Platform/UI/UIGestureRecognizerDelegate.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"

class DetailPageTitleView;
class DetailPageViewModel;
class NSLayoutConstraint;
class UIGestureRecognizer;
class UIControl;
class UIRefreshControl;
class UIScrollView;
class UITableView;

// Hears a page's scroll events (the list data source passes its table's
// on).
class DetailPagesScrollViewDelegate {
 public:
  virtual ~DetailPagesScrollViewDelegate() = default;
  virtual void detailPageScrollViewDidScroll(UIScrollView& scrollView) = 0;
  virtual void detailPageScrollViewDidEndDecelerating(UIScrollView& scrollView) = 0;
  virtual void detailPageScrollViewDidEndScrollingAnimation(UIScrollView& scrollView) = 0;
  virtual void detailPageScrollViewDidEndDragging(UIScrollView& scrollView,
                                                  bool willDecelerate) = 0;
};

// A page controller whose scrolling can drive a paged screen.
class DetailPageScrollViewController {
 public:
  virtual ~DetailPageScrollViewController() = default;
  virtual bool isRefreshable() const = 0;
  virtual std::shared_ptr<UIScrollView> scrollView() = 0;
  virtual void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) = 0;
};

// The controller of one page of a paged screen (and of the single screens
// built as one page): the page's background, one scroll view over the
// whole page (a list page's table), pull-to-refresh on pages that offer
// it, one section title view per section made on first use, and five
// bindings from the view model: touches off while it ignores them (while
// busy, but never while its list shows rows), the refresh
// indicator ended when refreshing ends, rows reloaded on request, the
// table's insets and resting offset from `scrollInsetTop`, and the section
// title's place. Its table's scrolling becomes the view model's
// `adjustedScrollOffset`.
//
// What does not depend on the page's own view model type lives here;
// DetailPageViewController adds the typed view model. Main thread only.
class DetailPageViewControllerBase : public BindableViewControllerBase,
                                     public DetailPageScrollViewController,
                                     public DetailPagesScrollViewDelegate,
                                     public UIGestureRecognizerDelegate {
 public:
  explicit DetailPageViewControllerBase(std::shared_ptr<DetailPageViewModel> pageViewModel);
  ~DetailPageViewControllerBase() override;

  // MARK: What pages say

  // The page's background.
  virtual UIColor pageColor() const;
  bool isRefreshable() const override { return false; }
  std::shared_ptr<UIScrollView> scrollView() override;
  // The table whose rows `reloadItemIndexes` names.
  virtual std::shared_ptr<UITableView> tableView();
  // A new section title view of the section.
  virtual std::shared_ptr<DetailPageTitleView> createTitleView(std::int64_t section = 0);
  // Where the page's scroll events go; nothing here (list pages pass it to
  // their data source).
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate>) override {}

  // MARK: Parts

  const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }
  const std::vector<std::shared_ptr<DetailPageTitleView>>& titleViewCache() const {
    return titleViewCache_;
  }
  // The top constraint of a section title view that follows
  // `titleViewOffset`; no page sets one.
  const std::shared_ptr<NSLayoutConstraint>& titleViewTopConstraint() const {
    return titleViewTopConstraint_;
  }
  void setTitleViewTopConstraint(std::shared_ptr<NSLayoutConstraint> constraint);

  // The title view of a section, made (with those of the sections before
  // it) on first use and kept.
  std::shared_ptr<DetailPageTitleView> sectionTitleView(std::int64_t section);

  // MARK: Pull to refresh

  // The refresh control's action: starts the page's refresh.
  virtual void refreshData(UIControl* sender);
  void endRefresh();

  // MARK: Scrolling

  void detailPageScrollViewDidScroll(UIScrollView& scrollView) override;
  void detailPageScrollViewDidEndDecelerating(UIScrollView&) override {}
  void detailPageScrollViewDidEndScrollingAnimation(UIScrollView&) override {}
  void detailPageScrollViewDidEndDragging(UIScrollView&, bool) override {}

  // As the delegate of the swipe back: every other gesture waits for it to
  // fail.
  bool shouldBeRequiredToFailBy(UIGestureRecognizer&, UIGestureRecognizer&) override {
    return true;
  }

  // MARK: Life cycle

  void didInit() override;
  void viewDidLoad() override;
  // A row tapped before a screen was pushed over the page is no longer
  // shown as chosen when the page comes back.
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

 protected:
  // After the table took a list state in: tells the view model whether it
  // shows rows now (`showsRows`). Every list page calls it.
  void reportShownRows();

 private:
  std::shared_ptr<DetailPageViewControllerBase> pageSelf();
  void bindPage();

  std::shared_ptr<DetailPageViewModel> pageViewModel_;
  std::shared_ptr<NSLayoutConstraint> titleViewTopConstraint_;
  std::shared_ptr<UIRefreshControl> refreshControl_;
  std::vector<std::shared_ptr<DetailPageTitleView>> titleViewCache_;
};

// A page over its own kind of view model. Made with
// makeViewController<Page>(viewModel).
template <std::derived_from<DetailPageViewModel> ViewModel>
class DetailPageViewController
    : public BindableViewController<ViewModel, DetailPageViewControllerBase> {
 public:
  using Base = BindableViewController<ViewModel, DetailPageViewControllerBase>;

  explicit DetailPageViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}
};
