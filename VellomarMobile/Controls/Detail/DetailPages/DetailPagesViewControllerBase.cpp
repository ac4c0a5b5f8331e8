/*
 * Lays out a header and tab bar over a horizontal pager and keeps both controls in step with the
 * view model's currentPageIndex. Tab taps and page swipes only write that index; the subscription
 * made in bind then moves the bar and the pager. viewDidLoad assembles the views, which their
 * accessors make on first use, and viewDidLayoutSubviews reports measured heights to the view
 * model, whose headerOffset in turn shifts the header. Page selections push or pop a detail screen
 * a turn later, and the transition methods supply the photo zoom.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewControllerBase.h"

#include <algorithm>
#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailCarouselBarView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/ChildViewControllers.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/PopAnimator.h"

// The base gets a copy of the pointer and is initialised before the members, so the later move
// into pagesViewModel_ cannot leave it with an empty one.
DetailPagesViewControllerBase::DetailPagesViewControllerBase(
    std::shared_ptr<DetailPagesViewModel> pagesViewModel)
    : BindableViewControllerBase(pagesViewModel),
      pagesViewModel_(std::move(pagesViewModel)),
      transition_(std::make_shared<PopAnimator>()) {}

DetailPagesViewControllerBase::~DetailPagesViewControllerBase() = default;

std::vector<DetailCarouselBarViewCellConfiguration>
DetailPagesViewControllerBase::carouselBarTitles() const {
  return {};
}
UIColor DetailPagesViewControllerBase::carouselBarColor() const {
  return UIColor::clear();
}
UIColor DetailPagesViewControllerBase::carouselSelectedColor() const {
  return UIColor::clear();
}
UIColor DetailPagesViewControllerBase::carouselUnselectedColor() const {
  return UIColor::clear();
}

std::shared_ptr<UIViewController> DetailPagesViewControllerBase::viewController(
    const DetailPageSelectedItem& /*item*/) {
  return nullptr;
}

void DetailPagesViewControllerBase::handleSelectedItem(const DetailPageSelectedItem& selectedItem) {
  auto* navigation = navigationController();
  if (selectedItem.isSelected()) {
    auto screen = viewController(selectedItem);
    // Returning here leaves isShowingDetail as it was, since nothing is going to cover this
    // screen.
    if (!screen) return;
    if (navigation) navigation->pushViewController(screen, true);
    pagesViewModel_->isShowingDetail = true;
    return;
  }
  // Cleared before the mode is looked at, so that a swipe back, which pops nothing here, still
  // ends the detail state.
  pagesViewModel_->isShowingDetail = false;
  // Only a screen still above this one is popped: after a swipe back the
  // child has gone already, and this screen stays.
  if (selectedItem.dismissMode != DismissMode::autoMode) hideChildViewController();
}

std::optional<UIColor> DetailPagesViewControllerBase::navigationBarColor() const {
  return pagesViewModel_->navigationBarColor();
}

const std::shared_ptr<UIView>& DetailPagesViewControllerBase::headerContainerView() {
  // Clipping cuts off the part of the header that headerOffset pushes above the container's top
  // edge; otherwise it would be drawn over the area above.
  if (!headerContainerView_)
    headerContainerView_ = fluent(std::make_shared<UIView>()).withClipping(true);
  return headerContainerView_;
}

const std::shared_ptr<UIView>& DetailPagesViewControllerBase::headerShadowView() {
  // The shadow has a view of its own because a view that clips to its bounds, as the container
  // does, would cut its own shadow off too.
  if (!headerShadowView_) {
    headerShadowView_ = fluent(std::make_shared<UIView>())
                            .withBackgroundColor(Colors::headerCardBackground())
                            .withShadow(0, 4, 8, Colors::carouselBarShadow(), 0.1f);
  }
  return headerShadowView_;
}

const std::shared_ptr<DetailCarouselBarView>& DetailPagesViewControllerBase::carouselBarView() {
  // The subclass's titles and colours are read in this branch alone, so later changes to them do
  // not reach a bar already made. pagesSelf() also means that the first call must come after
  // construction.
  if (!carouselBarView_) {
    carouselBarView_ =
        fluent(newCarouselBarView())
            .withBackgroundColor(carouselBarColor())
            .withDelegate(std::static_pointer_cast<DetailCarouselBarViewDelegate>(pagesSelf()));
  }
  return carouselBarView_;
}

