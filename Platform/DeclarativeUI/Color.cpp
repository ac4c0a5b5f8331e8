/*
 * Colour constructors end in the `UIColor` one, which keeps the colour twice: as the view's
 * description and as `color_`.
 */
#include "Platform/DeclarativeUI/Color.h"

#include "Platform/DeclarativeUI/Graph/ShapeNode.h"

Color::Color() : Color(UIColor::black()) {}

Color::Color(const UIColor& color) : AnyView(declarative::describeColor(color)), color_(color) {}

Color::Color(CGFloat red, CGFloat green, CGFloat blue, CGFloat opacity)
    : Color(UIColor(red, green, blue, opacity)) {}

Color Color::named(const std::string& name) {
  return Color(UIColor::named(name).value_or(UIColor::clear()));
}

Color Color::opacity(double opacity) const {
  // Alpha 0.5 with opacity 0.5 gives 0.25.
  return Color(color_.withAlphaComponent(color_.alphaComponent() * opacity));
}
