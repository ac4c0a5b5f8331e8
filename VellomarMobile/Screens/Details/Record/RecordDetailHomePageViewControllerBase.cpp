/*
 * Drives a Details tab's list from its view model: `bind` passes each changed search state to the
 * list, and loading the view starts the first search, whose result comes back through that same
 * state. The accessors all go through `list()`, which makes the table and its data source on first
 * use, so callers need no order among themselves.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewControllerBase.h"

#include <utility>

#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageList.h"

// The pointer is copied to the base and only then moved into the member, since a base class is
// initialised before the members.
RecordDetailHomePageViewControllerBase::RecordDetailHomePageViewControllerBase(
    std::shared_ptr<RecordDetailHomePageViewModel> homeViewModel)
    : DetailPageViewControllerBase(homeViewModel), homeViewModel_(std::move(homeViewModel)) {}

RecordDetailHomePageViewControllerBase::~RecordDetailHomePageViewControllerBase() = default;

std::shared_ptr<UIScrollView> RecordDetailHomePageViewControllerBase::scrollView() {
  return list().scrollView();
}

std::shared_ptr<UITableView> RecordDetailHomePageViewControllerBase::tableView() {
  return list().tableView();
}

void RecordDetailHomePageViewControllerBase::setScrollViewDelegate(
    std::weak_ptr<DetailPagesScrollViewDelegate> delegate) {
  list().setScrollViewDelegate(std::move(delegate));
}

const std::shared_ptr<DetailPageTableView>&
RecordDetailHomePageViewControllerBase::pageTableView() {
  return list().table();
}

const std::shared_ptr<RecordDetailHomePageDataSource>&
RecordDetailHomePageViewControllerBase::dataSource() {
  return list().dataSource();
}

void RecordDetailHomePageViewControllerBase::bind() {
  DetailPageViewControllerBase::bind();
  // The cards as the tab lays them out, from the state built before any
  // record data arrived (their placeholders) on.
  follow(homeViewModel_->searchState.publisher().removeDuplicates(), *this,
         [](RecordDetailHomePageViewControllerBase& self, const DetailHomeSearchState& state) {
           self.list().show(state);
           self.reportShownRows();
         });
}

void RecordDetailHomePageViewControllerBase::viewDidLoad() {
  DetailPageViewControllerBase::viewDidLoad();
  // False asks for an ordinary load; true is the refresh that skips the cache.
  homeViewModel_->search(false);
}

void RecordDetailHomePageViewControllerBase::viewWillAppear(bool animated) {
  DetailPageViewControllerBase::viewWillAppear(animated);
  list().setSectionHeaderBuilder(headerBuilder());
}

void RecordDetailHomePageViewControllerBase::viewDidDisappear(bool animated) {
  DetailPageViewControllerBase::viewDidDisappear(animated);
  // Without a builder the titles go; `viewWillAppear` sets a new one each time the tab comes back.
  list().setSectionHeaderBuilder(nullptr);
}

// Not for use in the constructor: `headerBuilder` calls `shared_from_this`, which throws until a
// shared_ptr owns the controller.
RecordDetailHomePageList& RecordDetailHomePageViewControllerBase::list() {
  if (!list_) list_ = std::make_unique<RecordDetailHomePageList>(headerBuilder(), *homeViewModel_);
  return *list_;
}

std::function<std::shared_ptr<UIView>(std::int64_t)>
RecordDetailHomePageViewControllerBase::headerBuilder() {
  // The controller owns the list, the list its data source, and that holds this builder, so a
  // strong capture would be a cycle that is never freed. Once the controller is gone the builder
  // returns no view.
  std::weak_ptr<RecordDetailHomePageViewControllerBase> weak =
      std::static_pointer_cast<RecordDetailHomePageViewControllerBase>(shared_from_this());
  return [weak](std::int64_t section) -> std::shared_ptr<UIView> {
    auto self = weak.lock();
    return self ? self->sectionTitleView(section) : nullptr;
  };
}
