#include "VellomarMobile/Controls/Detail/DetailCells/DetailWrappingCell.h"

#include <cmath>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/ScrollableStackView.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

std::shared_ptr<UIAction> wrappingValueTap(std::weak_ptr<NSObject> weak) {
  return UIAction::make([weak = std::move(weak)](UIAction&) {
    auto self = std::dynamic_pointer_cast<DetailWrappingCell>(weak.lock());
    if (self && self->viewModel) self->viewModel->didTapActiveText();
  });
}

}  // namespace

DetailWrappingCell::DetailWrappingCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : DetailCell(style, std::move(reuseIdentifier)),
      titleView_(DetailCellParts::titleLabel()),
      placeholderView_(DetailCellParts::placeholderLabel(2)),
      textView_(DetailCellParts::valueLabel(3)),
      longTextView_(
          fluent(DetailCellParts::valueLabel(0)).withTextAlignment(NSTextAlignment::natural)),
      disclosureView_(fluent(disclosureImageView()).withWidthConstraint(Sizes::disclosureWidth)) {
  actionTextView_ = actionTapOnView(textView_, wrappingValueTap(weak_from_this()));
  actionLongTextView_ = actionTapOnView(longTextView_, wrappingValueTap(weak_from_this()));
  contentTextView_ = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withDistribution(UIStackView::Distribution::fill)
                         .withSpacing(Sizes::spacingL)
                         .withArrangedSubviews({placeholderView_, actionTextView_});
  contentTitleView_ = fluent(std::make_shared<UIStackView>())
                          .withAxis(NSLayoutConstraint::Axis::horizontal)
                          .withDistribution(UIStackView::Distribution::fillProportionally)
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

DetailWrappingCell::DetailWrappingCell(
    const std::shared_ptr<DetailWrappingCellViewModel>& viewModel)
    : DetailWrappingCell(CellStyle::defaultStyle, cellIdentifier<DetailWrappingCell>()) {
  bind(viewModel, nullptr);
}

void DetailWrappingCell::bind(std::shared_ptr<DetailWrappingCellViewModel> model,
                              HeightChanged heightChanged) {
  heightChanged_ = heightChanged;
  DetailCell::bind(model, std::move(heightChanged));
  if (!model) return;
  const std::string text = model->text.get();
  const UIColor& colour =
      model->isActiveText() ? Colors::textActionPrimary() : Colors::textSecondary();
  textView_->setTextColor(colour);
  longTextView_->setTextColor(colour);
  disclosureView_->setHidden(text.empty() || model->isNotDetailCell());
  actionTextView_->setUserInteractionEnabled(model->isActiveText());
  actionLongTextView_->setUserInteractionEnabled(model->isActiveText());
  placeholderView_->setHidden(!text.empty());
  actionTextView_->setHidden(text.empty());
  titleView_->setText(model->title.get());
  placeholderView_->setText(model->placeholder.get());
  textView_->setText(text);
  longTextView_->setText(text);
  contentTextView_->layoutIfNeeded();
  ruledWidth_ = -1;
  applyTruncation();
}

bool DetailWrappingCell::applyTruncation() {
  const bool wasLong = contentTextView_->isHidden();
  const bool tooLong = isTruncated(*textView_);
  contentTextView_->setHidden(tooLong);
  actionLongTextView_->setHidden(!tooLong);
  ruledWidth_ = textView_->bounds().width();
  return wasLong != tooLong;
}

void DetailWrappingCell::layoutSubviews() {
  DetailCell::layoutSubviews();
  // The rule needs the value column's width: apply it again once the cell
  // is laid out at a width other than the one it was judged at. The column
  // is measured beside the title, where the short layout puts it.
  if (!viewModel || viewModel->text.get().empty()) return;
  const CGFloat width = contentView()->bounds().width();
  if (width <= 0 || std::abs(width - ruledWidth_) < 0.5) return;
  const bool wasLong = contentTextView_->isHidden();
  contentTextView_->setHidden(false);
  actionLongTextView_->setHidden(true);
  DetailCell::layoutSubviews();
  contentView()->layoutIfNeeded();
  const bool tooLong = isTruncated(*textView_);
  contentTextView_->setHidden(tooLong);
  actionLongTextView_->setHidden(!tooLong);
  ruledWidth_ = width;
  if (tooLong) contentView()->layoutIfNeeded();
  if (wasLong != tooLong && heightChanged_) heightChanged_();
}

void DetailWrappingCell::prepareForReuse() {
  DetailCell::prepareForReuse();
  contentTextView_->setHidden(false);
  actionLongTextView_->setHidden(true);
  heightChanged_ = nullptr;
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

std::shared_ptr<DetailWrappingCellViewModel> DetailWrappingCellViewModel::fromKeys(
    ItemDependencies dependencies, std::string_view titleKey, std::string_view placeholderKey,
    DetailWrappingItemType type, std::string text) {
  return std::make_shared<DetailWrappingCellViewModel>(
      std::move(dependencies), Translatable::localized(titleKey),
      Translatable::localized(placeholderKey), std::move(text), type);
}

void DetailWrappingCellViewModel::didTapActiveText() const {
  const std::string value = text.get();
  if (value.empty() || !isActiveText() || !activeTextTapped) return;
  activeTextTapped(type.get(), value);
}
