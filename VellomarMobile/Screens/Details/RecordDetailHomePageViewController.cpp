/*
 * Shows a record's Details tab as one inset-grouped table of cards fed by the view model's search
 * state. The table and its data source are each made on first request and then kept, so the
 * accessors, the binding and the scroll delegate reach the same pair whichever is called first.
 * Loading the view starts the search, and each changed state goes through the data source into the
 * table. Section titles come from a callback that is set on appearance and cleared on
 * disappearance.
 */
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"

// The base gets a copy of the pointer and the member takes it by move. Bases are initialised
// before members, so the copy is made while the pointer is still set.
RecordDetailHomePageViewControllerBase::RecordDetailHomePageViewControllerBase(
    std::shared_ptr<RecordDetailHomePageViewModel> homeViewModel)
    : DetailPageViewControllerBase(homeViewModel), homeViewModel_(std::move(homeViewModel)) {}

RecordDetailHomePageViewControllerBase::~RecordDetailHomePageViewControllerBase() = default;

std::shared_ptr<UIScrollView> RecordDetailHomePageViewControllerBase::scrollView() {
  return pageTableView();
}

std::shared_ptr<UITableView> RecordDetailHomePageViewControllerBase::tableView() {
  return pageTableView();
}

// Stored on the data source because that object is also the table's delegate; the call works
// before the table exists.
void RecordDetailHomePageViewControllerBase::setScrollViewDelegate(
    std::weak_ptr<DetailPagesScrollViewDelegate> delegate) {
  dataSource()->scrollViewDelegate = std::move(delegate);
}

const std::shared_ptr<DetailPageTableView>&
RecordDetailHomePageViewControllerBase::pageTableView() {
  if (!pageTableView_) {
    auto table = std::make_shared<DetailPageTableView>(CGRect{}, UITableView::Style::insetGrouped);
    table->setDirectionalLayoutMargins({0, Sizes::spacingXS, 0, Sizes::spacingXS});
    table->setEstimatedRowHeight(56);
    const auto& source = dataSource();
    table->setDelegate(source);
    table->setDataSource(source);
    table->setPrefetchDataSource(source);
    pageTableView_ = std::move(table);
  }
  return pageTableView_;
}

const std::shared_ptr<RecordDetailHomePageDataSource>&
RecordDetailHomePageViewControllerBase::dataSource() {
  if (!dataSource_) {
    // headerBuilder() calls shared_from_this(), so a shared_ptr must already own the controller:
    // the constructor is too early for this.
    dataSource_ =
        std::make_shared<RecordDetailHomePageDataSource>(headerBuilder(), *homeViewModel_);
  }
  return dataSource_;
}

void RecordDetailHomePageViewControllerBase::bind() {
  DetailPageViewControllerBase::bind();
  // The cards as the tab lays them out, from the state built before any
  // record data arrived (their placeholders) on.
  follow(homeViewModel_->searchState.publisher().removeDuplicates(), *this,
         [](RecordDetailHomePageViewControllerBase& self, const DetailHomeSearchState& state) {
           self.dataSource()->tableView(*self.pageTableView(), state);
         });
}

void RecordDetailHomePageViewControllerBase::viewDidLoad() {
  DetailPageViewControllerBase::viewDidLoad();
  homeViewModel_->search(false);
}

void RecordDetailHomePageViewControllerBase::viewWillAppear(bool animated) {
  DetailPageViewControllerBase::viewWillAppear(animated);
  // Puts back the builder that viewDidDisappear() cleared; without this a tab shown again would
  // have no section titles.
  dataSource()->sectionHeaderBuilder = headerBuilder();
}

void RecordDetailHomePageViewControllerBase::viewDidDisappear(bool animated) {
  DetailPageViewControllerBase::viewDidDisappear(animated);
  dataSource()->sectionHeaderBuilder = nullptr;
}

std::function<std::shared_ptr<UIView>(std::int64_t)>
RecordDetailHomePageViewControllerBase::headerBuilder() {
  // Weak, because the controller owns the data source and the data source holds this callback: a
  // strong pointer would close a cycle for as long as the builder is set.
  std::weak_ptr<RecordDetailHomePageViewControllerBase> weak =
      std::static_pointer_cast<RecordDetailHomePageViewControllerBase>(shared_from_this());
  return [weak](std::int64_t section) -> std::shared_ptr<UIView> {
    auto self = weak.lock();
    return self ? self->sectionTitleView(section) : nullptr;
  };
}
