/*
 * Shows a value either beside its title or below it, by keeping the same text in two labels and
 * hiding one. Binding fills both labels, then lays the cell out in the short form and checks
 * whether the three-line label cuts the text. The width of that check is remembered, so that
 * measuring the row repeats it only when the width has changed. A tap on either label goes through
 * its button to the view model, which passes it to the handler set there.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailWrappingCell.h"

#include <algorithm>
#include <cmath>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/ScrollableStackView.h"
#include "VellomarMobile/Foundation/Translatable.h"

// The stacks nest from the inside out: placeholder and short value form a column, the title stands
// beside it, the long value goes below both, and the chevron stands beside all of that. A hidden
// arranged view takes no room, so hiding is all it takes to switch layouts.
DetailWrappingCell::DetailWrappingCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : DetailCell(style, std::move(reuseIdentifier)),
      titleView_(DetailCellParts::titleLabel()),
      placeholderView_(DetailCellParts::placeholderLabel(2)),
      textView_(DetailCellParts::valueLabel(3)),
      longTextView_(
          fluent(DetailCellParts::valueLabel(0)).withTextAlignment(NSTextAlignment::natural)),
      disclosureView_(fluent(disclosureImageView()).withWidthConstraint(Sizes::disclosureWidth)) {
  // The buttons live in this cell's tree, so the cell outlives them.
  const auto tap = [this](UIAction&) {
    // The model is looked up at the time of the tap, so the actions made once here serve whichever
    // model is bound then.
    if (viewModel) viewModel->didTapActiveText();
  };
  actionTextView_ = actionTapOnView(textView_, UIAction::make(tap));
  actionLongTextView_ = actionTapOnView(longTextView_, UIAction::make(tap));
  contentTextView_ = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withDistribution(UIStackView::Distribution::fill)
                         .withSpacing(Sizes::spacingL)
                         .withArrangedSubviews({placeholderView_, actionTextView_});
  // The title keeps to its text's width beside a value, which takes the
  // rest; alone on its line it fills it.
  titleView_->setContentHuggingPriority(UILayoutPriority(999),
                                        NSLayoutConstraint::Axis::horizontal);
  contentTitleView_ = fluent(std::make_shared<UIStackView>())
                          .withAxis(NSLayoutConstraint::Axis::horizontal)
                          .withDistribution(UIStackView::Distribution::fill)
                          .withSpacing(Sizes::spacingL)
                          .withArrangedSubviews({titleView_, contentTextView_});
  contentStackView_ = fluent(std::make_shared<UIStackView>())
                          .withAxis(NSLayoutConstraint::Axis::vertical)
                          .withDistribution(UIStackView::Distribution::fill)
                          .withSpacing(0)
                          .withArrangedSubviews({contentTitleView_, actionLongTextView_});
  containerView_ = fluent(std::make_shared<UIStackView>())
                       .withAxis(NSLayoutConstraint::Axis::horizontal)
                       .withLayoutMarginsRelativeArrangement(true)
                       .withDirectionalLayoutMargins(
                           {Sizes::spacingS, Sizes::spacingM, Sizes::spacingS, Sizes::spacingM})
                       .withSpacing(Sizes::spacingSS)
                       .withArrangedSubviews({contentStackView_, disclosureView_});
  cardView_ = fluent(std::make_shared<UIStackView>())
                  .withAxis(NSLayoutConstraint::Axis::vertical)
                  .withBackgroundColor(Colors::cellBackground())
                  .withSpacing(0)
                  .withArrangedSubviews({containerView_, horizontalDivider()});
  DetailCellParts::install(*contentView(), cardView_);
}

void DetailWrappingCell::bind(std::shared_ptr<DetailWrappingCellViewModel> model,
                              HeightChanged heightChanged) {
  // The model is copied into the call because it is still needed below.
  DetailCell::bind(model, std::move(heightChanged));
  if (!model) return;
  const std::string text = model->text.get();
  const UIColor& colour =
      model->isActiveText() ? Colors::textActionPrimary() : Colors::textSecondary();
  textView_->setTextColor(colour);
  longTextView_->setTextColor(colour);
  disclosureView_->setHidden(text.empty() || model->isNotDetailCell());
  // With interaction off, a touch on plain text is not caught by the button and passes to the
  // views behind it.
  actionTextView_->setUserInteractionEnabled(model->isActiveText());
  actionLongTextView_->setUserInteractionEnabled(model->isActiveText());
  // Exactly one of placeholder and short value is unhidden within their column; `applyTruncation`
  // hides or shows the column as a whole.
  placeholderView_->setHidden(!text.empty());
  actionTextView_->setHidden(text.empty());
  titleView_->setText(model->title.get());
  placeholderView_->setText(model->placeholder.get());
  textView_->setText(text);
  longTextView_->setText(text);
  // Comes last, since the check needs the new text in the label and the chevron and placeholder in
  // their final state. It also runs when the width is unchanged, because a new value can need the
  // other layout.
  applyTruncation(bounds().width());
}

void DetailWrappingCell::applyTruncation(CGFloat width) {
  // The value column's width comes from laying the short layout out at the
  // width; a cell with no width yet judges every value too long, until it
  // is measured.
  contentTextView_->setHidden(false);
  // Return to the short layout before measuring: after an earlier "too long" the column is hidden
  // and its label would not be laid out at its real width.
  actionLongTextView_->setHidden(true);
  // The cell takes on the width itself, keeping its origin and a height of at least 1, and lays
  // out at once so that the label has its final size when it is checked below.
  if (width > 0) {
    setFrame({frame().origin, {width, std::max<CGFloat>(frame().height(), 1)}});
    layoutIfNeeded();
  }
  const bool tooLong = isTruncated(*textView_);
  contentTextView_->setHidden(tooLong);
  actionLongTextView_->setHidden(!tooLong);
  // Stored even when it is 0, so a cell bound before it has a width is judged again at the first
  // real one.
  ruledWidth_ = width;
}

// The check has to precede the base class's measuring, because the label left showing decides the
// height.
CGFloat DetailWrappingCell::fittingHeight(CGFloat width) {
  // Differences under half a point count as the same width: after 320, a call with 320.3 keeps the
  // layout and one with 321 checks again. An empty value has nothing to cut and is skipped.
  if (viewModel && !viewModel->text.get().empty() && std::abs(width - ruledWidth_) >= 0.5) {
    applyTruncation(width);
  }
  return DetailCell::fittingHeight(width);
}

void DetailWrappingCell::prepareForReuse() {
  DetailCell::prepareForReuse();
  contentTextView_->setHidden(false);
  actionLongTextView_->setHidden(true);
  // No real width is within half a point of -1, so the next measuring of a value checks it afresh.
  ruledWidth_ = -1;
}

DetailWrappingCellViewModel::DetailWrappingCellViewModel(ItemDependencies dependencies,
                                                         std::string title, std::string placeholder,
                                                         std::string text,
                                                         DetailWrappingItemType type)
    : DetailCellViewModel(std::move(dependencies)),
      title(this, std::move(title)),
      placeholder(this, std::move(placeholder)),
      type(this, type),
      text(this, std::move(text)) {}

// The texts are localised here, once; the constructor expects them ready for display.
std::shared_ptr<DetailWrappingCellViewModel> DetailWrappingCellViewModel::fromKeys(
    ItemDependencies dependencies, std::string_view titleKey, std::string_view placeholderKey,
    DetailWrappingItemType type, std::string text) {
  return std::make_shared<DetailWrappingCellViewModel>(
      std::move(dependencies), Translatable::localized(titleKey),
      Translatable::localized(placeholderKey), std::move(text), type);
}

// Works on a copy of the text, so the handler's value stays the same even if it changes the model.
// An empty value, an inactive text or an unset handler makes the tap do nothing.
void DetailWrappingCellViewModel::didTapActiveText() const {
  const std::string value = text.get();
  if (value.empty() || !isActiveText() || !activeTextTapped) return;
  activeTextTapped(type.get(), value);
}

TableViewCellConfiguration DetailWrappingCellViewModel::configuration() const {
  return detailCellConfiguration<DetailWrappingCell>(*this);
}
