/*
 * Maps declarative fonts to platform fonts. Text styles resolve to a fixed size and weight of the
 * system font, and the modifiers return a new font, leaving the one they are called on unchanged.
 */
#include "Platform/DeclarativeUI/Font.h"

UIFont::Weight Font::uiWeight(Weight weight) {
  switch (weight) {
    case Weight::ultraLight:
      return UIFont::Weight::ultraLight();
    case Weight::thin:
      return UIFont::Weight::thin();
    case Weight::light:
      return UIFont::Weight::light();
    case Weight::regular:
      return UIFont::Weight::regular();
    case Weight::medium:
      return UIFont::Weight::medium();
    case Weight::semibold:
      return UIFont::Weight::semibold();
    case Weight::bold:
      return UIFont::Weight::bold();
    case Weight::heavy:
      return UIFont::Weight::heavy();
    case Weight::black:
      return UIFont::Weight::black();
  }
  // Reached just for a value outside the enumeration.
  return UIFont::Weight::regular();
}

Font Font::system(CGFloat size, Weight weight) {
  return Font(UIFont::systemFont(size, uiWeight(weight)));
}

Font Font::system(TextStyle style) {
  switch (style) {
    case TextStyle::largeTitle:
      return system(34);
    case TextStyle::title:
      return system(28);
    case TextStyle::title2:
      return system(22);
    case TextStyle::title3:
      return system(20);
    case TextStyle::headline:
      return system(17, Weight::semibold);
    case TextStyle::subheadline:
      return system(15);
    case TextStyle::body:
      return system(17);
    case TextStyle::callout:
      return system(16);
    case TextStyle::footnote:
      return system(13);
    case TextStyle::caption:
      return system(12);
    case TextStyle::caption2:
      return system(11);
  }
  return system(17);
}

// A family the platform cannot find falls back to the system font of the same size.
Font Font::custom(const std::string& family, CGFloat size) {
  if (auto font = UIFont::named(family, size)) return Font(*font);
  return system(size);
}

Font Font::weight(Weight weight) const {
  // The system font is made anew in the wanted weight, which loses the italic trait, so that is
  // put back.
  if (font_.familyName() == UIFont::kSystemFamily) {
    UIFont font = UIFont::systemFont(font_.pointSize(), uiWeight(weight));
    return Font(font_.isItalic() ? font.withTraits(UIFont::Traits::italic()) : font);
  }
  // Other families can only be made bold: weights below 600 return the font as it stands, even if
  // it is already bold.
  if (uiWeight(weight).numericWeight() >= 600)
    return Font(font_.withTraits(UIFont::Traits::bold()));
  return *this;
}

Font Font::italic() const {
  return Font(font_.withTraits(UIFont::Traits::italic()));
}
