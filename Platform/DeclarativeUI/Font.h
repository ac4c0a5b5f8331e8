#pragma once

#include <string>

#include "Platform/UI/UIFont.h"

// A declarative font: a system text style, a system font of a size and
// weight, or a platform font. A value type.
class Font {
 public:
  enum class Weight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };
  enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    subheadline,
    body,
    callout,
    footnote,
    caption,
    caption2,
  };

  // The body style (17 points, regular).
  Font() = default;
  // The platform font as it stands (the platform's `Font(_ font: UIFont)`).
  explicit Font(const UIFont& font) : font_(font) {}

  static Font system(CGFloat size, Weight weight = Weight::regular);
  static Font system(TextStyle style);
  static Font custom(const std::string& family, CGFloat size);

  static Font largeTitle() { return system(TextStyle::largeTitle); }
  static Font title() { return system(TextStyle::title); }
  static Font title2() { return system(TextStyle::title2); }
  static Font title3() { return system(TextStyle::title3); }
  static Font headline() { return system(TextStyle::headline); }
  static Font subheadline() { return system(TextStyle::subheadline); }
  static Font body() { return system(TextStyle::body); }
  static Font callout() { return system(TextStyle::callout); }
  static Font footnote() { return system(TextStyle::footnote); }
  static Font caption() { return system(TextStyle::caption); }
  static Font caption2() { return system(TextStyle::caption2); }

  Font weight(Weight weight) const;
  Font bold() const { return weight(Weight::bold); }
  Font italic() const;

  // The platform font drawn for this font.
  const UIFont& uiFont() const { return font_; }
  static UIFont::Weight uiWeight(Weight weight);

  bool operator==(const Font&) const = default;

 private:
  UIFont font_ = UIFont::systemFont(17);
};
