/*
 * Connects a search page's view model to its table and to the screens opened from its cards. The
 * table and its data source are made on first use. bind() then follows two states of the view
 * model: the search state, which the data source turns into rows, and the display state, which
 * opens or closes a child screen. The view model builds the child's view model from a card id, and
 * nothing opens when it returns null.
 */
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageViewController.h"

#include <utility>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UINavigationController.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageEmptyView.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailResumeOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/TaskEntryOpener.h"

// scrollView() and tableView() both come through here, so they return the same table, whichever is
// called first.
const std::shared_ptr<DetailPageTableView>& SearchesDetailPageViewController::pageTableView() {
  if (!pageTableView_) {
    pageTableView_ = fluent(DetailPageTableView::over(dataSource()))
                         .withBackgroundView(makeView<SearchesDetailPageEmptyView>(viewModel));
  }
  return pageTableView_;
}

const std::shared_ptr<SearchesDetailPageDataSource>&
SearchesDetailPageViewController::dataSource() {
  if (!dataSource_) {
    // The controller owns the data source, which owns this closure; a strong pointer would form a
    // cycle and keep both alive. shared_from_this() also needs the controller to be held by a
    // shared_ptr already, so this cannot run in a constructor.
    std::weak_ptr<SearchesDetailPageViewController> weak =
        std::static_pointer_cast<SearchesDetailPageViewController>(shared_from_this());
    dataSource_ = std::make_shared<SearchesDetailPageDataSource>(
        [weak](std::int64_t section) -> std::shared_ptr<UIView> {
          auto self = weak.lock();
          return self ? self->sectionTitleView(section) : nullptr;
        },
        *viewModel);
  }
  return dataSource_;
}

std::shared_ptr<DetailPageTitleView> SearchesDetailPageViewController::createTitleView(
    std::int64_t) {
  return makeView<DetailPageTitleView>(std::static_pointer_cast<DetailPageViewModel>(viewModel), 0,
                                       Sizes::spacingXS);
}

void SearchesDetailPageViewController::setScrollViewDelegate(
    std::weak_ptr<DetailPagesScrollViewDelegate> delegate) {
  // Goes through dataSource(), so a delegate set before the table exists is kept.
  dataSource()->scrollViewDelegate = std::move(delegate);
}

void SearchesDetailPageViewController::bind() {
  DetailPageViewController::bind();
  follow(
      viewModel->searchState.publisher().removeDuplicates(), *this,
      [](SearchesDetailPageViewController& self, const SearchesSearchState& state) {
        auto table = self.tableView();
        if (!table) return;
        // The data source takes the new state first, so the shown rows are reported for the new
        // list and not for the old one.
        self.dataSource()->tableView(*table, state);
        self.reportShownRows();
      },
      nextTurn());
  // Without dropFirst() the value present at binding would be handled too, and an empty one would
  // try to close a child that was never opened.
  follow(
      viewModel->displayState.publisher().dropFirst().removeDuplicates(), *this,
      [](SearchesDetailPageViewController& self, const std::optional<SearchesDisplayState>& state) {
        if (!state) {
          self.hideChildViewController();
        } else if (const auto* task =
                       std::get_if<SearchesDisplayState::isShowingCreateTask>(&state->value)) {
          self.showCreateTaskViewController(task->viewModelId);
        } else if (const auto* resume =
                       std::get_if<SearchesDisplayState::isShowingDetailResume>(&state->value)) {
          self.showDetailResumeViewController(resume->viewModelId);
        }
      },
      nextTurn());
}

void SearchesDetailPageViewController::showDetailResumeViewController(
    const std::string& viewModelId) {
  auto resume = viewModel->createDetailResumeViewModel(viewModelId);
  // Null when the card has left the list since the state was set, for example because a new search
  // replaced the results.
  if (!resume) return;
  auto* navigation = navigationController();
  if (!navigation) return;
  auto sheet = openScreen<DetailResumeViewController>(resume);
  sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
  navigation->present(sheet, false);
}

void SearchesDetailPageViewController::showCreateTaskViewController(
    const std::string& viewModelId) {
  auto editor = viewModel->createTaskEntryCreateViewModel(viewModelId);
  if (!editor) return;
  if (auto* navigation = navigationController()) {
    navigation->pushViewController(openScreen<TaskEntryViewController>(editor), true);
  }
}
