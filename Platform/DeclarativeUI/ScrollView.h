#pragma once

#include "Platform/DeclarativeUI/AnyView.h"

// Scrolls its content along an axis: takes the space offered, offers the
// content all it wants along the axis and the visible width (or height)
// across it. Content narrower than the view is centred across the axis.
AnyView ScrollView(const AnyView& content);
AnyView ScrollView(Axis axis, bool showsIndicators, const AnyView& content);