const std::shared_ptr<DetailPagingViewController>&
DetailPagesViewControllerBase::pagesController() {
  if (!pagesController_) {
    pagesController_ =
        fluent(newPagesController())
            .withPagingDelegate(std::static_pointer_cast<DetailPagingDelegate>(pagesSelf()));
  }
  return pagesController_;
}

void DetailPagesViewControllerBase::bind() {
  BindableViewControllerBase::bind();
  const auto& model = pagesViewModel_;
  // In step with the assignment: the view model still holds the old index.
  follow(
      model->currentPageIndex.publisher().dropFirst(), *this,
      [](DetailPagesViewControllerBase& self, std::int64_t index) {
        self.carouselBarView()->selectItem(index);
        self.pagesController()->selectPage(index);
      },
      ImmediateScheduler::shared());
  follow(
      model->headerOffset, *this,
      [](DetailPagesViewControllerBase& self, CGFloat offset) {
        // The constraint is null until viewDidLoad has made it, and stays null on a screen without
        // a header; offsets are then ignored.
        if (self.headerTopConstraint_) self.headerTopConstraint_->setConstant(offset);
      },
      nextTurn());
  // Only the pages present at this moment are followed. dropFirst keeps an event stored earlier
  // from pushing its screen again on binding, and the member pointer still reaches a subclass's
  // override of handleSelectedItem.
  for (const auto& page : model->pageViewModels()) {
    follow(page->selectedItem.publisher().dropFirst().removeDuplicates(), *this,
           &DetailPagesViewControllerBase::handleSelectedItem, nextTurn());
  }
}

void DetailPagesViewControllerBase::viewDidLoad() {
  BindableViewControllerBase::viewDidLoad();
  const auto& root = view();
  const auto& safe = root->safeAreaLayoutGuide();
  // The pager goes in first and the shadow and container after it, so that the header and tab bar
  // lie above the pages, with the shadow behind the container.
  const auto pages = embed(pagesController(), *this);
  const auto& container = headerContainerView();
  const auto& shadow = headerShadowView();
  const auto& bar = carouselBarView();
  addConstrainedSubviews(*root, {shadow, container});
  addConstrainedSubviews(*container, {bar});
  // The pager starts one bar height below the safe area, not below the header, so its pages reach
  // up behind the header. A page's own scrollInsetTop, which includes the header height, makes up
  // the difference: with a header of 120, the bar ends 120 below the pager's top, and the inset
  // starts the content past that point.
  pagesControllerTopConstraint_ =
      pages->topAnchor().constraintEqualTo(safe->topAnchor(), Sizes::carouselBarHeight);
  // The pager's bottom is tied to the root view rather than the safe area, so pages run on to the
  // screen's lower edge. The shadow view covers just the lower half of the container, which keeps
  // its shadow away from the top.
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
    // Kept in a member because headerOffset changes its constant later. The bar hangs from the
    // header's bottom, so both move together: a header of 120 with an offset of -50 puts the bar's
    // top at 70 and shortens the container by 50.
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
  // The bar's fixed height and its tie to the container's bottom complete the vertical chain. The
  // container has no height of its own and takes it from this chain.
  NSLayoutConstraint::activate({
      bar->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
      bar->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
      bar->heightAnchor().constraintEqualToConstant(Sizes::carouselBarHeight),
      bar->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
  });
  // The write matters even if the index is 0 already: announcing it is what makes the bar and the
  // pager select the first page. With no pages there is nothing to select.
  if (!pagesViewModel_->pageViewModels().empty()) pagesViewModel_->currentPageIndex = 0;
}

void DetailPagesViewControllerBase::viewDidLayoutSubviews() {
  BindableViewControllerBase::viewDidLayoutSubviews();
  // The header and the tab bar lie a level down: their frames now.
  headerContainerView()->layoutIfNeeded();
  auto& model = *pagesViewModel_;
  // The first positive height is kept and later passes leave it alone. A pass in which the header
  // still has no height stores 0, so the next one measures again.
  if (model.headerHeight.get() <= 0) {
    auto header = headerView();
    model.headerHeight = header ? header->bounds().height() : 0;
  }
  // Unlike the header's height, this is written on every layout pass.
  model.carouselBarHeight = carouselBarView()->bounds().height();
}

