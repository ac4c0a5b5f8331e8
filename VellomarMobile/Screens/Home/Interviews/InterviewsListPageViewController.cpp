#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"

// MARK: Footer

InterviewsListPageFooterView::InterviewsListPageFooterView(
    std::shared_ptr<InterviewsListPageViewModel> viewModel)
    : BindableView(std::move(viewModel)) {
  imageView_ = fluent(std::make_shared<UIImageView>())
                   .withImageNamed("illustration_emptystate_interviews",
                                   UIImage::RenderingMode::alwaysOriginal)
                   .withCompressionResistance(
                       UILayoutPriority::required(),
                       {NSLayoutConstraint::Axis::horizontal, NSLayoutConstraint::Axis::vertical})
                   .withContentMode(UIView::ContentMode::scaleAspectFit);
  titleView_ = fluent(std::make_shared<UILabel>())
                   .withText(std::string(String::preLayout))
                   .withFont(Fonts::textTitle())
                   .withTextColor(Colors::textSecondary())
                   .withTextAlignment(NSTextAlignment::center)
                   .withHeightConstraint(Sizes::emptyViewTextLineHeight);
  subtitleView_ = fluent(std::make_shared<UILabel>())
                      .withText(Translatable::localized("interviewsfooterview-subtitle"))
                      .withFont(Fonts::textSubtitle())
                      .withTextColor(Colors::textSecondary())
                      .withTextAlignment(NSTextAlignment::center)
                      .withHeightConstraint(Sizes::emptyViewTextLineHeight);
  actionButton_ = fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                      .withTitle(Translatable::localized("interviewsfooterview-action-title"),
                                 UIControl::State::normal())
                      .withTitleFont(Fonts::textTitle())
                      .withTitleColor(Colors::brandPrimary(), UIControl::State::normal())
                      .withCornerRadius(Sizes::radiusS)
                      .withBorderColor(Colors::brandPrimary())
                      .withBorderWidth(1)
                      .withInsets({4, 16, 4, 16}, 0)
                      .withAction([this](UIControl*) { handleActionButtonTapped(); });
  stackView_ = fluent(std::make_shared<UIStackView>())
                   .withAxis(NSLayoutConstraint::Axis::vertical)
                   .withDistribution(UIStackView::Distribution::fill)
                   .withSpacing(Sizes::spacingS)
                   .withAlignment(UIStackView::Alignment::center)
                   .withArrangedSubviews({imageView_, titleView_, subtitleView_, actionButton_});
  addConstrainedSubviews(*this, {stackView_});
  NSLayoutConstraint::activate({
      fluent(stackView_->centerXAnchor().constraintEqualTo(centerXAnchor()))
          .withIdentifier("InterviewsListPageFooterView-StackView-CenterX")
          .get(),
      fluent(
          stackView_->topAnchor().constraintEqualTo(topAnchor(), Sizes::emptyListsViewPaddingTop))
          .withIdentifier("InterviewsListPageFooterView-StackView-Top")
          .get(),
      // Just below required: until the table gives the footer its width
      // (it starts with none), the illustration keeps the width it cannot
      // be squeezed below instead of contradicting it.
      fluent(imageView_->widthAnchor().constraintEqualTo(widthAnchor()))
          .withPriority(UILayoutPriority::required(), -1)
          .get(),
      fluent(actionButton_->heightAnchor().constraintEqualToConstant(
                 Sizes::emptyViewActionButtonHeight))
          .withIdentifier("InterviewsListPageFooterView-ActionButton-Height")
          .get(),
  });
  const auto bottom = [this](CGFloat constant) {
    return fluent(stackView_->bottomAnchor().constraintEqualTo(bottomAnchor(), constant))
        .withPriority(UILayoutPriority::required(), -1)
        .withIdentifier("InterviewsListPageFooterView-StackView-Bottom")
        .get();
  };
  viewEmptyConstraints_ = {
      imageView_->heightAnchor().constraintEqualToConstant(Sizes::emptyListsImageViewHeight),
      bottom(0)};
  viewValueConstraints_ = {
      imageView_->heightAnchor().constraintEqualToConstant(Sizes::valueListsImageViewHeight),
      bottom(Sizes::valueListsImageViewHeight - Sizes::emptyListsImageViewHeight)};
  NSLayoutConstraint::activate(viewEmptyConstraints_);
}

void InterviewsListPageFooterView::bind(std::shared_ptr<InterviewsListPageViewModel> model) {
  BindableView::bind(model);
  follow(model->searchState, *this, &InterviewsListPageFooterView::apply);
  follow(model->footerDate, *this, titleView_);
}

void InterviewsListPageFooterView::apply(const InterviewsSearchState& state) {
  if (state == InterviewsSearchState(InterviewsSearchState::none{})) return;
  if (state.isEmpty()) {
    titleView_->setText(Translatable::localized("emptyinterviewsview-title"));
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
  if (viewModel && viewModel->handleFooterViewActionButtonTapped) {
    viewModel->handleFooterViewActionButtonTapped();
  }
}

// MARK: Page

const std::shared_ptr<DetailPageTableView>& InterviewsListPageViewController::pageTableView() {
  if (!pageTableView_) {
    pageTableView_ =
        fluent(std::make_shared<DetailPageTableView>(CGRect{}, UITableView::Style::plain))
            .withTableFooterView(makeView<InterviewsListPageFooterView>(viewModel))
            .withDataSourcePrefetchingDelegate(dataSource());
  }
  return pageTableView_;
}

const std::shared_ptr<InterviewsListPageDataSource>&
InterviewsListPageViewController::dataSource() {
  if (!dataSource_) {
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
           if (const auto& footer = table->tableFooterView())
             footer->setHidden(state.isSearching());
         });
}

void InterviewsListPageViewController::viewDidAppear(bool animated) {
  DetailPageViewController::viewDidAppear(animated);
  const auto& table = pageTableView();
  table->beginUpdates();
  table->setNeedsLayout();
  table->endUpdates();
}
