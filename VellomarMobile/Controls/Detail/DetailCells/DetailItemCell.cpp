/*
 * Lays out a title beside a value of any length and supplies the view model holding their strings.
 * The constructor fixes the whole layout once; `bind` only hands the three strings and labels to a
 * shared helper, so there are no constraints to swap between binds.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailItemCell.h"

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Foundation/Translatable.h"

// A line limit of 0 means no limit for a label, which is what lets the value wrap freely.
DetailItemCell::DetailItemCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : DetailCell(style, std::move(reuseIdentifier)),
      cardView_(DetailCellParts::cardView()),
      titleView_(DetailCellParts::titleLabel()),
      placeholderView_(DetailCellParts::placeholderLabel(2)),
      textView_(DetailCellParts::valueLabel(0)) {
  auto& card = *cardView_;
  DetailCellParts::install(*contentView(), cardView_);
  addConstrainedSubviews(card, {titleView_, placeholderView_, textView_});
  // The value runs from the top margin to the bottom one, so its height sets the card's. The title
  // shares both its top and its centre, which makes the two labels equally tall and keeps a
  // one-line title beside the middle of a long value. The width caps add up to more than the card:
  // at 300 points they allow 135 and 180, 315 together, so the trailing limits on the title are
  // still needed to keep the two apart.
  NSLayoutConstraint::activate({
      titleView_->topAnchor().constraintEqualTo(card.topAnchor(), Sizes::spacingM),
      titleView_->leadingAnchor().constraintEqualTo(card.leadingAnchor(), Sizes::spacingM),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(placeholderView_->leadingAnchor(),
                                                               -Sizes::spacingL),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(textView_->leadingAnchor(),
                                                               -Sizes::spacingL),
      titleView_->bottomAnchor().constraintLessThanOrEqualTo(card.bottomAnchor(), -Sizes::spacingM),
      titleView_->centerYAnchor().constraintEqualTo(textView_->centerYAnchor()),
      titleView_->widthAnchor().constraintLessThanOrEqualTo(card.widthAnchor(), 0.45),
      placeholderView_->centerYAnchor().constraintEqualTo(titleView_->centerYAnchor()),
      placeholderView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      textView_->topAnchor().constraintEqualTo(titleView_->topAnchor()),
      textView_->widthAnchor().constraintLessThanOrEqualTo(card.widthAnchor(), 0.6),
      textView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      textView_->bottomAnchor().constraintEqualTo(card.bottomAnchor(), -Sizes::spacingM),
      // A long value spreads over the room the title leaves it (within its
      // cap) instead of wrapping in a narrow column.
      DetailCellParts::spread(*textView_, *titleView_),
  });
}

void DetailItemCell::bind(std::shared_ptr<DetailItemCellViewModel> model,
                          HeightChanged heightChanged) {
  DetailCell::bind(model, std::move(heightChanged));
  // A null model leaves the strings of the previous bind in the labels.
  if (!model) return;
  DetailCellParts::showValue(*titleView_, *placeholderView_, *textView_, model->title.get(),
                             model->placeholder.get(), model->text.get());
}

DetailItemCellViewModel::DetailItemCellViewModel(ItemDependencies dependencies, std::string title,
                                                 std::string placeholder, std::string text)
    : DetailCellViewModel(std::move(dependencies)),
      title(this, std::move(title)),
      placeholder(this, std::move(placeholder)),
      text(this, std::move(text)) {}

// The title and the placeholder are keys to look up, while `text` is record data and is stored
// untranslated.
std::shared_ptr<DetailItemCellViewModel> DetailItemCellViewModel::fromKeys(
    ItemDependencies dependencies, std::string_view titleKey, std::string_view placeholderKey,
    std::string text) {
  return std::make_shared<DetailItemCellViewModel>(
      std::move(dependencies), Translatable::localized(titleKey),
      Translatable::localized(placeholderKey), std::move(text));
}

// Ties this model to its cell class, so a change of cell for this card is made here.
TableViewCellConfiguration DetailItemCellViewModel::configuration() const {
  return detailCellConfiguration<DetailItemCell>(*this);
}
