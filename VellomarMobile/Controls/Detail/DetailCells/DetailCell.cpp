/*
 * Supplies the views and the fill step that card cells are put together from. A cell makes its
 * labels and surface with the factories, installs the surface in its content view, and calls
 * showValue at each bind. The functions keep no state, and the factories return new views on each
 * call.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"

#include "Platform/Foundation/UUID.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Foundation/StringHelpers.h"

std::string DetailCellViewModel::id() const {
  return UUID().uuidString();
}

namespace DetailCellParts {

std::shared_ptr<UIView> cardView(bool withRule) {
  auto card =
      fluent(std::make_shared<UIView>()).withBackgroundColor(Colors::cellBackground()).get();
  if (!withRule) return card;
  // The rule goes in before a card adds its own content, so later subviews lie above it. It is
  // pinned to the bottom edge only, so it adds nothing to the card's height.
  auto rule =
      fluent(std::make_shared<UIView>()).withBackgroundColor(Colors::backgroundSecondary()).get();
  addConstrainedSubviews(*card, {rule});
  NSLayoutConstraint::activate({
      rule->leadingAnchor().constraintEqualTo(card->leadingAnchor()),
      rule->trailingAnchor().constraintEqualTo(card->trailingAnchor()),
      rule->bottomAnchor().constraintEqualTo(card->bottomAnchor()),
      rule->heightAnchor().constraintEqualToConstant(1),
  });
  return card;
}

// Priority 999 is one below required (1000): the title outranks labels at the default 750, yet a
// required width cap still cuts it instead of conflicting.
std::shared_ptr<UILabel> titleLabel() {
  return fluent(std::make_shared<UILabel>())
      .withText(std::string(String::preLayout))
      .withFont(Fonts::cardTitle())
      .withTextColor(Colors::textPrimary())
      .withCompressionResistance(UILayoutPriority(999), {NSLayoutConstraint::Axis::horizontal})
      .withMaxLines(1);
}

std::shared_ptr<UILabel> placeholderLabel(int lines) {
  return fluent(std::make_shared<UILabel>())
      .withText(std::string(String::preLayout))
      .withFont(Fonts::textSubtitle())
      .withTextColor(Colors::textPlaceholder())
      .withTextAlignment(NSTextAlignment::right)
      .withMaxLines(lines);
}

std::shared_ptr<UILabel> valueLabel(int lines) {
  return fluent(std::make_shared<UILabel>())
      .withText(std::string(String::preLayout))
      .withFont(Fonts::textSubtitle())
      .withTextColor(Colors::textSecondary())
      .withTextAlignment(NSTextAlignment::right)
      .withMaxLines(lines);
}

void install(UIView& contentView, const std::shared_ptr<UIView>& card) {
  // The card must be in the content view first, as constraints between two views need a common
  // ancestor when they are activated.
  addConstrainedSubviews(contentView, {card});
  constrainToEdges(card, contentView, ViewPinning::allEdges());
}

// The constraint is returned inactive, for the caller to activate. Its 500 lies above the default
// hugging (250), so it can stretch a short value, and below the default compression resistance
// (750), so it does not squeeze one.
std::shared_ptr<NSLayoutConstraint> spread(const UIView& value, const UIView& title) {
  return fluent(value.leadingAnchor().constraintEqualTo(title.trailingAnchor(), Sizes::spacingL))
      .withPriority(UILayoutPriority(500))
      .get();
}

void showValue(UILabel& titleView, UILabel& placeholderView, UILabel& valueView,
               const std::string& title, const std::string& placeholder, const std::string& text) {
  titleView.setText(title);
  placeholderView.setText(placeholder);
  valueView.setText(text);
  valueView.invalidateIntrinsicContentSize();
  // Only a truly empty string brings the placeholder back; a value of one space counts as text and
  // hides it.
  placeholderView.setHidden(!text.empty());
}

}  // namespace DetailCellParts
