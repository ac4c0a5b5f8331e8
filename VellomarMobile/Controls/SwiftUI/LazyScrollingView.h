#pragma once

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// A demonstration of a lazily built list: a hundred sample rows, each built
// only when it comes on screen, which it tells by writing its index to the
// standard output.
class LazyScrollingView : public View {
 public:
  AnyView body() const override;
};

// Design-time sample: the list as it is.
struct LazyScrollingView_Previews {
  static AnyView previews();
};
