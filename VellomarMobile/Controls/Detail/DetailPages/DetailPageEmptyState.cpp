/*
 * Adds the panel to the page and ties it to the page's sides, middle and bottom by constraints.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageEmptyState.h"

#include <memory>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

void placeDetailPageEmptyState(UIView& empty, UIView& page, CGFloat centreOffset) {
  // The panel must already be owned by a shared_ptr.
  auto panel = std::static_pointer_cast<UIView>(empty.shared_from_this());
  addConstrainedSubviews(page, {panel});
  // Activated only after the panel is in the page, since constraints need a common ancestor. The
  // low priority lets the centring give way to the required bottom limit when both cannot hold.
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
