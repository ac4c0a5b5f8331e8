/*
 * Walks the attribute runs of an attributed string and joins one styled text per run into a single
 * text. Attributes are looked up by key and type, and a failed lookup leaves the run as it was.
 * Line colours are looked up apart from the line styles.
 */
#include "VellomarMobile/Configuration/AttributedText.h"

#include <optional>

namespace {

using Key = NSAttributedString::Key;

// The typed lookup asks for one type at a time, so both are tried: an offset stored as int 2 comes
// back as 2.0.
std::optional<CGFloat> number(const NSAttributedString::Attributes& attributes, Key key) {
  if (const auto* value = NSAttributedString::get<CGFloat>(attributes, key)) return *value;
  if (const auto* value = NSAttributedString::get<int>(attributes, key)) return *value;
  return std::nullopt;
}

std::optional<Color> color(const NSAttributedString::Attributes& attributes, Key key) {
  if (const auto* value = NSAttributedString::get<UIColor>(attributes, key)) return Color(*value);
  return std::nullopt;
}

Text styledRun(Text run, const NSAttributedString::Attributes& attributes) {
  if (auto foreground = color(attributes, Key::foregroundColor)) {
    run = run.foregroundColor(*foreground);
  }
  if (const auto* font = NSAttributedString::get<UIFont>(attributes, Key::font)) {
    run = run.font(Font(*font));
  }
  if (const auto kern = NSAttributedString::get<CGFloat>(attributes, Key::kern)) {
    run = run.kerning(*kern);
  }
  // A stored 0 means no line, just like a missing value; any other number gives the same line.
  if (const auto style = number(attributes, Key::strikethroughStyle); style && *style != 0) {
    run = run.strikethrough(true, color(attributes, Key::strikethroughColor));
  }
  if (const auto offset = number(attributes, Key::baselineOffset)) {
    run = run.baselineOffset(static_cast<float>(*offset));
  }
  if (const auto style = number(attributes, Key::underlineStyle); style && *style != 0) {
    run = run.underline(true, color(attributes, Key::underlineColor));
  }
  return run;
}

}  // namespace

Text attributedText(const NSAttributedString& text) {
  Text result(LocalizedStringKey(""));
  text.enumerateAttributes(
      NSRange{0, text.length()},
      [&](const NSAttributedString::Attributes& attributes, NSRange range, bool&) {
        // Verbatim keeps the run's characters from being taken as a localization key.
        result = result +
                 styledRun(Text::verbatim(text.attributedSubstring(range).string()), attributes);
      });
  return result;
}
