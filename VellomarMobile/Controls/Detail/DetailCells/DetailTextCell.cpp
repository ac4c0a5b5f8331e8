/*
 * Lays out a card with a title and a value, and switches between its looks from the view model's
 * state. The constructor creates the views once and sets up three constraint groups beside the
 * permanent ones; binding then swaps those groups, shows or hides views and writes the texts. The
 * value goes to two views, a label in a stack and a button that serves as a pill, and the card's
 * type decides which of them shows. The view model holds finished texts and hands the table this
 * cell class through its configuration.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailTextCell.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"

// Members are initialised in the header's declaration order, so `textView_` and `textMoreView_`
// must stay declared before `textStackView_`, which takes them as arranged subviews. The pill
// takes no touches of its own: the button is used for its padding and rounded corners.
DetailTextCell::DetailTextCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : DetailCell(style, std::move(reuseIdentifier)),
      cardView_(DetailCellParts::cardView()),
      titleView_(DetailCellParts::titleLabel()),
      placeholderView_(DetailCellParts::placeholderLabel(2)),
      textView_(DetailCellParts::valueLabel(3)),
      textMoreView_(fluent(DetailCellParts::valueLabel(1)).withText("").withHidden(true)),
      textStackView_(fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withAlignment(UIStackView::Alignment::fill)
                         .withSpacing(0)
                         .withArrangedSubviews({textView_, textMoreView_})),
      textBackgroundView_(
          fluent(std::make_shared<UIButton>())
              .withTitle(std::string(String::preLayout), UIControl::State::normal())
              .withTitleFont(Fonts::cardPrimaryTitle())
              .withTitleColor(Colors::textInverse(), UIControl::State::normal())
              .withUserInteraction(false)
              .withBackgroundColor(Colors::detailTextCellBackground())
              .withInsets({Sizes::spacingXSS, Sizes::spacingS, Sizes::spacingXSS, Sizes::spacingS},
                          0)
              .withCornerRadius(Sizes::radiusSL)
              .withHidden(true)
              .withHeightConstraint(Sizes::textCellBgHeight)),
      disclosureView_(disclosureImageView()) {
  auto& card = *cardView_;
  DetailCellParts::install(*contentView(), cardView_);
  // The views must be in the card before the constraints below are activated, as a constraint
  // needs its views to share an ancestor.
  addConstrainedSubviews(
      card, {titleView_, placeholderView_, textStackView_, textBackgroundView_, disclosureView_});
  // Used without a value, when the chevron is hidden and the placeholder can run to the card's
  // margin. Hidden views still take part in layout, so the stack needs a trailing edge here too.
  fieldsEmptyConstraints_ = {
      placeholderView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      textStackView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
  };
  // Used with a value, when the content ends short of the chevron. The pill has a trailing edge in
  // this group alone, which is enough because it shows only with a value.
  fieldsValueConstraints_ = {
      placeholderView_->trailingAnchor().constraintEqualTo(disclosureView_->leadingAnchor(),
                                                           -Sizes::spacingSS),
      textStackView_->trailingAnchor().constraintEqualTo(disclosureView_->leadingAnchor(),
                                                         -Sizes::spacingSS),
      textBackgroundView_->trailingAnchor().constraintEqualTo(disclosureView_->leadingAnchor(),
                                                              -Sizes::spacingSS),
  };
  // On a card 320 points wide the title gets at most 0.45 × 320 = 144 points. The cap is a group
  // of its own because it depends on what the value is, not on whether there is one.
  fieldsMaxTitleConstraints_ = {
      titleView_->widthAnchor().constraintLessThanOrEqualTo(card.widthAnchor(), 0.45)};
  // These hold in every state. Title and stack share their top and their vertical centre, so they
  // have equal heights, and the stack's bottom ties that height to the card's: a title that wraps
  // makes the whole card taller. The title has to end before the placeholder, the stack and the
  // pill, whichever of them is showing.
  NSLayoutConstraint::activate({
      titleView_->topAnchor().constraintEqualTo(card.topAnchor(), Sizes::spacingM),
      titleView_->leadingAnchor().constraintEqualTo(card.leadingAnchor(), Sizes::spacingM),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(placeholderView_->leadingAnchor(),
                                                               -Sizes::spacingL),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(textStackView_->leadingAnchor(),
                                                               -Sizes::spacingL),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(textBackgroundView_->leadingAnchor(),
                                                               -Sizes::spacingL),
      titleView_->bottomAnchor().constraintLessThanOrEqualTo(card.bottomAnchor(), -Sizes::spacingM),
      titleView_->centerYAnchor().constraintEqualTo(textStackView_->centerYAnchor()),
      titleView_->centerYAnchor().constraintEqualTo(textBackgroundView_->centerYAnchor()),
      placeholderView_->centerYAnchor().constraintEqualTo(titleView_->centerYAnchor()),
      textStackView_->topAnchor().constraintEqualTo(titleView_->topAnchor()),
      textStackView_->bottomAnchor().constraintEqualTo(card.bottomAnchor(), -Sizes::spacingM),
      textStackView_->widthAnchor().constraintGreaterThanOrEqualToConstant(Sizes::textCellMinWidth),
      disclosureView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      disclosureView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      disclosureView_->widthAnchor().constraintEqualToConstant(Sizes::disclosureWidth),
      DetailCellParts::spread(*textStackView_, *titleView_),
  });
  // A new cell starts in the empty layout with a capped title, so its trailing edges are settled
  // before the first bind.
  NSLayoutConstraint::activate(fieldsEmptyConstraints_);
  NSLayoutConstraint::activate(fieldsMaxTitleConstraints_);
}

void DetailTextCell::bind(std::shared_ptr<DetailTextCellViewModel> model,
                          HeightChanged heightChanged) {
  // The model is passed on as a copy, not moved, because it is read again below. A null model
  // still reaches the base class, and this method then writes no texts.
  DetailCell::bind(model, std::move(heightChanged));
  if (!model) return;
  updateFormatCell(*model);
  titleView_->setText(model->title.get());
  placeholderView_->setText(model->placeholder.get());
  updateSelection(*model);
}

// Sets both outcomes of each choice, so a reused cell keeps nothing of its last card's look. With
// the text "Sales" and the second line "+2", the value gets one line; with "Sales" alone it may
// take three.
void DetailTextCell::updateFormatCell(const DetailTextCellViewModel& model) {
  const bool hasText = !model.text.get().empty();
  const bool hasMore = !model.textMore.get().empty();
  textMoreView_->setHidden(!hasMore);
  textView_->setNumberOfLines(hasMore ? 1 : 3);
  // Stack and pill never show together, and an empty text hides both, even if `textMore` is set.
  textStackView_->setHidden(model.isCandidateMatches() || !hasText);
  textBackgroundView_->setHidden(!(model.isCandidateMatches() && hasText));
  // The old group goes before the new one comes: with both active, the stack would have to end at
  // the card's margin and before the chevron at once, which cannot be satisfied.
  if (hasText) {
    NSLayoutConstraint::deactivate(fieldsEmptyConstraints_);
    NSLayoutConstraint::activate(fieldsValueConstraints_);
  } else {
    NSLayoutConstraint::deactivate(fieldsValueConstraints_);
    NSLayoutConstraint::activate(fieldsEmptyConstraints_);
  }
  placeholderView_->setHidden(hasText);
  disclosureView_->setHidden(!hasText);
  if (model.isViewArrowField()) {
    NSLayoutConstraint::deactivate(fieldsMaxTitleConstraints_);
    titleView_->setNumberOfLines(3);
  } else {
    NSLayoutConstraint::activate(fieldsMaxTitleConstraints_);
    titleView_->setNumberOfLines(1);
  }
}

// Fills label and pill alike, whichever is hidden, so that `updateFormatCell` alone decides what
// is seen.
void DetailTextCell::updateSelection(const DetailTextCellViewModel& model) {
  textView_->setText(model.text.get());
  textView_->invalidateIntrinsicContentSize();
  textMoreView_->setText(model.textMore.get());
  textBackgroundView_->setTitle(model.text.get(), UIControl::State::normal());
}

DetailTextCellViewModel::DetailTextCellViewModel(ItemDependencies dependencies, std::string title,
                                                 std::string placeholder, std::string text,
                                                 std::string textMore, DetailTextItemType type)
    : DetailCellViewModel(std::move(dependencies)),
      title(this, std::move(title)),
      placeholder(this, std::move(placeholder)),
      type(this, type),
      text(this, std::move(text)),
      textMore(this, std::move(textMore)) {}

// Looks both keys up once, at creation. The type comes before the texts here so that those can
// default to empty; the constructor takes it last.
std::shared_ptr<DetailTextCellViewModel> DetailTextCellViewModel::fromKeys(
    ItemDependencies dependencies, std::string_view titleKey, std::string_view placeholderKey,
    DetailTextItemType type, std::string text, std::string textMore) {
  return std::make_shared<DetailTextCellViewModel>(
      std::move(dependencies), Translatable::localized(titleKey),
      Translatable::localized(placeholderKey), std::move(text), std::move(textMore), type);
}

// Goes by the text, not by `type`: the value must equal the translation found at the time of the
// call.
bool DetailTextCellViewModel::isViewArrowField() const {
  return text.get() == Translatable::localized("detailcellview-view-title");
}

// Defined here because it needs the complete cell class, whose header already includes the view
// model's.
TableViewCellConfiguration DetailTextCellViewModel::configuration() const {
  return detailCellConfiguration<DetailTextCell>(*this);
}
