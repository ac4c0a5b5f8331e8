#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIPageViewController.h"

class DetailPagingViewController;

// What a pager asks about its pages and tells of page changes. The pager
// keeps no pages and no index: the delegate answers for them.
class DetailPagingDelegate {
 public:
  virtual ~DetailPagingDelegate() = default;
  // The page that counts as current; -1 for none.
  virtual std::int64_t pagingViewControllerCurrentPageIndex() = 0;
  virtual std::int64_t pagingViewControllerPageCount() = 0;
  // The index of a page's controller; none when it is not a page.
  virtual std::optional<std::int64_t> pagingViewControllerIndexFor(
      DetailPagingViewController& pager, const UIViewController& page) = 0;
  // The page's controller; none for any index outside the pages.
  virtual std::shared_ptr<UIViewController> pagingViewControllerViewControllerAt(
      DetailPagingViewController& pager, std::int64_t index) = 0;
  // The page is now shown.
  virtual void pagingViewControllerDidSelectPage(DetailPagingViewController& pager,
                                                 std::int64_t index) = 0;
};

// The horizontal pager of a paged screen: one page at a time, a swipe to
// the neighbouring page, and selectPage() to move to a page with a slide in
// its direction (backwards for a lower index than the delegate's current
// one). Every finished move and completed swipe is reported to the paging
// delegate; a page already current, a negative index or an index without a
// page changes nothing. It is its own page data source and delegate.
//
// Made with makeDetailPagingViewController(...). Main thread only.
class DetailPagingViewController : public UIPageViewController,
                                   public UIPageViewControllerDataSource,
                                   public UIPageViewControllerDelegate {
  UI_TYPE_NAME(DetailPagingViewController)

 public:
  DetailPagingViewController(TransitionStyle style, NavigationOrientation orientation,
                             std::map<std::string, double> options = {});

  const std::weak_ptr<DetailPagingDelegate>& pagingDelegate() const { return pagingDelegate_; }
  void setPagingDelegate(std::weak_ptr<DetailPagingDelegate> delegate) {
    pagingDelegate_ = std::move(delegate);
  }

  virtual void selectPage(std::int64_t index);

  std::shared_ptr<UIViewController> viewControllerBefore(UIPageViewController& pager,
                                                         UIViewController& page) override;
  std::shared_ptr<UIViewController> viewControllerAfter(UIPageViewController& pager,
                                                        UIViewController& page) override;
  void didFinishAnimating(UIPageViewController& pager, bool finished,
                          const std::vector<std::shared_ptr<UIViewController>>& previous,
                          bool transitionCompleted) override;

  // Becomes its own data source and delegate, once shared.
  void didInit();

 private:
  std::shared_ptr<UIViewController> neighbour(UIViewController& page, std::int64_t step);

  std::weak_ptr<DetailPagingDelegate> pagingDelegate_;
};

// A new pager, its own data source and delegate.
std::shared_ptr<DetailPagingViewController> makeDetailPagingViewController(
    UIPageViewController::TransitionStyle style,
    UIPageViewController::NavigationOrientation orientation,
    std::map<std::string, double> options = {});
