/*
 * Moves between pages in two ways that end in the same report to the paging delegate. selectPage()
 * slides to a page by index and reports when the slide finishes; a swipe gets its neighbours from
 * the data source methods and reports in didFinishAnimating(). The delegate is held weakly and
 * asked afresh for the index and pages each time, so without one nothing moves.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagingViewController.h"

#include <utility>

DetailPagingViewController::DetailPagingViewController(TransitionStyle style,
                                                       NavigationOrientation orientation,
                                                       std::map<std::string, double> options)
    : UIPageViewController(style, orientation, std::move(options)) {}

// Uses shared_from_this(), so the pager must already be owned by a shared pointer; the constructor
// could not do this.
void DetailPagingViewController::didInit() {
  auto self = std::static_pointer_cast<DetailPagingViewController>(shared_from_this());
  setDataSource(std::static_pointer_cast<UIPageViewControllerDataSource>(self));
  setDelegate(std::static_pointer_cast<UIPageViewControllerDelegate>(self));
}

void DetailPagingViewController::selectPage(std::int64_t index) {
  auto delegate = pagingDelegate_.lock();
  const std::int64_t current = delegate ? delegate->pagingViewControllerCurrentPageIndex() : -1;
  // A current index of -1 still lets page 0 through, sliding forward. From page 2, index 0 slides
  // in reverse.
  if (index < 0 || index == current || !delegate) return;
  auto page = delegate->pagingViewControllerViewControllerAt(*this, index);
  if (!page) return;
  const auto direction =
      index < current ? NavigationDirection::reverse : NavigationDirection::forward;
  auto self = std::static_pointer_cast<DetailPagingViewController>(shared_from_this());
  // The callback holds the pager strongly but locks the delegate again, as it may be gone by then.
  // An unfinished slide reports nothing.
  setViewControllers({page}, direction, true, [self, index](bool finished) {
    if (!finished) return;
    if (auto delegate = self->pagingDelegate_.lock()) {
      delegate->pagingViewControllerDidSelectPage(*self, index);
    }
  });
}

// Does no range check of its own: before page 0 it asks the delegate for index -1, and the null it
// gets back ends the swiping there. A controller the delegate doesn't know has no neighbours.
std::shared_ptr<UIViewController> DetailPagingViewController::neighbour(UIViewController& page,
                                                                        std::int64_t step) {
  auto delegate = pagingDelegate_.lock();
  if (!delegate) return nullptr;
  const auto index = delegate->pagingViewControllerIndexFor(*this, page);
  if (!index) return nullptr;
  return delegate->pagingViewControllerViewControllerAt(*this, *index + step);
}

std::shared_ptr<UIViewController> DetailPagingViewController::viewControllerBefore(
    UIPageViewController&, UIViewController& page) {
  return neighbour(page, -1);
}

std::shared_ptr<UIViewController> DetailPagingViewController::viewControllerAfter(
    UIPageViewController&, UIViewController& page) {
  return neighbour(page, 1);
}

void DetailPagingViewController::didFinishAnimating(
    UIPageViewController&, bool, const std::vector<std::shared_ptr<UIViewController>>&,
    bool transitionCompleted) {
  // A swipe that falls back to the old page is not a page change.
  if (!transitionCompleted || viewControllers().empty()) return;
  auto delegate = pagingDelegate_.lock();
  if (!delegate) return;
  // The index is looked up from the controller now on show, not counted from the swipe's
  // direction.
  if (const auto index =
          delegate->pagingViewControllerIndexFor(*this, *viewControllers().front())) {
    delegate->pagingViewControllerDidSelectPage(*this, *index);
  }
}

std::shared_ptr<DetailPagingViewController> makeDetailPagingViewController(
    UIPageViewController::TransitionStyle style,
    UIPageViewController::NavigationOrientation orientation,
    std::map<std::string, double> options) {
  auto pager = std::make_shared<DetailPagingViewController>(style, orientation, std::move(options));
  pager->didInit();
  return pager;
}
