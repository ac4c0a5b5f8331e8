/*
 * Connects a page's view model with its scroll view, refresh control and section titles. State
 * comes in through the subscriptions made in bindPage; the scroll offset, the start of a refresh
 * and whether rows are shown go back to the view model. Derived pages supply the views through
 * scrollView and tableView, which may return null, so the code here checks before using them.
 * didInit subscribes once the controller is shared, and viewDidLoad later puts the views in place.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"

#include <utility>

#include "Platform/Reactive/Reactive.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIRefreshControl.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITableView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// The base class is initialised before the members, so it copies the pointer before pageViewModel_
// takes it over by move.
DetailPageViewControllerBase::DetailPageViewControllerBase(
    std::shared_ptr<DetailPageViewModel> pageViewModel)
    : BindableViewControllerBase(pageViewModel),
      pageViewModel_(std::move(pageViewModel)),
      refreshControl_(std::make_shared<UIRefreshControl>()) {}

DetailPageViewControllerBase::~DetailPageViewControllerBase() = default;

UIColor DetailPageViewControllerBase::pageColor() const {
  return Colors::backgroundLists();
}

std::shared_ptr<UIScrollView> DetailPageViewControllerBase::scrollView() {
  return nullptr;
}

std::shared_ptr<UITableView> DetailPageViewControllerBase::tableView() {
  return nullptr;
}

std::shared_ptr<DetailPageTitleView> DetailPageViewControllerBase::createTitleView(
    std::int64_t section) {
  return makeView<DetailPageTitleView>(pageViewModel_, section);
}

void DetailPageViewControllerBase::setTitleViewTopConstraint(
    std::shared_ptr<NSLayoutConstraint> constraint) {
  titleViewTopConstraint_ = std::move(constraint);
}

std::shared_ptr<DetailPageTitleView> DetailPageViewControllerBase::sectionTitleView(
    std::int64_t section) {
  // The cache index is the section number, so gaps are filled in order: asking an empty cache for
  // section 2 makes the views for 0, 1 and 2. The section must be zero or more.
  while (static_cast<std::int64_t>(titleViewCache_.size()) <= section) {
    titleViewCache_.push_back(createTitleView(static_cast<std::int64_t>(titleViewCache_.size())));
  }
  return titleViewCache_[static_cast<std::size_t>(section)];
}

void DetailPageViewControllerBase::refreshData(UIControl* /*sender*/) {
  // This only sets the state; the indicator is ended by the isRefreshing subscription in bindPage
  // once the value turns false.
  pageViewModel_->updateRefreshing(true);
}

void DetailPageViewControllerBase::endRefresh() {
  refreshControl_->endRefreshing();
  // On a refreshable page this is normally refreshControl_ again; the second call matters when the
  // scroll view carries a different control.
  if (auto scroll = scrollView(); scroll && scroll->refreshControl()) {
    scroll->refreshControl()->endRefreshing();
  }
}

void DetailPageViewControllerBase::detailPageScrollViewDidScroll(UIScrollView& scrollView) {
  // Zero at rest, positive when pulled down, negative when scrolled on. With a top inset of 50, a
  // content offset of -50 gives 0, -60 gives 10 and -20 gives -30.
  pageViewModel_->adjustedScrollOffset =
      -scrollView.contentOffset().y - scrollView.contentInset().top;
}

void DetailPageViewControllerBase::didInit() {
  BindableViewControllerBase::didInit();
  bindPage();
  setScrollViewDelegate(pageSelf());
}

void DetailPageViewControllerBase::viewDidLoad() {
  BindableViewControllerBase::viewDidLoad();
  const auto& root = view();
  root->setBackgroundColor(pageColor());
  if (auto scroll = scrollView()) {
    // The scroll view must be in the hierarchy before the constraints are activated, since they
    // need a common ancestor.
    addConstrainedSubviews(*root, {scroll});
    NSLayoutConstraint::activate(fill(*scroll, *root, ViewPinning::allEdges()));
    if (isRefreshable()) scroll->setRefreshControl(refreshControl_);
  }
  refreshControl_->setTransform(
      CGAffineTransform::makeScale(Sizes::refreshControlScale, Sizes::refreshControlScale));
  // The controller owns the refresh control, which holds this action, so a strong capture would
  // keep the controller alive.
  refreshControl_->addAction(UIAction::make([weak = std::weak_ptr<DetailPageViewControllerBase>(
                                                 pageSelf())](UIAction& action) {
                               if (auto self = weak.lock()) self->refreshData(action.sender());
                             }),
                             UIControl::Event::valueChanged());
}

