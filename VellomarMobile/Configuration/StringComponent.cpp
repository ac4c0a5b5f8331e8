/*
 * Collects text attributes in a map and turns them into a platform attributed string. The
 * modifiers that set something end in `withAttributes`, which copies the map, merges the changes
 * and returns a new component, so a chain never alters an earlier link. The alignment and line
 * break modifiers first read the current paragraph style back out of the map. Nothing is
 * translated for the platform until `attributedString`, where the app's own keys are resolved.
 */
#include "VellomarMobile/Configuration/StringComponent.h"

using PlatformKey = NSAttributedString::Key;

const NSAttributedStringText::Key& NSAttributedStringText::superscript() {
  // The explicit `std::string` selects the text alternative of the key variant, which is how
  // `attributedString` tells this key from a platform one.
  static const Key key = std::string("superscript");
  return key;
}

NSAttributedStringText NSAttributedStringText::withAttribute(const Key& key,
                                                             const Value& value) const {
  return withAttributes({{key, value}});
}

NSAttributedStringText NSAttributedStringText::withAttributes(
    const Attributes& newAttributes) const {
  Attributes merged = attributes;
  // `insert_or_assign` lets the later modifier win; a plain `insert` would keep the old value.
  for (const auto& [key, value] : newAttributes) merged.insert_or_assign(key, value);
  return NSAttributedStringText(text, std::move(merged));
}

NSAttributedStringText NSAttributedStringText::removeAttribute(const Key& key) const {
  Attributes remaining = attributes;
  // Erasing a key that is not there does nothing, so removing an attribute twice is harmless.
  remaining.erase(key);
  return NSAttributedStringText(text, std::move(remaining));
}

NSAttributedStringText NSAttributedStringText::withFont(const std::optional<UIFont>& font) const {
  return font ? withAttribute(PlatformKey::font, *font) : removeAttribute(PlatformKey::font);
}

NSAttributedStringText NSAttributedStringText::withTextColor(
    const std::optional<UIColor>& color) const {
  return color ? withAttribute(PlatformKey::foregroundColor, *color)
               : removeAttribute(PlatformKey::foregroundColor);
}

NSAttributedStringText NSAttributedStringText::withStrikethrough(
    NSUnderlineStyle style, const std::optional<UIColor>& color) const {
  Attributes changes{{PlatformKey::strikethroughStyle, style.rawValue}};
  // With no colour there is no entry for it in `changes`, and the merge touches only the keys it
  // is given. The style is stored as its raw value.
  if (color) changes.emplace(PlatformKey::strikethroughColor, *color);
  return withAttributes(changes);
}

NSAttributedStringText NSAttributedStringText::withUnderline(
    NSUnderlineStyle style, const std::optional<UIColor>& color) const {
  Attributes changes{{PlatformKey::underlineStyle, style.rawValue}};
  if (color) changes.emplace(PlatformKey::underlineColor, *color);
  return withAttributes(changes);
}

NSAttributedStringText NSAttributedStringText::withSuperscript(CGFloat raise) const {
  return withAttribute(superscript(), raise);
}

NSAttributedStringText NSAttributedStringText::withLink(const URL& url) const {
  return withAttribute(PlatformKey::link, url);
}

NSAttributedStringText NSAttributedStringText::withParagraphStyle(
    const NSParagraphStyle& style) const {
  return withAttribute(PlatformKey::paragraphStyle, style);
}

NSAttributedStringText NSAttributedStringText::withTextAlignment(NSTextAlignment alignment) const {
  // Starting from the current style keeps its other settings, so an alignment followed by a line
  // break mode leaves both in force. A later `withParagraphStyle` replaces the whole style,
  // including both.
  NSParagraphStyle style = paragraphStyle();
  style.alignment = alignment;
  return withParagraphStyle(style);
}

NSAttributedStringText NSAttributedStringText::withLineBreakMode(NSLineBreakMode mode) const {
  NSParagraphStyle style = paragraphStyle();
  style.lineBreakMode = mode;
  return withParagraphStyle(style);
}

NSParagraphStyle NSAttributedStringText::paragraphStyle() const {
  const auto it = attributes.find(PlatformKey::paragraphStyle);
  if (it != attributes.end()) {
    // `withAttribute` accepts any value under any key, so the entry may hold another type; the
    // default style is used then.
    if (const auto* style = std::get_if<NSParagraphStyle>(&it->second)) return *style;
  }
  return NSParagraphStyle::defaultStyle();
}

NSAttributedString NSAttributedStringText::attributedString() const {
  NSAttributedString::Attributes platformAttributes;
  for (const auto& [key, value] : attributes) {
    if (const auto* platformKey = std::get_if<NSAttributedString::Key>(&key)) {
      platformAttributes.insert_or_assign(*platformKey, value);
    }
  }
  // The raise wins over a baseline offset given as such.
  if (const auto it = attributes.find(superscript()); it != attributes.end()) {
    // Has to come after the loop, or a `baselineOffset` entry copied there would overwrite it.
    // `withSuperscript(3)` thus ends up as a baseline offset of 3.
    platformAttributes.insert_or_assign(PlatformKey::baselineOffset, it->second);
  }
  return NSAttributedString(text, std::move(platformAttributes));
}
