/*
 * Fills the slots of the action title bar for a secondary screen, with the inherited back button
 * leading and a two-line stack as the title. The stack and the subtitle label are made on first
 * use and then kept, so later calls return the same views.
 */
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Foundation/Translatable.h"

DetailSecondaryTitleBarView::DetailSecondaryTitleBarView(
    std::shared_ptr<DetailTitleBarViewModel> viewModel, std::string title)
    : DetailActionTitleBarView(std::move(viewModel),
                               DetailActionTitleBar{std::nullopt, std::move(title), ""}) {}

std::shared_ptr<UIView> DetailSecondaryTitleBarView::leadingView() {
  const auto& button = backButton();
  // Set again on each call, with the same value.
  button->setAccessibilityIdentifier("detail-secondary-back");
  return button;
}

const std::shared_ptr<UILabel>& DetailSecondaryTitleBarView::subtitleLabel() {
  if (!subtitleLabel_) {
    // Without a view model or a subtitle the label is made with empty text, so the stack still
    // holds two labels. The text is not read again once the label exists.
    subtitleLabel_ =
        fluent(std::make_shared<UILabel>())
            .withText(viewModel ? viewModel->subtitleBar().value_or("") : std::string())
            .withTextColor(Colors::textRecords())
            .withFont(Fonts::titleBarSubTitle());
  }
  return subtitleLabel_;
}

const std::shared_ptr<UIStackView>& DetailSecondaryTitleBarView::titleStackView() {
  if (!titleStackView_) {
    titleStackView_ = fluent(std::make_shared<UIStackView>(std::vector<std::shared_ptr<UIView>>{
                                 titleLabel(), subtitleLabel()}))
                          .withAxis(NSLayoutConstraint::Axis::vertical)
                          .withAlignment(UIStackView::Alignment::center)
                          .withSpacing(0);
  }
  return titleStackView_;
}
