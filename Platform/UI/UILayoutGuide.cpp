/*
 * Finds a guide's rectangle in its view's coordinates, from the view's bounds and insets or, for
 * content and custom guides, from the layout engine.
 */
#include "Platform/UI/UILayoutGuide.h"

#include "Platform/UI/Layout/LayoutEngine.h"
#include "Platform/UI/UIView.h"

CGRect UILayoutGuide::layoutFrame() const {
  const UIView* owner = owningView_;
  if (!owner) return {};
  const CGRect bounds = owner->bounds();
  switch (role_) {
    case Role::safeArea:
      return owner->safeAreaInsets().inset(bounds);
    case Role::layoutMargins: {
      // A margin of 8 and a safe area of 47 make an inset of 55.
      const UIEdgeInsets margins = owner->insetsLayoutMarginsFromSafeArea()
                                       ? owner->layoutMargins() + owner->safeAreaInsets()
                                       : owner->layoutMargins();
      return margins.inset(bounds);
    }
    case Role::scrollFrame:
      return bounds;
    case Role::scrollContent:
    case Role::custom:
      break;
  }
  LayoutEngine* engine = owner->subtreeLayoutEngine();
  if (!engine) return {};
  const auto mine = engine->rect(*this);
  const auto theirs = engine->rect(*owner);
  if (!mine || !theirs) return {};
  // Subtracts the view's origin: a guide at x 30 in a view at 10 gives 20.
  return mine->offsetBy(-theirs->origin.x, -theirs->origin.y);
}
