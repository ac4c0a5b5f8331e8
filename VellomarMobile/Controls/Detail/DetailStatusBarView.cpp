/*
 * Draws a status as a pill around one label. The setters write straight to the label or the layer
 * and keep the value for the getters, while the rounding is worked out at layout.
 */
#include "VellomarMobile/Controls/Detail/DetailStatusBarView.h"

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"

DetailStatusBarView::DetailStatusBarView(const CGRect& frame)
    : UIButton(frame),
      statusColor_(Colors::brandPrimary()),
      statusLabel_(fluent(std::make_shared<UILabel>()).withFont(Fonts::stageTitle())) {
  const auto& label = statusLabel_;
  addConstrainedSubviews(*this, {label});
  // The view reports no intrinsic size, so its width comes from the label plus the two side
  // insets, and its height from the constant.
  NSLayoutConstraint::activate({
      heightAnchor().constraintEqualToConstant(Sizes::statusBarHeight),
      label->topAnchor().constraintEqualTo(topAnchor()),
      label->leadingAnchor().constraintEqualTo(leadingAnchor(), Sizes::spacingS),
      label->trailingAnchor().constraintEqualTo(trailingAnchor(), -Sizes::spacingS),
      label->bottomAnchor().constraintEqualTo(bottomAnchor()),
  });
}

// Only the label gets capitals: after "Open" it shows "OPEN" while status() still returns "Open".
// The move comes last because the label's text is made from the same value.
void DetailStatusBarView::setStatus(std::optional<std::string> status) {
  statusLabel_->setText(status ? std::optional(uppercased(*status, Locale::current()))
                               : std::nullopt);
  status_ = std::move(status);
}

void DetailStatusBarView::setStatusColor(const UIColor& color) {
  statusLabel_->setTextColor(color);
  statusColor_ = color;
}

// Paints even when the type is unchanged, so setting the initial active type still gives a new
// pill its colours. The text colour goes to the label only; statusColor() is not affected.
void DetailStatusBarView::setStatusViewType(StatusViewType type) {
  const bool active = type == StatusViewType::active;
  statusLabel_->setTextColor(active ? Colors::statusActiveText() : Colors::statusInActiveText());
  layer().setBackgroundColor(active ? Colors::statusActiveBackground()
                                    : Colors::statusInActiveBackground());
  statusViewType_ = type;
}

void DetailStatusBarView::layoutSubviews() {
  UIButton::layoutSubviews();
  // Half the height gives round ends, 12 for a height of 24. The bounds are read after the base
  // class has laid out.
  layer().setCornerRadius(bounds().height() / 2);
}
