#pragma once

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// Places a page's empty-state panel: as wide as the page, centred
// `centreOffset` points below the page's middle where there is room (a
// weak wish that floors set by the page's header override), and always
// clear of the floating bars at the bottom.
inline void placeDetailPageEmptyState(UIView& empty, UIView& page, CGFloat centreOffset = 0) {
  auto panel = std::static_pointer_cast<UIView>(empty.shared_from_this());
  addConstrainedSubviews(page, {panel});
  NSLayoutConstraint::activate({
      fluent(empty.centerYAnchor().constraintEqualTo(page.centerYAnchor(), centreOffset))
          .withPriority(UILayoutPriority::defaultLow())
          .get(),
      empty.bottomAnchor().constraintLessThanOrEqualTo(page.bottomAnchor(),
                                                       Sizes::spacingL - Sizes::scrollInsetBottom),
      empty.leadingAnchor().constraintEqualTo(page.leadingAnchor()),
      empty.trailingAnchor().constraintEqualTo(page.trailingAnchor()),
  });
}
