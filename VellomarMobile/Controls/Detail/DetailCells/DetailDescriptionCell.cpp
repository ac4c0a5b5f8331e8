/*
 * Draws a card for a rich text that may be empty, and builds the view model that feeds it. The
 * text and its placeholder lie in the same corner of the card, and `bind` decides which is seen
 * and whether the chevron appears. Both choices start from the HTML string as stored; the item
 * type matters only once that string is not empty.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailDescriptionCell.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/HtmlParser.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// More than three lines of the widest phone hold in the narrowest letters.
constexpr std::int64_t kShownCharacters = 1000;

}  // namespace

DetailDescriptionCell::DetailDescriptionCell(CellStyle style,
                                             std::optional<std::string> reuseIdentifier)
    : DetailCell(style, std::move(reuseIdentifier)),
      cardView_(DetailCellParts::cardView(false)),
      textView_(fluent(std::make_shared<UILabel>())
                    .withText(std::string(String::preLayout))
                    .withFont(Fonts::textEntry())
                    .withTextColor(Colors::textPrimary())
                    .withMaxLines(3)),
      placeholderView_(fluent(std::make_shared<UILabel>())
                           .withText(std::string(String::preLayout))
                           .withFont(Fonts::textEntry())
                           .withTextColor(Colors::textSecondary())
                           .withMaxLines(1)),
      disclosureView_(disclosureImageView()) {
  auto& card = *cardView_;
  DetailCellParts::install(*contentView(), cardView_);
  addConstrainedSubviews(card, {placeholderView_, textView_, disclosureView_});
  // Both labels start at the same top and leading margins, as only one has anything to show at a
  // time. Each must end before the chevron even while that is hidden, so the room for the text is
  // the same with or without it. The bottoms are upper limits, so the card may be taller than its
  // text; the placeholder's limit has less than required priority and yields first in a conflict.
  NSLayoutConstraint::activate({
      placeholderView_->topAnchor().constraintEqualTo(card.topAnchor(), Sizes::spacingM),
      placeholderView_->leadingAnchor().constraintEqualTo(card.leadingAnchor(), Sizes::spacingM),
      placeholderView_->trailingAnchor().constraintLessThanOrEqualTo(
          disclosureView_->leadingAnchor(), -Sizes::spacingM),
      fluent(placeholderView_->bottomAnchor().constraintLessThanOrEqualTo(card.bottomAnchor(),
                                                                          -Sizes::spacingM))
          .withPriority(UILayoutPriority::defaultHigh())
          .get(),
      textView_->topAnchor().constraintEqualTo(card.topAnchor(), Sizes::spacingM),
      textView_->leadingAnchor().constraintEqualTo(card.leadingAnchor(), Sizes::spacingM),
      textView_->trailingAnchor().constraintLessThanOrEqualTo(disclosureView_->leadingAnchor(),
                                                              -Sizes::spacingM),
      textView_->bottomAnchor().constraintLessThanOrEqualTo(card.bottomAnchor(), -Sizes::spacingM),
      disclosureView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      disclosureView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      disclosureView_->widthAnchor().constraintEqualToConstant(Sizes::disclosureWidth),
  });
}

void DetailDescriptionCell::bind(std::shared_ptr<DetailDescriptionCellViewModel> model,
                                 HeightChanged heightChanged) {
  DetailCell::bind(model, std::move(heightChanged));
  if (!model) return;
  placeholderView_->setText(model->placeholder.get());
  // Hidden first, so that a recycled cell drops an earlier chevron and an empty text never shows
  // one, whatever its type.
  disclosureView_->setHidden(true);
  const std::string text = model->text.get();
  // Three lines of a summary that may run to pages: its beginning is all
  // they show.
  textView_->setAttributedText(
      HtmlParser().leadingAttributedString(text, textView_->font(), kShownCharacters));
  // Set after the styled text, since assigning that can replace the label's own line break mode.
  textView_->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
  // The text label is never hidden: with an empty string it has nothing to draw, and the
  // placeholder shows in its place.
  placeholderView_->setHidden(!text.empty());
  // A `summary` with text gets the chevron, a `none` with the same text does not, and a `summary`
  // with an empty text keeps it hidden.
  if (!text.empty()) disclosureView_->setHidden(model->isNotDetailCell());
}

// Inside each pair of parentheses the name means the parameter, not the member it initialises, so
// the arguments are what is moved or copied in.
DetailDescriptionCellViewModel::DetailDescriptionCellViewModel(ItemDependencies dependencies,
                                                               std::string placeholder,
                                                               std::string text,
                                                               DetailDescriptionItemType type)
    : DetailCellViewModel(std::move(dependencies)),
      placeholder(this, std::move(placeholder)),
      text(this, std::move(text)),
      type(this, type) {}

// Takes the type before the text, the reverse of the constructor, which lets the text come last
// and default to empty. Only the placeholder is looked up by key; the text goes in as given.
std::shared_ptr<DetailDescriptionCellViewModel> DetailDescriptionCellViewModel::fromKeys(
    ItemDependencies dependencies, std::string_view placeholderKey, DetailDescriptionItemType type,
    std::string text) {
  return std::make_shared<DetailDescriptionCellViewModel>(
      std::move(dependencies), Translatable::localized(placeholderKey), std::move(text), type);
}

// Needs the complete cell class, so it cannot move into the view model's header, which the cell's
// header includes.
TableViewCellConfiguration DetailDescriptionCellViewModel::configuration() const {
  return detailCellConfiguration<DetailDescriptionCell>(*this);
}
