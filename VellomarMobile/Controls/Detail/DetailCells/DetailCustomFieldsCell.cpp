/*
 * Joins a table card that counts a record's custom fields to the view models behind it. A card
 * model's `configuration()` names the cell class; binding then copies the model's strings and the
 * size of `fields` into the labels. The count alone picks one of two looks, each with its own
 * trailing constraints, which are built once and swapped on each bind. The model for a single
 * field finds its link while it is constructed, and `openLink()` later uses that stored result.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCustomFieldsCell.h"

#include <cstdint>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"

DetailCustomFieldsCell::DetailCustomFieldsCell(CellStyle style,
                                               std::optional<std::string> reuseIdentifier)
    : DetailCell(style, std::move(reuseIdentifier)),
      cardView_(DetailCellParts::cardView()),
      titleView_(DetailCellParts::titleLabel()),
      placeholderView_(DetailCellParts::placeholderLabel(1)),
      fieldsView_(DetailCellParts::valueLabel(1)),
      disclosureView_(disclosureImageView()) {
  auto& card = *cardView_;
  contentView()->setBackgroundColor(Colors::cellBackground());
  DetailCellParts::install(*contentView(), cardView_);
  // The subviews go in before any constraint is activated, because Auto Layout needs the two views
  // of a constraint to share an ancestor.
  addConstrainedSubviews(card, {titleView_, placeholderView_, fieldsView_, disclosureView_});
  // With no chevron showing, both labels end at the card's own margin. Hiding a view leaves its
  // constraints in force, so labels tied to the hidden chevron would stop short of the edge.
  fieldsEmptyConstraints_ = {
      placeholderView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      fieldsView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
  };
  fieldsValueConstraints_ = {
      placeholderView_->trailingAnchor().constraintEqualTo(disclosureView_->leadingAnchor(),
                                                           -Sizes::spacingSS),
      fieldsView_->trailingAnchor().constraintEqualTo(disclosureView_->leadingAnchor(),
                                                      -Sizes::spacingSS),
  };
  // The title, pinned to the top and bottom of the card, sets its height; the other views are only
  // centred in it. The title must end before both labels, as either may be the one showing.
  NSLayoutConstraint::activate({
      titleView_->topAnchor().constraintEqualTo(card.topAnchor(), Sizes::spacingM),
      titleView_->leadingAnchor().constraintEqualTo(card.leadingAnchor(), Sizes::spacingM),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(placeholderView_->leadingAnchor(),
                                                               -Sizes::spacingM),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(fieldsView_->leadingAnchor(),
                                                               -Sizes::spacingM),
      titleView_->bottomAnchor().constraintEqualTo(card.bottomAnchor(), -Sizes::spacingM),
      placeholderView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      fieldsView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      disclosureView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      disclosureView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      disclosureView_->widthAnchor().constraintEqualToConstant(Sizes::disclosureWidth),
  });
  // Until the first bind the labels need some trailing edge; this matches a count of zero.
  NSLayoutConstraint::activate(fieldsEmptyConstraints_);
}

void DetailCustomFieldsCell::bind(std::shared_ptr<DetailCustomFieldsCellViewModel> model,
                                  HeightChanged heightChanged) {
  // The base class is told of a null model too; after that the labels keep what they last showed.
  DetailCell::bind(model, std::move(heightChanged));
  if (!model) return;
  titleView_->setText(model->title.get());
  placeholderView_->setText(model->placeholder.get());
  const std::size_t count = model->fields.get().size();
  // The old set is switched off before the new one goes on: the chevron itself ends at the card's
  // margin, so a label cannot end both there and in front of the chevron.
  if (count == 0) {
    NSLayoutConstraint::deactivate(fieldsValueConstraints_);
    NSLayoutConstraint::activate(fieldsEmptyConstraints_);
  } else {
    NSLayoutConstraint::deactivate(fieldsEmptyConstraints_);
    NSLayoutConstraint::activate(fieldsValueConstraints_);
  }
  fieldsView_->setText(
      Translatable::localized("detail-view-other-detail-format", static_cast<std::int64_t>(count)));
  // Three fields show the count and the chevron and hide the placeholder; zero does the reverse,
  // so the "0" text set above is never seen.
  fieldsView_->setHidden(count == 0);
  disclosureView_->setHidden(count == 0);
  placeholderView_->setHidden(count != 0);
  fieldsView_->invalidateIntrinsicContentSize();
}

DetailCustomFieldViewModel::DetailCustomFieldViewModel(ItemDependencies dependencies,
                                                       std::string title, std::string text)
    : DetailCellViewModel(std::move(dependencies)),
      title(this, std::move(title)),
      text(this, std::move(text)) {
  // `this->` matters: the parameter `text` hides the member and has already been moved from.
  if (auto link = String::link(this->text.get())) url_ = std::make_shared<const URL>(*link);
  isURL = url_ != nullptr;
}

void DetailCustomFieldViewModel::openLink() const {
  // `isURL` can be written from outside, so clearing it stops the link from opening even though
  // `url_` is still held.
  if (url_ && isURL) openWebURL(*url_);
}

DetailCustomFieldsCellViewModel::DetailCustomFieldsCellViewModel(ItemDependencies dependencies,
                                                                 std::string title,
                                                                 std::string placeholder)
    : DetailCellViewModel(std::move(dependencies)),
      title(this, std::move(title)),
      placeholder(this, std::move(placeholder)) {}

// Looks both keys up once and stores the resulting strings, not the keys. `fields` starts empty,
// so the card shows its placeholder until they are filled in.
std::shared_ptr<DetailCustomFieldsCellViewModel> DetailCustomFieldsCellViewModel::fromKeys(
    ItemDependencies dependencies, std::string_view titleKey, std::string_view placeholderKey) {
  return std::make_shared<DetailCustomFieldsCellViewModel>(std::move(dependencies),
                                                           Translatable::localized(titleKey),
                                                           Translatable::localized(placeholderKey));
}

// Defined here because it names the cell class, whose header already includes the view model's.
TableViewCellConfiguration DetailCustomFieldsCellViewModel::configuration() const {
  return detailCellConfiguration<DetailCustomFieldsCell>(*this);
}
