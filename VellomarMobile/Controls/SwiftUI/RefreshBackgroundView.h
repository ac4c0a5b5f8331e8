#pragma once

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The background of a list's pull-to-refresh area: a rectangle in the
// current foreground colour over the upper three quarters of the space it is
// given.
class RefreshBackgroundView : public View {
 public:
  AnyView body() const override;
};

// Design-time sample: the background in the brand colour.
struct RefreshBackgroundView_Previews {
  static AnyView previews();
};