void DetailPagesViewControllerBase::carouselBar(DetailCarouselBarView&, std::int64_t index) {
  pagesViewModel_->currentPageIndex = index;
}

std::int64_t DetailPagesViewControllerBase::pagingViewControllerCurrentPageIndex() {
  return pagesViewModel_->currentPageIndex.get();
}

std::int64_t DetailPagesViewControllerBase::pagingViewControllerPageCount() {
  return static_cast<std::int64_t>(controllers().size());
}

std::optional<std::int64_t> DetailPagesViewControllerBase::pagingViewControllerIndexFor(
    DetailPagingViewController&, const UIViewController& page) {
  const auto pages = controllers();
  // Pages are matched by address, so controllers() has to return the same objects on each call; a
  // newly made controller would not be found and would give nullopt.
  const auto found = std::find_if(pages.begin(), pages.end(), [&](const auto& controller) {
    return controller.get() == &page;
  });
  if (found == pages.end()) return std::nullopt;
  return static_cast<std::int64_t>(found - pages.begin());
}

std::shared_ptr<UIViewController>
DetailPagesViewControllerBase::pagingViewControllerViewControllerAt(DetailPagingViewController&,
                                                                    std::int64_t index) {
  const auto pages = controllers();
  // Asking beyond either end is answered with null. With three pages, 0 to 2 give a controller,
  // while -1 and 3 give none. The sign is checked before the cast to an unsigned index.
  if (index < 0 || index >= static_cast<std::int64_t>(pages.size())) return nullptr;
  return pages[static_cast<std::size_t>(index)];
}

void DetailPagesViewControllerBase::pagingViewControllerDidSelectPage(DetailPagingViewController&,
                                                                      std::int64_t index) {
  pagesViewModel_->currentPageIndex = index;
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
DetailPagesViewControllerBase::animationControllerForPresented(UIViewController&, UIViewController&,
                                                               UIViewController&) {
  // The frame is in its superview's coordinates and is converted to this view's. Without a
  // transition view, or with one outside any superview, the animator keeps the origin frame it
  // had.
  if (transitionView_) {
    if (auto* superview = transitionView_->superview()) {
      transition_->originFrame = superview->convertTo(transitionView_->frame(), view().get());
    }
  }
  // One animator serves both directions, so each of the two methods must set this flag before
  // handing it out.
  transition_->isPresenting = true;
  return transition_;
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
DetailPagesViewControllerBase::animationControllerForDismissed(UIViewController&) {
  transition_->isPresenting = false;
  transition_->dismissCompletionAnimation =
      [weak = std::weak_ptr<DetailPagesViewControllerBase>(pagesSelf())](bool) {
        auto self = weak.lock();
        if (self && self->transitionView_) self->transitionView_->setAlpha(1);
      };
  return transition_;
}

std::shared_ptr<UIPresentationController>
DetailPagesViewControllerBase::presentationControllerForPresented(UIViewController& presented,
                                                                  UIViewController* presenting,
                                                                  UIViewController&) {
  // shared_from_this() requires the presented controller to be owned by a shared_ptr. The
  // presenting one is passed on as it came, null included.
  return std::make_shared<UIPresentationController>(
      std::static_pointer_cast<UIViewController>(presented.shared_from_this()), presenting);
}

std::shared_ptr<DetailCarouselBarView> DetailPagesViewControllerBase::newCarouselBarView() {
  return makeView<DetailCarouselBarView>(carouselBarTitles(), carouselSelectedColor(),
                                         carouselUnselectedColor(), carouselBarFixedWidth());
}

std::shared_ptr<DetailPagingViewController> DetailPagesViewControllerBase::newPagesController() {
  // An override replaces only the pager itself; pagesController() still sets the paging delegate
  // on whatever is returned.
  return makeDetailPagingViewController(UIPageViewController::TransitionStyle::scroll,
                                        UIPageViewController::NavigationOrientation::horizontal);
}

std::shared_ptr<DetailPagesViewControllerBase> DetailPagesViewControllerBase::pagesSelf() {
  // Throws std::bad_weak_ptr if no shared_ptr owns this object yet, as during construction. The
  // bar, the pager and the dismissal animation all depend on it.
  return std::static_pointer_cast<DetailPagesViewControllerBase>(shared_from_this());
}
