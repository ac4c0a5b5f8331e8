#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "Platform/Foundation/URL.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/NSParagraphStyle.h"
#include "Platform/UI/UIColor.h"
#include "Platform/UI/UIFont.h"

// One styled piece of a label that mixes styles: its text and the attributes
// that a chain of `with...` modifiers gave it. Components are joined into one
// attributed text by `NSAttributedStringBuilder::buildBlock`:
//
//   NSAttributedStringBuilder::buildBlock(
//       NSAttributedStringText(title).withFont(Fonts::listFieldTitle()),
//       NSAttributedStringText("*").withTextColor(Colors::textMandatoryField())
//                                  .withSuperscript(3));
//
// A value type: every modifier returns a new component and leaves the
// receiver as it was.
struct NSAttributedStringText {
  // The platform's attribute keys, and keys of the app's own named by text.
  using Key = std::variant<NSAttributedString::Key, std::string>;
  using Value = NSAttributedString::Value;
  using Attributes = std::map<Key, Value>;

  // The app's key for a raise above the baseline, in points. It never
  // reaches a label: the attributed text carries the raise as its baseline
  // offset.
  static const Key& superscript();

  std::string text;
  Attributes attributes;

  explicit NSAttributedStringText(std::string text, Attributes attributes = {})
      : text(std::move(text)), attributes(std::move(attributes)) {}

  NSAttributedStringText withAttribute(const Key& key, const Value& value) const;
  // Every entry set; the given values win over existing ones.
  NSAttributedStringText withAttributes(const Attributes& newAttributes) const;
  NSAttributedStringText removeAttribute(const Key& key) const;
  // Absent removes the font, or the text colour.
  NSAttributedStringText withFont(const std::optional<UIFont>& font) const;
  NSAttributedStringText withTextColor(const std::optional<UIColor>& color) const;
  // Without a colour, a colour set earlier is kept.
  NSAttributedStringText withStrikethrough(NSUnderlineStyle style,
                                           const std::optional<UIColor>& color = {}) const;
  NSAttributedStringText withUnderline(NSUnderlineStyle style,
                                       const std::optional<UIColor>& color = {}) const;
  NSAttributedStringText withSuperscript(CGFloat raise) const;
  NSAttributedStringText withLink(const URL& url) const;
  NSAttributedStringText withParagraphStyle(const NSParagraphStyle& style) const;
  // Change one setting of the component's paragraph style (the platform's
  // default style when it has none).
  NSAttributedStringText withTextAlignment(NSTextAlignment alignment) const;
  NSAttributedStringText withLineBreakMode(NSLineBreakMode mode) const;

  // The text with the attributes over its whole length; attributes under
  // keys of the app's own are turned into the platform's (or left out).
  NSAttributedString attributedString() const;

 private:
  NSParagraphStyle paragraphStyle() const;
};

// What the builder joins: any type with a text, attributes and its
// attributed text.
template <class T>
concept StringComponent = requires(const T& component) {
  { component.text } -> std::convertible_to<std::string>;
  { component.attributedString() } -> std::convertible_to<NSAttributedString>;
};

struct NSAttributedStringBuilder {
  NSAttributedStringBuilder() = delete;

  // The components' attributed texts joined in the order written.
  template <StringComponent... Components>
  static NSAttributedString buildBlock(const Components&... components) {
    NSMutableAttributedString result;
    (result.append(components.attributedString()), ...);
    return result;
  }
};
