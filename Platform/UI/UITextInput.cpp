#include "Platform/UI/UITextInput.h"

#include <algorithm>

#include "Platform/Foundation/String.h"
#include "Platform/UI/NSAttributedString.h"

NSRange composedCharacterRangeBefore(const std::u16string& text, std::int64_t location) {
  if (location <= 0) return {0, 0};
  const std::string before = utf8FromUTF16(text.substr(0, static_cast<std::size_t>(location)));
  const std::size_t characters = characterCount(before);
  const std::int64_t start = utf16Count(prefixCharacters(before, characters - 1));
  return {start, location - start};
}

NSRange composedCharacterRangeAfter(const std::u16string& text, std::int64_t location) {
  const auto length = static_cast<std::int64_t>(text.size());
  if (location >= length) return {length, 0};
  const std::string after = utf8FromUTF16(text.substr(static_cast<std::size_t>(location)));
  return {location, utf16Count(prefixCharacters(after, 1))};
}

NSRange clampedTextRange(NSRange range, std::int64_t length) {
  const std::int64_t location = std::clamp<std::int64_t>(range.location, 0, length);
  return {location, std::clamp<std::int64_t>(range.length, 0, length - location)};
}

NSRange rangeDeletedBackward(const std::u16string& text, NSRange selection) {
  if (selection.length > 0) return selection;
  return composedCharacterRangeBefore(text, selection.location);
}

NSRange replaceTypedText(NSMutableAttributedString& text, NSRange range, const std::string& typed,
                         const UIFont& font, const UIColor& color) {
  text.replaceCharacters(range, typed);
  if (text.length() > 0 && text.attributes(0).empty()) {
    text.setAttributes(
        {{NSAttributedString::Key::font, font}, {NSAttributedString::Key::foregroundColor, color}},
        {0, text.length()});
  }
  return {range.location + utf16Count(typed), 0};
}
