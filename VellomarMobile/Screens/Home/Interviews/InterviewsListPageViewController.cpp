/*
 * Builds the interview page's table and footer and keeps both in step with the view model's search
 * state. The table and its data source are made on first use, and later calls return the same
 * objects. `bind` hands each distinct state to the data source, which updates the table, and hides
 * the footer during a search. The footer follows the same state on its own and switches between
 * two sets of constraints, of which one is active at a time.
 */
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewController.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/ListFooterParts.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

// MARK: Footer

InterviewsListPageFooterView::InterviewsListPageFooterView(
    std::shared_ptr<InterviewsListPageViewModel> viewModel)
    : BindableView(std::move(viewModel)) {
  auto parts = makeListFooterParts(
      *this, "illustration_emptystate_interviews",
      Translatable::localized("interviewsfooterview-subtitle"),
      Translatable::localized("interviewsfooterview-action-title"),
      [this] { handleActionButtonTapped(); }, "InterviewsListPageFooterView");
  imageView_ = std::move(parts.imageView);
  titleView_ = std::move(parts.titleView);
  subtitleView_ = std::move(parts.subtitleView);
  actionButton_ = std::move(parts.actionButton);
  stackView_ = std::move(parts.stackView);
  // Each call makes a new constraint, one per look. Its priority is one below required, so layout
  // can give up this edge when the footer's own height disagrees, instead of reporting a conflict.
  const auto bottom = [this](CGFloat constant) {
    return fluent(stackView_->bottomAnchor().constraintEqualTo(bottomAnchor(), constant))
        .withPriority(UILayoutPriority::required(), -1)
        .withIdentifier("InterviewsListPageFooterView-StackView-Bottom")
        .get();
  };
  viewEmptyConstraints_ = {
      imageView_->heightAnchor().constraintEqualToConstant(Sizes::emptyListsImageViewHeight),
      bottom(0)};
  // The illustration is 70 points shorter than in the empty look, and the bottom constant of 147 -
  // 217 = -70 ends the stack that much above the footer's edge, so the total height stays the
  // same.
  viewValueConstraints_ = {
      imageView_->heightAnchor().constraintEqualToConstant(Sizes::valueListsImageViewHeight),
      bottom(Sizes::valueListsImageViewHeight - Sizes::emptyListsImageViewHeight)};
  NSLayoutConstraint::activate(viewEmptyConstraints_);
}

void InterviewsListPageFooterView::bind(std::shared_ptr<InterviewsListPageViewModel> model) {
  BindableView::bind(model);
  follow(model->searchState.publisher(), *this, &InterviewsListPageFooterView::apply);
  // The date text goes to the same label that `apply` writes, so the next state decides again
  // which title stands.
  follow(model->footerDate, *this, titleView_);
}

void InterviewsListPageFooterView::apply(const InterviewsSearchState& state) {
  if (state == InterviewsSearchState(InterviewsSearchState::none{})) return;
  if (state.isEmpty()) {
    titleView_->setText(Translatable::localized("emptyinterviewsview-title"));
    // The old set goes first: both hold a height for the same illustration, and with both active
    // the layout could not be satisfied.
    NSLayoutConstraint::deactivate(viewValueConstraints_);
    NSLayoutConstraint::activate(viewEmptyConstraints_);
  } else {
    titleView_->setText(viewModel ? viewModel->footerDate.get() : std::string());
    NSLayoutConstraint::deactivate(viewEmptyConstraints_);
    NSLayoutConstraint::activate(viewValueConstraints_);
  }
  layoutIfNeeded();
}

void InterviewsListPageFooterView::handleActionButtonTapped() {
  // The owner may have set no action, and calling an empty `std::function` throws.
  if (viewModel && viewModel->handleFooterViewActionButtonTapped) {
    viewModel->handleFooterViewActionButtonTapped();
  }
}

// MARK: Page

const std::shared_ptr<DetailPageTableView>& InterviewsListPageViewController::pageTableView() {
  if (!pageTableView_) {
    pageTableView_ = fluent(DetailPageTableView::over(dataSource()))
                         .withTableFooterView(makeView<InterviewsListPageFooterView>(viewModel));
  }
  return pageTableView_;
}

const std::shared_ptr<InterviewsListPageDataSource>&
InterviewsListPageViewController::dataSource() {
  if (!dataSource_) {
    // The controller owns the data source, so a strong capture here would keep both alive for
    // good. `shared_from_this` needs an owning shared pointer, so this must not run from a
    // constructor.
    std::weak_ptr<InterviewsListPageViewController> weak =
        std::static_pointer_cast<InterviewsListPageViewController>(shared_from_this());
    dataSource_ = std::make_shared<InterviewsListPageDataSource>(
        [weak](std::int64_t section) -> std::shared_ptr<UIView> {
          auto self = weak.lock();
          return self ? self->sectionTitleView(section) : nullptr;
        },
        *viewModel);
  }
  return dataSource_;
}

void InterviewsListPageViewController::setScrollViewDelegate(
    std::weak_ptr<DetailPagesScrollViewDelegate> delegate) {
  dataSource()->scrollViewDelegate = std::move(delegate);
}

void InterviewsListPageViewController::bind() {
  DetailPageViewController::bind();
  follow(viewModel->searchState.publisher().removeDuplicates(), *this,
         [](InterviewsListPageViewController& self, const InterviewsSearchState& state) {
           auto table = self.tableView();
           if (!table) return;
           self.dataSource()->tableView(*table, state);
           self.reportShownRows();
           if (const auto& footer = table->tableFooterView())
             footer->setHidden(state.isSearching());
         });
}

void InterviewsListPageViewController::viewDidAppear(bool animated) {
  DetailPageViewController::viewDidAppear(animated);
  const auto& table = pageTableView();
  // An empty update pair makes the table ask for its row heights again and lay out without
  // reloading cells.
  table->beginUpdates();
  table->setNeedsLayout();
  table->endUpdates();
}
