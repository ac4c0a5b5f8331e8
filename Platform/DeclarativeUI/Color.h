#pragma once

#include <string>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/UI/UIColor.h"

// A declarative colour: a value for foreground colours, fills and shadows,
// and a view that fills the space offered to it.
class Color : public AnyView {
 public:
  // Black.
  Color();
  // The platform colour (the platform's `Color(uiColor:)`).
  explicit Color(const UIColor& color);
  Color(CGFloat red, CGFloat green, CGFloat blue, CGFloat opacity = 1);

  // A colour of the app's asset catalogue; clear when it has none of that name.
  static Color named(const std::string& name);

  static Color clear() { return Color(UIColor::clear()); }
  static Color black() { return Color(UIColor::black()); }
  static Color white() { return Color(UIColor::white()); }
  static Color gray() { return Color(UIColor::systemGray()); }
  static Color red() { return Color(UIColor::systemRed()); }
  static Color green() { return Color(UIColor::systemGreen()); }
  static Color blue() { return Color(UIColor::systemBlue()); }
  static Color orange() { return Color(1, 149.0 / 255, 0); }
  static Color yellow() { return Color(1, 204.0 / 255, 0); }
  static Color pink() { return Color(1, 45.0 / 255, 85.0 / 255); }
  static Color purple() { return Color(175.0 / 255, 82.0 / 255, 222.0 / 255); }
  // The text colours of the light appearance.
  static Color primary() { return Color(UIColor::label()); }
  static Color secondary() { return Color(UIColor::secondaryLabel()); }
  static Color accentColor() { return Color(UIColor::systemBlue()); }

  // The colour with its alpha multiplied by `opacity`.
  Color opacity(double opacity) const;
  const UIColor& uiColor() const { return color_; }

  bool operator==(const Color& other) const { return color_ == other.color_; }

 private:
  UIColor color_;
};
