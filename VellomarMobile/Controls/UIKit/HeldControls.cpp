/*
 * Walks a view tree depth first, disabling controls and remembering them weakly until release.
 * Controls already disabled are skipped, so holding twice records nothing twice.
 */
#include "VellomarMobile/Controls/UIKit/HeldControls.h"

#include <utility>

#include "Platform/UI/UIControl.h"

void HeldControls::hold(UIView& view) {
  if (auto* control = dynamic_cast<UIControl*>(&view); control && control->isEnabled()) {
    held_.push_back(std::static_pointer_cast<UIControl>(control->shared_from_this()));
    control->setEnabled(false);
  }
  for (const auto& subview : view.subviews()) hold(*subview);
}

void HeldControls::release() {
  for (const auto& weak : std::exchange(held_, {})) {
    if (const auto control = weak.lock()) control->setEnabled(true);
  }
}
