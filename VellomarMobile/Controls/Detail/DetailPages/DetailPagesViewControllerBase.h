#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/UIViewControllerTransitioning.h"
#include "VellomarMobile/Controls/Detail/DetailCarouselBarViewDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagingViewController.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"

class DetailCarouselBarView;
class DetailPagesViewModel;
class NSLayoutConstraint;
class PopAnimator;
struct DetailPageSelectedItem;

// The controller of every paged screen: an optional header view (the
// subclass's) over the tab bar, with a soft shadow under both, over a
// horizontal pager showing one page controller per tab. The view model's
// `currentPageIndex` is the one current index: a tab tap or a finished
// swipe writes it, and each write moves the tab bar and the pager (while
// the write is announced, the view model still holds the previous index,
// from which the pager takes its direction). The first layout measures the
// header and tab-bar heights into the view model. A page's selection
// pushes the screen viewController() gives for it; its dismissal pops it
// again (unless the navigation already removed it: mode `auto`, or a
// screen no longer above this one). It is the
// transitioning delegate of the zoom into a record's photo.
//
// Subclasses give the page controllers, the tab titles and colours, the
// header view and the screens of selected rows; `controllers()`, the tab
// titles and the view model's pages correspond index for index.
//
// What does not depend on the view model's own type lives here, once for
// every paged screen; DetailPagesViewController adds the typed view model.
// Made with makeViewController<Screen>(viewModel). Main thread only.
class DetailPagesViewControllerBase : public BindableViewControllerBase,
                                      public DetailCarouselBarViewDelegate,
                                      public DetailPagingDelegate,
                                      public UIViewControllerTransitioningDelegate {
 public:
  using Controllers = std::vector<std::shared_ptr<UIViewController>>;

  explicit DetailPagesViewControllerBase(std::shared_ptr<DetailPagesViewModel> pagesViewModel);
  ~DetailPagesViewControllerBase() override;

  // MARK: What subclasses give (read once, when the views are made)

  virtual std::vector<DetailCarouselBarViewCellConfiguration> carouselBarTitles() const;
  virtual UIColor carouselBarColor() const;
  virtual UIColor carouselSelectedColor() const;
  virtual UIColor carouselUnselectedColor() const;
  virtual bool carouselBarFixedWidth() const { return false; }
  // The view above the tab bar; the same object on every call.
  virtual std::shared_ptr<UIView> headerView() { return nullptr; }
  // The page controllers, one per tab.
  virtual Controllers controllers() { return {}; }
  // The screen to push for a selected row; none ignores the selection.
  virtual std::shared_ptr<UIViewController> viewController(const DetailPageSelectedItem& item);

  // A page's selection pushes its screen; its dismissal pops it (unless
  // the navigation already removed it, mode `auto`).
  virtual void handleSelectedItem(const DetailPageSelectedItem& selectedItem);

  std::optional<UIColor> navigationBarColor() const override;

  // MARK: Parts (made on first use)

  const std::shared_ptr<UIView>& headerContainerView();
  const std::shared_ptr<UIView>& headerShadowView();
  const std::shared_ptr<DetailCarouselBarView>& carouselBarView();
  const std::shared_ptr<DetailPagingViewController>& pagesController();
  const std::shared_ptr<NSLayoutConstraint>& headerTopConstraint() const {
    return headerTopConstraint_;
  }
  const std::shared_ptr<NSLayoutConstraint>& pagesControllerTopConstraint() const {
    return pagesControllerTopConstraint_;
  }
  // Where the zoom into a photo starts and ends.
  const std::shared_ptr<UIView>& transitionView() const { return transitionView_; }
  void setTransitionView(std::shared_ptr<UIView> view) { transitionView_ = std::move(view); }
  const std::shared_ptr<PopAnimator>& transition() const { return transition_; }

  // MARK: Life cycle

  void bind() override;
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  // MARK: DetailCarouselBarViewDelegate

  void carouselBar(DetailCarouselBarView&, std::int64_t index) override;

  // MARK: DetailPagingDelegate

  std::int64_t pagingViewControllerCurrentPageIndex() override;
  std::int64_t pagingViewControllerPageCount() override;
  std::optional<std::int64_t> pagingViewControllerIndexFor(DetailPagingViewController&,
                                                           const UIViewController& page) override;
  std::shared_ptr<UIViewController> pagingViewControllerViewControllerAt(
      DetailPagingViewController&, std::int64_t index) override;
  void pagingViewControllerDidSelectPage(DetailPagingViewController&, std::int64_t index) override;

  // MARK: The zoom into a photo

  std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
      UIViewController&, UIViewController&, UIViewController&) override;
  std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
      UIViewController&) override;
  std::shared_ptr<UIPresentationController> presentationControllerForPresented(
      UIViewController& presented, UIViewController* presenting, UIViewController&) override;

 protected:
  // The tab bar and the pager as made, before the screen sets them up.
  virtual std::shared_ptr<DetailCarouselBarView> newCarouselBarView();
  virtual std::shared_ptr<DetailPagingViewController> newPagesController();

 private:
  std::shared_ptr<DetailPagesViewControllerBase> pagesSelf();

  std::shared_ptr<DetailPagesViewModel> pagesViewModel_;
  std::shared_ptr<NSLayoutConstraint> headerTopConstraint_;
  std::shared_ptr<NSLayoutConstraint> pagesControllerTopConstraint_;
  std::shared_ptr<PopAnimator> transition_;
  std::shared_ptr<UIView> transitionView_;
  std::shared_ptr<UIView> headerContainerView_;
  std::shared_ptr<UIView> headerShadowView_;
  std::shared_ptr<DetailCarouselBarView> carouselBarView_;
  std::shared_ptr<DetailPagingViewController> pagesController_;
};
