#pragma once

#include <memory>

#include "Platform/UI/NSLayoutConstraint.h"

class UIView;

// MARK: Rules and spacers (the rest of the form kit: FormKitFactories.h)

// A rule of a fixed height across the width it is placed in.
std::shared_ptr<UIView> horizontalDivider(CGFloat height = 1);
// A rule of a fixed width along the height it is placed in.
std::shared_ptr<UIView> verticalDivider(CGFloat width = 1);
// An empty view that gives way before content along the axis.
std::shared_ptr<UIView> spacer(NSLayoutConstraint::Axis axis = NSLayoutConstraint::Axis::vertical);
std::shared_ptr<UIView> horizontalSpacer();
std::shared_ptr<UIView> verticalSpacer();