void DetailPageViewControllerBase::viewWillAppear(bool animated) {
  BindableViewControllerBase::viewWillAppear(animated);
  if (const auto table = tableView()) {
    for (const IndexPath& row : table->indexPathsForSelectedRows()) {
      table->deselectRow(row, animated);
    }
  }
}

void DetailPageViewControllerBase::viewDidAppear(bool animated) {
  BindableViewControllerBase::viewDidAppear(animated);
  if (auto* navigation = navigationController()) {
    // The navigation controller has one swipe-back recognizer for its whole stack, so a page
    // claims it each time it appears.
    if (const auto& pop = navigation->interactivePopGestureRecognizer()) {
      pop->setDelegate(std::static_pointer_cast<UIGestureRecognizerDelegate>(pageSelf()));
    }
  }
}

void DetailPageViewControllerBase::reportShownRows() {
  bool rows = false;
  const auto table = tableView();
  // The data source's counts are what the table shows once it has taken
  // the state in; asking them lays nothing out.
  if (const auto source = table ? table->dataSource().lock() : nullptr) {
    // Stops at the first section with a row: for counts 0, 3 and 5 only the first two are asked.
    // Without a table or data source the result stays false.
    for (int section = 0, sections = source->numberOfSections(*table); section < sections && !rows;
         ++section) {
      rows = source->numberOfRowsInSection(*table, section) > 0;
    }
  }
  // Written only on a change, so those who follow showsRows are not told the same value again.
  if (rows != pageViewModel_->showsRows.get()) pageViewModel_->showsRows = rows;
}

std::shared_ptr<DetailPageViewControllerBase> DetailPageViewControllerBase::pageSelf() {
  // Needs a shared_ptr to own the controller already, so it cannot be called from the constructor.
  return std::static_pointer_cast<DetailPageViewControllerBase>(shared_from_this());
}

void DetailPageViewControllerBase::bindPage() {
  const auto& model = pageViewModel_;
  follow(
      model->ignoresTouches.publisher().removeDuplicates(), *this,
      [](DetailPageViewControllerBase& self, bool ignores) {
        self.view()->setUserInteractionEnabled(!ignores);
      },
      nextTurn());
  follow(
      model->isRefreshing.publisher().removeDuplicates(), *this,
      [](DetailPageViewControllerBase& self, bool refreshing) {
        if (!refreshing && self.refreshControl_->isRefreshing()) self.endRefresh();
      },
      nextTurn());
  // Because of removeDuplicates, the same list sent twice in a row reloads once: [3], [3] gives
  // one reload, while [3], [], [3] reloads row 3 twice.
  follow(
      model->reloadItemIndexes.publisher().removeDuplicates(), *this,
      [](DetailPageViewControllerBase& self, const std::vector<std::int64_t>& indexes) {
        auto table = self.tableView();
        if (!table) return;
        std::vector<IndexPath> rows;
        // The indexes are rows of section 0; rows of other sections cannot be named this way.
        for (auto index : indexes) rows.push_back({0, static_cast<int>(index)});
        table->reloadRows(rows, UITableView::RowAnimation::none);
        table->setNeedsLayout();
        // Lays out now instead of in a later pass, so the reloaded rows have their new heights
        // when the handler returns.
        table->layoutIfNeeded();
      },
      nextTurn());
  follow(
      model->scrollInsetTop, *this,
      [](DetailPageViewControllerBase& self, CGFloat inset) {
        auto scroll = self.scrollView();
        if (!scroll) return;
        scroll->setContentInset({inset, 0, Sizes::scrollInsetBottom - Sizes::listTitleHeight, 0});
        // Rests the content just below the inset. An inset of 44 gives an offset of -44, which
        // detailPageScrollViewDidScroll turns into 0.
        scroll->setContentOffset({0, -inset});
      },
      nextTurn());
  follow(
      model->titleViewOffset, *this,
      [](DetailPageViewControllerBase& self, CGFloat offset) {
        // Without a constraint the offset is dropped; one set later gets its constant from the
        // next offset, as the setter applies none.
        if (self.titleViewTopConstraint_) self.titleViewTopConstraint_->setConstant(offset);
      },
      nextTurn());
}
