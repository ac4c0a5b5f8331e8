#pragma once

#include <optional>
#include <string>

#include "Platform/UI/CGGeometry.h"

// A font: family, size, weight and slant. A value type; the system font is
// the Inter family, its weights mapped onto Inter's faces (100 to 900).
class UIFont {
 public:
  // The platform's weight scale (`UIFont.Weight`): raw values from -1 to 1.
  struct Weight {
    CGFloat rawValue = 0;

    static constexpr Weight ultraLight() { return {-0.8}; }
    static constexpr Weight thin() { return {-0.6}; }
    static constexpr Weight light() { return {-0.4}; }
    static constexpr Weight regular() { return {0}; }
    static constexpr Weight medium() { return {0.23}; }
    static constexpr Weight semibold() { return {0.3}; }
    static constexpr Weight bold() { return {0.4}; }
    static constexpr Weight heavy() { return {0.56}; }
    static constexpr Weight black() { return {0.62}; }

    // The weight on the 100 to 900 scale of font files (regular 400, bold 700).
    int numericWeight() const;
    bool operator==(const Weight&) const = default;
  };

  // Symbolic traits of a font (`UIFontDescriptor.SymbolicTraits`).
  struct Traits {
    unsigned rawValue = 0;
    static constexpr Traits italic() { return {1}; }
    static constexpr Traits bold() { return {2}; }
    constexpr bool contains(Traits o) const { return (rawValue & o.rawValue) == o.rawValue; }
    constexpr Traits operator|(Traits o) const { return {rawValue | o.rawValue}; }
    bool operator==(const Traits&) const = default;
  };

  static constexpr const char* kSystemFamily = "Inter";

  // The system font at 17 points, regular.
  UIFont() = default;

  static UIFont systemFont(CGFloat size, Weight weight = Weight::regular());
  static UIFont boldSystemFont(CGFloat size);
  static UIFont italicSystemFont(CGFloat size);
  // A font of an installed family ("Inter", "DejaVu Sans"...), or none when
  // the family is not installed.
  static std::optional<UIFont> named(const std::string& family, CGFloat size);
  // Starts reading the font configuration and making the font map, on a
  // thread of its own, so that the first text measured waits less for it: a
  // program calls it first thing, before the rest of its start.
  static void prepareFonts();
  // The platform's default sizes: labels 17, system 14, small system 12.
  static constexpr CGFloat labelFontSize() { return 17; }
  static constexpr CGFloat systemFontSize() { return 14; }
  static constexpr CGFloat smallSystemFontSize() { return 12; }

  const std::string& familyName() const { return family_; }
  CGFloat pointSize() const { return size_; }
  Weight weight() const { return weight_; }
  Traits traits() const;
  bool isBold() const { return weight_.numericWeight() >= 700; }
  bool isItalic() const { return italic_; }

  UIFont withSize(CGFloat size) const;
  // The same family and size with the given traits added (bold sets the bold
  // weight, italic the slant).
  UIFont withTraits(Traits traits) const;

  // Metrics of the face, in points (Pango's measurements of the font).
  CGFloat ascender() const;
  CGFloat descender() const;  // negative, as the platform reports it
  CGFloat lineHeight() const;
  CGFloat capHeight() const;

  // "Inter 17 w400" style text for logs and dumps.
  std::string description() const;
  bool operator==(const UIFont&) const = default;

 private:
  std::string family_ = kSystemFamily;
  CGFloat size_ = 17;
  Weight weight_;
  bool italic_ = false;
};
