/*
 * Holds the non-template bodies behind the cell templates, so they are compiled once rather than
 * for each view model. The card and divider functions return unattached views, stackCardCellLines
 * fills a card from the inside, and placeCardInCell ties that card to a cell's content view.
 * Together the constraints form an unbroken chain from the lines to the cell, which lets the table
 * work out the row's height.
 */
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

std::shared_ptr<UIView> tableViewCellCardView() {
  return fluent(std::make_shared<UIView>())
      .withBackgroundColor(Colors::cellBackground())
      .withCornerRadius(Sizes::radiusM)
      .withShadow(0, 2, 4, Colors::cardShadow(), 1);
}

std::shared_ptr<UIView> tableViewCellDividerView() {
  return fluent(std::make_shared<UIView>()).withBackgroundColor(Colors::borderOutline());
}

std::shared_ptr<UIStackView> stackCardCellLines(UIView& card,
                                                std::vector<std::shared_ptr<UIView>> lines,
                                                CGFloat spacing) {
  std::shared_ptr<UIStackView> stack = fluent(std::make_shared<UIStackView>())
                                           .withAxis(NSLayoutConstraint::Axis::vertical)
                                           .withSpacing(spacing)
                                           .withArrangedSubviews(std::move(lines));
  // The stack must be in the card before its constraints are activated, since both ends need a
  // common ancestor.
  addConstrainedSubviews(card, {stack});
  // Pinning both top and bottom makes the card as tall as its lines: three lines of 20 with a
  // spacing of 4 give 68, plus twice spacingM.
  NSLayoutConstraint::activate({
      stack->topAnchor().constraintEqualTo(card.topAnchor(), Sizes::spacingM),
      stack->leadingAnchor().constraintEqualTo(card.leadingAnchor(), Sizes::spacingM),
      stack->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      stack->bottomAnchor().constraintEqualTo(card.bottomAnchor(), -Sizes::spacingM),
  });
  return stack;
}

void placeCardInCell(UIView& content, const std::shared_ptr<UIView>& card) {
  addConstrainedSubviews(content, {card});
  content.setBackgroundColor(Colors::backgroundLists());
  // The bottom is one step below required. While the table resizes a row it can briefly impose a
  // height that does not fit the card; this constraint then gives way instead of conflicting with
  // it.
  NSLayoutConstraint::activate({
      card->topAnchor().constraintEqualTo(content.topAnchor(), Sizes::spacingXXS),
      card->leadingAnchor().constraintEqualTo(content.leadingAnchor(), Sizes::spacingXS),
      card->trailingAnchor().constraintEqualTo(content.trailingAnchor(), -Sizes::spacingXS),
      fluent(card->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -Sizes::spacingXXS))
          .withPriority(UILayoutPriority::required(), -1)
          .get(),
  });
}
