/*
 * Fills part of the offered height with a rectangle: in a space 800 points high it is 800 * 0.75 =
 * 600 points high.
 */
#include "VellomarMobile/Controls/SwiftUI/RefreshBackgroundView.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"

AnyView RefreshBackgroundView::body() const {
  return GeometryReader([](const GeometryProxy& proxy) -> AnyView {
    return Rectangle().frame(std::nullopt, proxy.frame(CoordinateSpace::global()).height() * 0.75);
  });
}

AnyView RefreshBackgroundView_Previews::previews() {
  return AnyView(RefreshBackgroundView()).foregroundColor(DeclarativeColors::brandPrimary());
}
