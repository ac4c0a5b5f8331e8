/*
 * Builds the footer column from shared list-footer parts and keeps its texts and illustration
 * height in step with the page model. bind() follows three values of that model: the search state
 * drives showState(), the caption goes straight into the title, and the failed filter drives
 * showFailure(). Both handlers write the same title and switch the same two constraint sets, so
 * the order in which the model publishes decides what stays visible.
 */
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageFooterView.h"

#include <string>
#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/ListFooterParts.h"
#include "VellomarMobile/Foundation/Translatable.h"

TasksListPageFooterView::TasksListPageFooterView(std::shared_ptr<TasksListPageViewModel> viewModel)
    : BindableView(std::move(viewModel)) {
  auto parts = makeListFooterParts(
      *this, "illustration_emptystate_tasks", Translatable::localized("tasksfooterview-subtitle"),
      Translatable::localized("tasksfooterview-action-title"),
      [this] { handleActionButtonTapped(); }, "TasksListPageFooterView");
  imageView = std::move(parts.imageView);
  titleView = std::move(parts.titleView);
  subtitleView = std::move(parts.subtitleView);
  actionButton = std::move(parts.actionButton);
  stackView = std::move(parts.stackView);
  // One below required (999 of 1000), so the column's bottom can give way while the footer has a
  // height that does not fit it, instead of conflicting with required constraints.
  NSLayoutConstraint::activate({fluent(stackView->bottomAnchor().constraintEqualTo(bottomAnchor()))
                                    .withPriority(UILayoutPriority::required(), -1)
                                    .withIdentifier("TasksListPageFooterView-StackView-Bottom")
                                    .get()});
  viewEmptyConstraints = {
      imageView->heightAnchor().constraintEqualToConstant(Sizes::emptyListsImageViewHeight)};
  viewValueConstraints = {
      imageView->heightAnchor().constraintEqualToConstant(Sizes::valueListsImageViewHeight)};
  NSLayoutConstraint::activate(viewEmptyConstraints);
}

void TasksListPageFooterView::bind(std::shared_ptr<TasksListPageViewModel> model) {
  BindableView::bind(model);
  follow(model->searchState.publisher(), *this, &TasksListPageFooterView::showState);
  follow(model->footerDate, *this, titleView);
  follow(model->failedFilter.publisher().map(
             [](const std::optional<TasksFilter>& filter) { return filter.has_value(); }),
         *this, &TasksListPageFooterView::showFailure);
}

void TasksListPageFooterView::showState(const TasksSearchState& state) {
  // The model publishes the failed filter before it moves to none, so returning here keeps the
  // failure title that showFailure() has just set.
  if (std::holds_alternative<TasksSearchState::none>(state.value)) return;
  if (state.isEmpty()) {
    titleView->setText(Translatable::localized("emptytasksview-title"));
    showEmptyLook();
  } else {
    titleView->setText(viewModel ? viewModel->footerDate.get() : std::string());
    // The old height goes off before the new one comes on: with both active the image would have
    // two contradictory heights. showEmptyLook() keeps the same order.
    NSLayoutConstraint::deactivate(viewEmptyConstraints);
    NSLayoutConstraint::activate(viewValueConstraints);
  }
}

// A failed load: says so under the tall illustration, and how to try again.
// Once it is over the subtitle is the usual one; the next state sets the
// title.
void TasksListPageFooterView::showFailure(bool failed) {
  subtitleView->setText(Translatable::localized(failed ? "tasksfooterview-failed-subtitle"
                                                       : "tasksfooterview-subtitle"));
  if (!failed) return;
  titleView->setText(Translatable::localized("tasksfooterview-failed-title"));
  showEmptyLook();
}

void TasksListPageFooterView::showEmptyLook() {
  NSLayoutConstraint::deactivate(viewValueConstraints);
  NSLayoutConstraint::activate(viewEmptyConstraints);
}

void TasksListPageFooterView::handleActionButtonTapped() {
  // The closure is set from outside the view and may be empty; calling an empty std::function
  // throws, so a tap then does nothing.
  if (viewModel && viewModel->handleFooterViewActionButtonTapped) {
    viewModel->handleFooterViewActionButtonTapped();
  }
}
