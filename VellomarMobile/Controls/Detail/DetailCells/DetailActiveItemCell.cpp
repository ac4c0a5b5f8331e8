/*
 * Builds a card with a title, a tappable value and an optional line for further values, and
 * supplies the state behind it. The constructor makes the view tree and two alternative sets of
 * trailing constraints. On bind the view model's current values are copied into the labels, and
 * updateOther picks the set that fits. A tap travels the other way: from the button to the view
 * model bound at that moment, and from there to the owner's callback.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailActiveItemCell.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// The value and the other line keep their heights against everything but a
// row the table has not measured yet, where they give way without breaking
// the card's layout.
constexpr UILayoutPriority kValueCompression(999);

}  // namespace

DetailActiveItemCell::DetailActiveItemCell(CellStyle style,
                                           std::optional<std::string> reuseIdentifier)
    : DetailCell(style, std::move(reuseIdentifier)),
      cardView_(DetailCellParts::cardView()),
      titleView_(DetailCellParts::titleLabel()),
      placeholderView_(DetailCellParts::placeholderLabel(2)),
      mainTextView_(
          fluent(DetailCellParts::valueLabel(3))
              .withTextColor(Colors::textActionPrimary())
              .withCompressionResistance(kValueCompression, {NSLayoutConstraint::Axis::vertical})),
      otherTextView_(
          fluent(DetailCellParts::valueLabel(1))
              .withTextAlignment(NSTextAlignment::natural)
              .withCompressionResistance(kValueCompression, {NSLayoutConstraint::Axis::vertical})),
      disclosureView_(disclosureImageView()) {
  // The button lives in this cell's tree, so the cell outlives it.
  mainActionTextView_ = actionTapOnView(mainTextView_, UIAction::make([this](UIAction&) {
                                          // The view model is looked up when the tap comes, not
                                          // captured when the button is made, so a reused cell
                                          // acts on the card it shows now. The check covers a cell
                                          // that has none.
                                          if (viewModel) viewModel->didTapActiveText();
                                        }));
  // A stack view leaves hidden arranged views out of its layout, so hiding the "other" line lets
  // the value sit alone without a gap. Trailing alignment keeps both lines at the right edge
  // although their widths differ.
  contentActiveView_ = fluent(std::make_shared<UIStackView>())
                           .withAxis(NSLayoutConstraint::Axis::vertical)
                           .withAlignment(UIStackView::Alignment::trailing)
                           .withSpacing(0)
                           .withArrangedSubviews({mainActionTextView_, otherTextView_});
  auto& card = *cardView_;
  DetailCellParts::install(*contentView(), cardView_);
  addConstrainedSubviews(card, {titleView_, placeholderView_, contentActiveView_, disclosureView_});
  // Both sets fix the same two trailing edges, here to the card and in the next set to the
  // chevron, so only one of them may be active at a time.
  fieldsEmptyConstraints_ = {
      placeholderView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      contentActiveView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(),
                                                             -Sizes::spacingM),
  };
  fieldsValueConstraints_ = {
      placeholderView_->trailingAnchor().constraintEqualTo(disclosureView_->leadingAnchor(),
                                                           -Sizes::spacingSS),
      contentActiveView_->trailingAnchor().constraintEqualTo(disclosureView_->leadingAnchor(),
                                                             -Sizes::spacingSS),
  };
  // These hold in both states. The stack is centred and its bottom is pinned, so the gap above it
  // equals the gap below and a taller value makes the card taller. The title may take 45 percent
  // of the width: on a card 400 points wide it ends at 180 points and is cut there.
  NSLayoutConstraint::activate({
      titleView_->topAnchor().constraintEqualTo(card.topAnchor(), Sizes::spacingM),
      titleView_->leadingAnchor().constraintEqualTo(card.leadingAnchor(), Sizes::spacingM),
      titleView_->bottomAnchor().constraintEqualTo(card.bottomAnchor(), -Sizes::spacingM),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(placeholderView_->leadingAnchor(),
                                                               -Sizes::spacingL),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(contentActiveView_->leadingAnchor(),
                                                               -Sizes::spacingL),
      titleView_->centerYAnchor().constraintEqualTo(contentActiveView_->centerYAnchor()),
      titleView_->widthAnchor().constraintLessThanOrEqualTo(card.widthAnchor(), 0.45),
      placeholderView_->centerYAnchor().constraintEqualTo(titleView_->centerYAnchor()),
      contentActiveView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      contentActiveView_->bottomAnchor().constraintEqualTo(card.bottomAnchor(), -Sizes::spacingXS),
      disclosureView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      disclosureView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      disclosureView_->widthAnchor().constraintEqualToConstant(Sizes::disclosureWidth),
  });
  // Without a first set the placeholder and the stack would have no trailing edge until a bind
  // chose one.
  NSLayoutConstraint::activate(fieldsEmptyConstraints_);
}

void DetailActiveItemCell::bind(std::shared_ptr<DetailActiveItemCellViewModel> model,
                                HeightChanged heightChanged) {
  // The base is given the model first because updateOther reads the cell's viewModel, not this
  // parameter. The pointer is copied, not moved, since the lines below still need it. With a null
  // model the labels are left as they are.
  DetailCell::bind(model, std::move(heightChanged));
  if (!model) return;
  DetailCellParts::showValue(*titleView_, *placeholderView_, *mainTextView_, model->title.get(),
                             model->placeholder.get(), model->text.get());
  updateOther(model->other.get());
}

// Switches the card between its two layouts; an empty list means no second line and no chevron.
// The old set is switched off before the new one goes on, since both together would ask for two
// different trailing edges and Auto Layout would have to break one.
void DetailActiveItemCell::updateOther(const std::vector<std::string>& other) {
  if (other.empty()) {
    NSLayoutConstraint::deactivate(fieldsValueConstraints_);
    NSLayoutConstraint::activate(fieldsEmptyConstraints_);
  } else {
    NSLayoutConstraint::deactivate(fieldsEmptyConstraints_);
    NSLayoutConstraint::activate(fieldsValueConstraints_);
  }
  otherTextView_->setHidden(other.empty());
  disclosureView_->setHidden(other.empty());
  otherTextView_->setText(viewModel ? viewModel->updateTextOther() : "");
}

// A new card has an empty `other` and no callback, so it shows no chevron and its taps do nothing
// until the owner sets them.
DetailActiveItemCellViewModel::DetailActiveItemCellViewModel(ItemDependencies dependencies,
                                                             std::string title,
                                                             std::string placeholder,
                                                             std::string text,
                                                             DetailActiveItemType type)
    : DetailCellViewModel(std::move(dependencies)),
      title(this, std::move(title)),
      placeholder(this, std::move(placeholder)),
      type(this, type),
      text(this, std::move(text)) {}

// Title and placeholder are keys to be translated, while `text` is shown as it is. Mind the order:
// type comes before text here but after it in the constructor.
std::shared_ptr<DetailActiveItemCellViewModel> DetailActiveItemCellViewModel::fromKeys(
    ItemDependencies dependencies, std::string_view titleKey, std::string_view placeholderKey,
    DetailActiveItemType type, std::string text) {
  return std::make_shared<DetailActiveItemCellViewModel>(
      std::move(dependencies), Translatable::localized(titleKey),
      Translatable::localized(placeholderKey), std::move(text), type);
}

void DetailActiveItemCellViewModel::didTapActiveText() const {
  // The copy keeps the string passed by reference to the callback unchanged, even if the callback
  // sets a new `text`.
  const std::string value = text.get();
  if (value.empty() || !activeTextTapped) return;
  activeTextTapped(type.get(), value);
}

std::string DetailActiveItemCellViewModel::updateTextOther() const {
  switch (type.get()) {
    case DetailActiveItemType::call:
      return Translatable::localized("detailview-detail-phone-other-fax-title");
    case DetailActiveItemType::email:
      // The count covers the further addresses only, not the one on the card: with three in
      // `other` the translation receives "3".
      return Translatable::localized("detailemailcell-other-more",
                                     std::to_string(other.get().size()));
    case DetailActiveItemType::link:
      break;
  }
  return "";
}

// The configuration takes a shared pointer from this object, so the view model must already be
// owned by one, as fromKeys arranges.
TableViewCellConfiguration DetailActiveItemCellViewModel::configuration() const {
  return detailCellConfiguration<DetailActiveItemCell>(*this);
}
