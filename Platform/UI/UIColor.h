#pragma once

#include <optional>
#include <string>

#include "Platform/UI/CGGeometry.h"

// A colour in the extended sRGB space: components may lie outside 0...1 (a
// brightness above 1 given to the hue constructor makes one); drawing clamps
// them. A value type: equality compares the four components exactly.
class UIColor {
 public:
  // Opaque black.
  constexpr UIColor() = default;
  constexpr UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
      : r_(red), g_(green), b_(blue), a_(alpha) {}

  // The platform's `init(hue:saturation:brightness:alpha:)`.
  static UIColor fromHSBA(CGFloat hue, CGFloat saturation, CGFloat brightness, CGFloat alpha);
  // The platform's `init(white:alpha:)`.
  static constexpr UIColor fromWhite(CGFloat white, CGFloat alpha) {
    return {white, white, white, alpha};
  }
  // A colour of the app's asset catalogue (see AssetCatalog), or none.
  static std::optional<UIColor> named(const std::string& name);

  static constexpr UIColor clear() { return {0, 0, 0, 0}; }
  static constexpr UIColor black() { return {0, 0, 0, 1}; }
  static constexpr UIColor white() { return {1, 1, 1, 1}; }
  static constexpr UIColor red() { return {1, 0, 0, 1}; }
  static constexpr UIColor green() { return {0, 1, 0, 1}; }
  static constexpr UIColor blue() { return {0, 0, 1, 1}; }
  static constexpr UIColor gray() { return {0.5, 0.5, 0.5, 1}; }
  static constexpr UIColor lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
  static constexpr UIColor darkGray() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
  static constexpr UIColor systemBlue() { return {0, 122.0 / 255, 1, 1}; }
  static constexpr UIColor systemGreen() { return {52.0 / 255, 199.0 / 255, 89.0 / 255, 1}; }
  static constexpr UIColor systemRed() { return {1, 59.0 / 255, 48.0 / 255, 1}; }
  static constexpr UIColor systemGray() { return {142.0 / 255, 142.0 / 255, 147.0 / 255, 1}; }
  // Text and background colours of the light appearance.
  static constexpr UIColor label() { return black(); }
  static constexpr UIColor secondaryLabel() { return {60.0 / 255, 60.0 / 255, 67.0 / 255, 0.6}; }
  static constexpr UIColor systemBackground() { return white(); }

  // The components; always available here, so both report true.
  bool getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
  bool getHue(CGFloat* hue, CGFloat* saturation, CGFloat* brightness, CGFloat* alpha) const;
  bool getWhite(CGFloat* white, CGFloat* alpha) const;

  constexpr CGFloat redComponent() const { return r_; }
  constexpr CGFloat greenComponent() const { return g_; }
  constexpr CGFloat blueComponent() const { return b_; }
  constexpr CGFloat alphaComponent() const { return a_; }

  UIColor withAlphaComponent(CGFloat alpha) const { return {r_, g_, b_, alpha}; }
  // Makes the colour the fill (stroke, both) colour of the current drawing
  // context (UIGraphicsGetCurrentContext); nothing without one.
  void setFill() const;
  void setStroke() const;
  void set() const;

  // The colour as drawing code takes it (the platform's `cgColor`).
  const UIColor& cgColor() const { return *this; }

  bool operator==(const UIColor&) const = default;
  // "#RRGGBBAA" of the components clamped to 0...1.
  std::string description() const;

 private:
  CGFloat r_ = 0, g_ = 0, b_ = 0, a_ = 1;
};

// Drawing code names colours by the platform's drawing type.
using CGColor = UIColor;
