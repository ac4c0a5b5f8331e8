#pragma once

#include "Platform/UI/CGGeometry.h"

class UIView;

// Places a page's empty-state panel: as wide as the page, centred
// `centreOffset` points below the page's middle where there is room (a
// weak wish that floors set by the page's header override), and always
// clear of the floating bars at the bottom.
void placeDetailPageEmptyState(UIView& empty, UIView& page, CGFloat centreOffset = 0);
