#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Reactive/PublisherFiltering.h"
#include "Platform/UI/UIViewControllerTransitioning.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailCarouselBarView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagingViewController.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/ChildViewControllers.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/PopAnimator.h"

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
// Made with makeViewController<Screen>(viewModel). Main thread only.
template <std::derived_from<DetailPagesViewModel> ViewModel>
class DetailPagesViewController : public BindableViewController<ViewModel>,
                                  public DetailCarouselBarViewDelegate,
                                  public DetailPagingDelegate,
                                  public UIViewControllerTransitioningDelegate {
 public:
  using Base = BindableViewController<ViewModel>;
  using Controllers = std::vector<std::shared_ptr<UIViewController>>;

  explicit DetailPagesViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}

  // MARK: What subclasses give (read once, when the views are made)

  virtual std::vector<DetailCarouselBarViewCellConfiguration> carouselBarTitles() const {
    return {};
  }
  virtual UIColor carouselBarColor() const { return UIColor::clear(); }
  virtual UIColor carouselSelectedColor() const { return UIColor::clear(); }
  virtual UIColor carouselUnselectedColor() const { return UIColor::clear(); }
  virtual bool carouselBarFixedWidth() const { return false; }
  // The view above the tab bar; the same object on every call.
  virtual std::shared_ptr<UIView> headerView() { return nullptr; }
  // The page controllers, one per tab.
  virtual Controllers controllers() { return {}; }
  // The screen to push for a selected row; none ignores the selection.
  virtual std::shared_ptr<UIViewController> viewController(const DetailPageSelectedItem& /*item*/) {
    return nullptr;
  }

  // A page's selection pushes its screen; its dismissal pops it (unless
  // the navigation already removed it, mode `auto`).
  virtual void handleSelectedItem(const DetailPageSelectedItem& selectedItem) {
    auto* navigation = this->navigationController();
    if (selectedItem.isSelected()) {
      auto screen = viewController(selectedItem);
      if (!screen) return;
      if (navigation) navigation->pushViewController(screen, true);
      this->viewModel->isShowingDetail = true;
      return;
    }
    this->viewModel->isShowingDetail = false;
    // Only a screen still above this one is popped: after a swipe back the
    // child has gone already, and this screen stays.
    if (selectedItem.dismissMode != DismissMode::autoMode) this->hideChildViewController();
  }

  std::optional<UIColor> navigationBarColor() const override {
    return this->viewModel->navigationBarColor();
  }

  // MARK: Parts (made on first use)

  const std::shared_ptr<UIView>& headerContainerView() {
    if (!headerContainerView_)
      headerContainerView_ = fluent(std::make_shared<UIView>()).withClipping(true);
    return headerContainerView_;
  }
  const std::shared_ptr<UIView>& headerShadowView() {
    if (!headerShadowView_) {
      headerShadowView_ = fluent(std::make_shared<UIView>())
                              .withBackgroundColor(Colors::headerCardBackground())
                              .withShadow(0, 4, 8, Colors::carouselBarShadow(), 0.1f);
    }
    return headerShadowView_;
  }
  const std::shared_ptr<DetailCarouselBarView>& carouselBarView() {
    if (!carouselBarView_) {
      carouselBarView_ =
          fluent(newCarouselBarView())
              .withBackgroundColor(carouselBarColor())
              .withDelegate(std::static_pointer_cast<DetailCarouselBarViewDelegate>(pagesSelf()));
    }
    return carouselBarView_;
  }
  const std::shared_ptr<DetailPagingViewController>& pagesController() {
    if (!pagesController_) {
      pagesController_ =
          fluent(newPagesController())
              .withPagingDelegate(std::static_pointer_cast<DetailPagingDelegate>(pagesSelf()));
    }
    return pagesController_;
  }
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

  void bind() override {
    Base::bind();
    std::weak_ptr<DetailPagesViewController> weak = pagesSelf();
    const auto& model = this->viewModel;
    // In step with the assignment: the view model still holds the old index.
    model->currentPageIndex.publisher()
        .dropFirst()
        .sink([weak](std::int64_t index) {
          if (auto self = weak.lock()) {
            self->carouselBarView()->selectItem(index);
            self->pagesController()->selectPage(index);
          }
        })
        .store(this->notifierSubscriptions);
    model->headerOffset.publisher()
        .receive(AnyScheduler::main())
        .sink([weak](CGFloat offset) {
          auto self = weak.lock();
          if (self && self->headerTopConstraint_) self->headerTopConstraint_->setConstant(offset);
        })
        .store(this->notifierSubscriptions);
    for (const auto& page : model->pageViewModels()) {
      page->selectedItem.publisher()
          .dropFirst()
          .removeDuplicates()
          .receive(AnyScheduler::main())
          .sink([weak](const DetailPageSelectedItem& item) {
            if (auto self = weak.lock()) self->handleSelectedItem(item);
          })
          .store(this->notifierSubscriptions);
    }
  }

  void viewDidLoad() override {
    Base::viewDidLoad();
    const auto& root = this->view();
    const auto& safe = root->safeAreaLayoutGuide();
    const auto pages = embed(pagesController(), *this);
    const auto& container = headerContainerView();
    const auto& shadow = headerShadowView();
    const auto& bar = carouselBarView();
    addConstrainedSubviews(*root, {shadow, container});
    addConstrainedSubviews(*container, {bar});
    pagesControllerTopConstraint_ =
        pages->topAnchor().constraintEqualTo(safe->topAnchor(), Sizes::carouselBarHeight);
    NSLayoutConstraint::activate({
        pagesControllerTopConstraint_,
        pages->leadingAnchor().constraintEqualTo(safe->leadingAnchor()),
        pages->trailingAnchor().constraintEqualTo(safe->trailingAnchor()),
        pages->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        container->topAnchor().constraintEqualTo(safe->topAnchor()),
        container->leadingAnchor().constraintEqualTo(safe->leadingAnchor()),
        container->trailingAnchor().constraintEqualTo(safe->trailingAnchor()),
        shadow->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
        shadow->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
        shadow->heightAnchor().constraintEqualTo(container->heightAnchor(), 0.5),
        shadow->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
    });
    if (auto header = headerView()) {
      addConstrainedSubviews(*container, {header});
      headerTopConstraint_ = header->topAnchor().constraintEqualTo(container->topAnchor());
      NSLayoutConstraint::activate({
          headerTopConstraint_,
          header->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
          header->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
          bar->topAnchor().constraintEqualTo(header->bottomAnchor()),
      });
    } else {
      bar->topAnchor().constraintEqualTo(container->topAnchor())->setActive(true);
    }
    NSLayoutConstraint::activate({
        bar->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
        bar->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
        bar->heightAnchor().constraintEqualToConstant(Sizes::carouselBarHeight),
        bar->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
    });
    if (!this->viewModel->pageViewModels().empty()) this->viewModel->currentPageIndex = 0;
  }

  void viewDidLayoutSubviews() override {
    Base::viewDidLayoutSubviews();
    // The header and the tab bar lie a level down: their frames now.
    headerContainerView()->layoutIfNeeded();
    auto& model = *this->viewModel;
    if (model.headerHeight.get() <= 0) {
      auto header = headerView();
      model.headerHeight = header ? header->bounds().height() : 0;
    }
    model.carouselBarHeight = carouselBarView()->bounds().height();
  }

  // MARK: DetailCarouselBarViewDelegate

  void carouselBar(DetailCarouselBarView&, std::int64_t index) override {
    this->viewModel->currentPageIndex = index;
  }

  // MARK: DetailPagingDelegate

  std::int64_t pagingViewControllerCurrentPageIndex() override {
    return this->viewModel->currentPageIndex.get();
  }
  std::int64_t pagingViewControllerPageCount() override {
    return static_cast<std::int64_t>(controllers().size());
  }
  std::optional<std::int64_t> pagingViewControllerIndexFor(DetailPagingViewController&,
                                                           const UIViewController& page) override {
    const auto pages = controllers();
    const auto found = std::find_if(pages.begin(), pages.end(), [&](const auto& controller) {
      return controller.get() == &page;
    });
    if (found == pages.end()) return std::nullopt;
    return static_cast<std::int64_t>(found - pages.begin());
  }
  std::shared_ptr<UIViewController> pagingViewControllerViewControllerAt(
      DetailPagingViewController&, std::int64_t index) override {
    const auto pages = controllers();
    if (index < 0 || index >= static_cast<std::int64_t>(pages.size())) return nullptr;
    return pages[static_cast<std::size_t>(index)];
  }
  void pagingViewControllerDidSelectPage(DetailPagingViewController&, std::int64_t index) override {
    this->viewModel->currentPageIndex = index;
  }

  // MARK: The zoom into a photo

  std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
      UIViewController&, UIViewController&, UIViewController&) override {
    if (transitionView_) {
      if (auto* superview = transitionView_->superview()) {
        transition_->originFrame =
            superview->convertTo(transitionView_->frame(), this->view().get());
      }
    }
    transition_->isPresenting = true;
    return transition_;
  }
  std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
      UIViewController&) override {
    transition_->isPresenting = false;
    transition_->dismissCompletionAnimation =
        [weak = std::weak_ptr<DetailPagesViewController>(pagesSelf())](bool) {
          auto self = weak.lock();
          if (self && self->transitionView_) self->transitionView_->setAlpha(1);
        };
    return transition_;
  }
  std::shared_ptr<UIPresentationController> presentationControllerForPresented(
      UIViewController& presented, UIViewController* presenting, UIViewController&) override {
    return std::make_shared<UIPresentationController>(
        std::static_pointer_cast<UIViewController>(presented.shared_from_this()), presenting);
  }

 protected:
  // The tab bar and the pager as made, before the screen sets them up.
  virtual std::shared_ptr<DetailCarouselBarView> newCarouselBarView() {
    return makeView<DetailCarouselBarView>(carouselBarTitles(), carouselSelectedColor(),
                                           carouselUnselectedColor(), carouselBarFixedWidth());
  }
  virtual std::shared_ptr<DetailPagingViewController> newPagesController() {
    return makeDetailPagingViewController(UIPageViewController::TransitionStyle::scroll,
                                          UIPageViewController::NavigationOrientation::horizontal);
  }

 private:
  std::shared_ptr<DetailPagesViewController> pagesSelf() {
    return std::static_pointer_cast<DetailPagesViewController>(this->shared_from_this());
  }

  std::shared_ptr<NSLayoutConstraint> headerTopConstraint_;
  std::shared_ptr<NSLayoutConstraint> pagesControllerTopConstraint_;
  std::shared_ptr<PopAnimator> transition_ = std::make_shared<PopAnimator>();
  std::shared_ptr<UIView> transitionView_;
  std::shared_ptr<UIView> headerContainerView_;
  std::shared_ptr<UIView> headerShadowView_;
  std::shared_ptr<DetailCarouselBarView> carouselBarView_;
  std::shared_ptr<DetailPagingViewController> pagesController_;
};
