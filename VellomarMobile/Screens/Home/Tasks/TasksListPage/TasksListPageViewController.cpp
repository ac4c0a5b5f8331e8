/*
 * Puts the day's task table on screen and feeds it search states. The table and its data source
 * are made on demand, the table pulling in the data source, and the controller then keeps both.
 * After bind(), each changed state runs through show(), which hands it to the data source and then
 * adjusts the footer.
 */
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewController.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"

std::shared_ptr<DetailPageTitleView> TasksListPageViewController::createTitleView(
    std::int64_t section) {
  return makeView<TasksListPageTitleView>(viewModel, section, Sizes::spacingXS);
}

void TasksListPageViewController::setScrollViewDelegate(
    std::weak_ptr<DetailPagesScrollViewDelegate> delegate) {
  dataSource()->scrollViewDelegate = std::move(delegate);
}

const std::shared_ptr<DetailPageTableView>& TasksListPageViewController::pageTableView() {
  if (!pageTableView_) {
    pageTableView_ = fluent(DetailPageTableView::over(dataSource()))
                         .withTableFooterView(makeView<TasksListPageFooterView>(viewModel));
    pageTableView_->setAccessibilityIdentifier("tasks");
  }
  return pageTableView_;
}

const std::shared_ptr<TasksListPageDataSource>& TasksListPageViewController::dataSource() {
  if (!dataSource_) {
    // The controller owns the data source, so a strong capture would form a cycle and neither
    // would be freed. shared_from_this() needs a controller already held by a shared_ptr, so this
    // cannot run from its constructor.
    std::weak_ptr<TasksListPageViewController> weak =
        std::static_pointer_cast<TasksListPageViewController>(shared_from_this());
    dataSource_ = std::make_shared<TasksListPageDataSource>(
        [weak](std::int64_t section) -> std::shared_ptr<UIView> {
          auto self = weak.lock();
          return self ? self->sectionTitleView(section) : nullptr;
        },
        *viewModel);
  }
  return dataSource_;
}

void TasksListPageViewController::bind() {
  tableView()->tableFooterView()->setHidden(true);
  follow(viewModel->searchState.publisher().removeDuplicates(), *this,
         &TasksListPageViewController::show);
}

void TasksListPageViewController::show(const TasksSearchState& state) {
  const auto& table = pageTableView();
  dataSource()->tableView(*table, state);
  reportShownRows();
  // A failed load ends in none, not in a search, so the footer then shows with its failure text.
  table->tableFooterView()->setHidden(state.isSearching());
  // The footer changed its look in this turn already: measure it again
  // (once the table has its width).
  if (table->bounds().width() > 0) table->setFooterFrame();
}
