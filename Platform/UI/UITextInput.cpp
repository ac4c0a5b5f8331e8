#include "Platform/UI/UITextInput.h"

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
