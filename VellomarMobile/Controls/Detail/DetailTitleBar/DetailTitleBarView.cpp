/*
 * Lays out the views a subclass supplies, leaving out those that are null. Each view is added and
 * pinned to the bar first, and the constraints between neighbours follow.
 */
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"

#include "Platform/UI/UIButton.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// Calls virtual methods of the subclass, so it must run after construction. Meant to run once,
// since a second run would add every constraint again.
void DetailTitleBarView::didInit() {
  BindableView::didInit();
  const auto leading = leadingView();
  const auto title = titleView();
  const auto trailing = trailingView();
  if (leading) {
    addConstrainedSubviews(*this, {leading});
    // Only a button has an image to shift; another kind of leading view stays as it is. The
    // negative inset is the left one.
    if (auto* button = dynamic_cast<UIButton*>(leading.get())) {
      button->setImageEdgeInsets({0, -Sizes::spacingL, 0, 0});
    }
    // The width is a minimum: in a bar 44 high, a small icon still gets a 44 by 44 tap area, while
    // a longer text can widen it.
    NSLayoutConstraint::activate({
        leading->leadingAnchor().constraintEqualTo(leadingAnchor()),
        leading->centerYAnchor().constraintEqualTo(centerYAnchor()),
        leading->widthAnchor().constraintGreaterThanOrEqualTo(heightAnchor()),
        leading->heightAnchor().constraintEqualTo(heightAnchor()),
    });
  }
  if (title) {
    addConstrainedSubviews(*this, {title});
    NSLayoutConstraint::activate({
        title->centerXAnchor().constraintEqualTo(centerXAnchor()),
        title->centerYAnchor().constraintEqualTo(centerYAnchor()),
    });
  }
  if (trailing) {
    addConstrainedSubviews(*this, {trailing});
    NSLayoutConstraint::activate({
        trailing->centerYAnchor().constraintEqualTo(centerYAnchor()),
        trailing->trailingAnchor().constraintEqualTo(trailingAnchor()),
        trailing->widthAnchor().constraintGreaterThanOrEqualTo(heightAnchor()),
        trailing->heightAnchor().constraintEqualTo(heightAnchor()),
    });
  }
  // A constraint between two views needs a common ancestor, so this waits until both are in the
  // bar.
  if (leading && title) {
    title->leadingAnchor()
        .constraintGreaterThanOrEqualTo(leading->trailingAnchor(), Sizes::spacingM)
        ->setActive(true);
  }
  if (title && trailing) {
    title->trailingAnchor()
        .constraintLessThanOrEqualTo(trailing->leadingAnchor(), Sizes::spacingM)
        ->setActive(true);
  }
  if (leading && trailing) {
    leading->trailingAnchor()
        .constraintLessThanOrEqualTo(trailing->leadingAnchor(), Sizes::spacingM)
        ->setActive(true);
  }
  // The intrinsic size is the expanded fitting size, and required priority makes the bar hold to
  // it as strongly as possible on both axes.
  setContentCompressionResistancePriority(UILayoutPriority::required(),
                                          NSLayoutConstraint::Axis::horizontal);
  setContentCompressionResistancePriority(UILayoutPriority::required(),
                                          NSLayoutConstraint::Axis::vertical);
}
