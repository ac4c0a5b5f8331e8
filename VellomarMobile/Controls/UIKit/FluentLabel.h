/*
 * Adds chain steps for labels, and attributed-text steps that work on labels and text views alike.
 * The shared steps read the view's current attributed text, let AttributedTextEdits build a
 * changed copy and store that copy back. They therefore work on the text present at that moment,
 * so set the text before styling it.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/NSParagraphStyle.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/UIKit/AttributedTextEdits.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"

// Only named as a base in the constraints, where std::derived_from accepts an incomplete type, so
// this header does not need the text view's own header.
class UITextView;

// The chain steps of a label, and the attributed-text steps that labels
// and text views share (see Fluent.h; text views and fields take theirs
// from FluentTextInput.h).
template <class T, class Self>
class FluentTextSteps : public FluentViewSteps<T, Self> {
 public:
  Self& withLineBreak(NSLineBreakMode mode) requires std::derived_from<T, UILabel> {
    this->target().setLineBreakMode(mode);
    return this->self();
  }
  // In UIKit a value of 0 means no limit on the number of lines.
  Self& withMaxLines(int lines) requires std::derived_from<T, UILabel> {
    this->target().setNumberOfLines(lines);
    return this->self();
  }
  Self& withAdjustingFontSizeToFitWidth(bool adjusts) requires std::derived_from<T, UILabel> {
    this->target().setAdjustsFontSizeToFitWidth(adjusts);
    return this->self();
  }
  // New characters in the style of the first old one.
  Self& withAttributedText(const std::optional<std::string>& text) requires
      std::derived_from<T, UILabel> || std::derived_from<T, UITextView> {
    auto& view = this->target();
    view.setAttributedText(AttributedTextEdits::replacingText(view.attributedText(), text));
    return this->self();
  }
  // Replaces text and styling together, whereas the plain string overload goes through the
  // existing text to keep its style.
  Self& withAttributedText(
      std::optional<NSAttributedString> text) requires std::derived_from<T, UILabel> {
    this->target().setAttributedText(std::move(text));
    return this->self();
  }
  // Joins the parts in order with nothing between them, so any space must be inside a part. An
  // empty list gives an empty text.
  Self& withAttributedText(
      const std::vector<NSAttributedString>& parts) requires std::derived_from<T, UILabel> {
    NSMutableAttributedString text;
    for (const auto& part : parts) text.append(part);
    this->target().setAttributedText(NSAttributedString(text));
    return this->self();
  }
  // Calls make once, right here, and does not keep it. The function must not be empty, since
  // calling an empty std::function throws.
  Self& withAttributedText(
      const std::function<NSAttributedString()>& make) requires std::derived_from<T, UILabel> {
    this->target().setAttributedText(make());
    return this->self();
  }
  Self& withAttributedFont(const UIFont& font) requires std::derived_from<T, UILabel> ||
      std::derived_from<T, UITextView> {
    return withAttribute(NSAttributedString::Key::font, font);
  }
  // An absent colour becomes an absent attribute value, not a value that wraps an empty optional.
  Self& withAttributedTextColor(std::optional<UIColor> color) requires
      std::derived_from<T, UILabel> || std::derived_from<T, UITextView> {
    return withAttribute(NSAttributedString::Key::foregroundColor,
                         color ? std::optional<NSAttributedString::Value>(*color) : std::nullopt);
  }
  // The attribute holds the style's raw number, as UIKit expects for this key.
  Self& withAttributedStrikethroughStyle(NSUnderlineStyle style) requires
      std::derived_from<T, UILabel> || std::derived_from<T, UITextView> {
    return withAttribute(NSAttributedString::Key::strikethroughStyle, style.rawValue);
  }
  // A new default paragraph style with the alignment; other paragraph
  // settings are dropped.
  Self& withAttributedTextAlignment(NSTextAlignment alignment) requires
      std::derived_from<T, UILabel> || std::derived_from<T, UITextView> {
    NSParagraphStyle style;
    style.alignment = alignment;
    return withAttribute(NSAttributedString::Key::paragraphStyle, style);
  }

 private:
  // The one place where the attribute steps read and write back the text. Each call handles a
  // single key, so font, colour and alignment steps can follow one another.
  Self& withAttribute(NSAttributedString::Key key,
                      const std::optional<NSAttributedString::Value>& value) {
    auto& view = this->target();
    view.setAttributedText(
        AttributedTextEdits::settingAttribute(view.attributedText(), key, value));
    return this->self();
  }
};

template <std::derived_from<UILabel> T>
FluentChain<T, FluentTextSteps> fluent(std::shared_ptr<T> object) {
  return FluentChain<T, FluentTextSteps>(std::move(object));
}
