/*
 * Draws horizontal and vertical rules as rectangles fixed in one dimension, coloured by the
 * surroundings or by the outline variant.
 */
#include "VellomarMobile/Controls/SwiftUI/Line.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"

AnyView Line::body() const {
  // No width is given, so the rectangle takes whatever width the parent offers.
  return Rectangle().frame(std::nullopt, height);
}

AnyView Line::outlineBorder() const {
  // Wrapping a copy of this rule carries its own thickness along.
  return AnyView(*this).foregroundColor(DeclarativeColors::borderOutline());
}

AnyView LineV::body() const {
  return Rectangle().frame(width, std::nullopt);
}

AnyView LineV::outlineBorder() const {
  return AnyView(*this).foregroundColor(DeclarativeColors::borderOutline());
}

AnyView Line_Previews::previews() {
  return VStack({.spacing = Sizes::spacingM},
                {Line().outlineBorder().padding(), Line(24).outlineBorder().padding(),
                 LineV().outlineBorder()})
      .padding(Sizes::spacingM);
}
