#include "Platform/UI/UITextInput.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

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

NSRange wordRangeAt(const std::u16string& text, std::int64_t location) {
  thread_local std::unique_ptr<icu::BreakIterator> words = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::BreakIterator>(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
  }();
  const auto length = static_cast<std::int64_t>(text.size());
  location = std::clamp<std::int64_t>(location, 0, length);
  if (!words || length == 0) return {location, 0};
  // The iterator reads the text in place while it works.
  const icu::UnicodeString unicode(text.data(), static_cast<int32_t>(text.size()));
  words->setText(unicode);
  struct Segment {
    NSRange range;
    bool word;
  };
  // The segment between word boundaries that holds the unit at `at`.
  const auto segmentAt = [&](std::int64_t at) {
    const int32_t end = words->following(static_cast<int32_t>(at));
    const bool word = words->getRuleStatus() >= UBRK_WORD_NONE_LIMIT;
    const int32_t start = words->previous();
    return Segment{{start, end - start}, word};
  };
  const NSRange range = [&] {
    std::optional<Segment> here;
    if (location < length) {
      here = segmentAt(location);
      if (here->word || location == 0) return here->range;
    }
    const Segment before = segmentAt(location - 1);
    return before.word || !here ? before.range : here->range;
  }();
  words->setText(icu::UnicodeString());
  return range;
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
