#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageFooterView.h"

#include <string>
#include <utility>

#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"

TasksListPageFooterView::TasksListPageFooterView(std::shared_ptr<TasksListPageViewModel> viewModel)
    : BindableView(std::move(viewModel)) {
  imageView = fluent(std::make_shared<UIImageView>(UIImage::named("illustration_emptystate_tasks")))
                  .withCompressionResistance(
                      UILayoutPriority::required(),
                      {NSLayoutConstraint::Axis::horizontal, NSLayoutConstraint::Axis::vertical});
  imageView->setContentMode(UIView::ContentMode::scaleAspectFit);
  titleView = fluent(std::make_shared<UILabel>())
                  .withText(std::string(String::preLayout))
                  .withFont(Fonts::textTitle())
                  .withTextColor(Colors::textSecondary())
                  .withTextAlignment(NSTextAlignment::center)
                  .withHeightConstraint(Sizes::emptyViewTextLineHeight);
  subtitleView = fluent(std::make_shared<UILabel>())
                     .withText(Translatable::localized("tasksfooterview-subtitle"))
                     .withFont(Fonts::textSubtitle())
                     .withTextColor(Colors::textSecondary())
                     .withTextAlignment(NSTextAlignment::center)
                     .withHeightConstraint(Sizes::emptyViewTextLineHeight);
  actionButton = fluent(std::make_shared<UIButton>())
                     .withCornerRadius(Sizes::radiusS)
                     .withBorderColor(Colors::brandPrimary())
                     .withBorderWidth(1);
  actionButton->setTitle(Translatable::localized("tasksfooterview-action-title"),
                         UIControl::State::normal());
  actionButton->setTitleColor(Colors::brandPrimary(), UIControl::State::normal());
  actionButton->titleLabel()->setFont(Fonts::textTitle());
  actionButton->setContentEdgeInsets({4, 16, 4, 16});
  actionButton->addTarget(this, &TasksListPageFooterView::actionTapped,
                          UIControl::Event::touchUpInside());
  stackView = fluent(std::make_shared<UIStackView>())
                  .withAxis(NSLayoutConstraint::Axis::vertical)
                  .withDistribution(UIStackView::Distribution::fill)
                  .withAlignment(UIStackView::Alignment::center)
                  .withSpacing(Sizes::spacingS)
                  .withArrangedSubviews({imageView, titleView, subtitleView, actionButton});

  addConstrainedSubviews(*this, {stackView});
  NSLayoutConstraint::activate({
      fluent(stackView->centerXAnchor().constraintEqualTo(centerXAnchor()))
          .withIdentifier("TasksListPageFooterView-StackView-CenterX")
          .get(),
      fluent(stackView->bottomAnchor().constraintEqualTo(bottomAnchor()))
          .withPriority(UILayoutPriority::required(), -1)
          .withIdentifier("TasksListPageFooterView-StackView-Bottom")
          .get(),
      fluent(stackView->topAnchor().constraintEqualTo(topAnchor(), Sizes::emptyListsViewPaddingTop))
          .withIdentifier("TasksListPageFooterView-StackView-Top")
          .get(),
      // Just below required: until the table gives the footer its width
      // (it starts with none), the illustration keeps the width it cannot
      // be squeezed below instead of contradicting it.
      fluent(imageView->widthAnchor().constraintEqualTo(widthAnchor()))
          .withPriority(UILayoutPriority::required(), -1)
          .get(),
      fluent(actionButton->heightAnchor().constraintEqualToConstant(
                 Sizes::emptyViewActionButtonHeight))
          .withIdentifier("TasksListPageFooterView-ActionButton-Height")
          .get(),
  });
  viewEmptyConstraints = {
      imageView->heightAnchor().constraintEqualToConstant(Sizes::emptyListsImageViewHeight)};
  viewValueConstraints = {
      imageView->heightAnchor().constraintEqualToConstant(Sizes::valueListsImageViewHeight)};
  NSLayoutConstraint::activate(viewEmptyConstraints);
}

void TasksListPageFooterView::bind(std::shared_ptr<TasksListPageViewModel> model) {
  BindableView::bind(model);
  follow(model->searchState, *this, &TasksListPageFooterView::showState);
  follow(model->footerDate, *this, titleView);
}

void TasksListPageFooterView::showState(const TasksSearchState& state) {
  if (std::holds_alternative<TasksSearchState::none>(state.value)) return;
  if (state.isEmpty()) {
    titleView->setText(Translatable::localized("emptytasksview-title"));
    NSLayoutConstraint::deactivate(viewValueConstraints);
    NSLayoutConstraint::activate(viewEmptyConstraints);
  } else {
    titleView->setText(viewModel ? viewModel->footerDate.get() : std::string());
    NSLayoutConstraint::deactivate(viewEmptyConstraints);
    NSLayoutConstraint::activate(viewValueConstraints);
  }
}

void TasksListPageFooterView::actionTapped(UIControl*) {
  handleActionButtonTapped();
}

void TasksListPageFooterView::handleActionButtonTapped() {
  if (viewModel && viewModel->handleFooterViewActionButtonTapped) {
    viewModel->handleFooterViewActionButtonTapped();
  }
}
