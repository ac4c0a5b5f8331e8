/*
 * Works out, in UTF-16 offsets, which characters or words an edit, a double tap or a caret move
 * covers, and puts typed text in place. The character functions convert to UTF-8 to count whole
 * characters, then measure back in UTF-16. The word functions share one ICU iterator per thread,
 * which WordBreaks ties to a text for the length of a call.
 */
#include "Platform/UI/UITextInput.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "Platform/Foundation/String.h"
#include "Platform/UI/NSAttributedString.h"

// `location` must not pass the text's end, since the length is counted back from it. In "a😀" at 3
// there are two characters before it; the first takes one unit, giving {1, 2}.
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

namespace {

// ICU's word boundaries set on a text while it lives (none where ICU has no
// rules for them): the iterator reads the text in place.
class WordBreaks {
 public:
  // The iterator is shared, so a second WordBreaks alive on the same thread would take it away
  // from the first.
  explicit WordBreaks(const std::u16string& text)
      : unicode_(text.data(), static_cast<int32_t>(text.size())) {
    if (iterator()) iterator()->setText(unicode_);
  }
  ~WordBreaks() {
    // The iterator outlives this object, so it must let go of `unicode_` first.
    if (iterator()) iterator()->setText(icu::UnicodeString());
  }
  WordBreaks(const WordBreaks&) = delete;
  WordBreaks& operator=(const WordBreaks&) = delete;

  icu::BreakIterator* operator->() const { return iterator(); }
  explicit operator bool() const { return iterator() != nullptr; }
  // Whether the segment that ends at the boundary last reached is a word.
  bool endsWord() const { return iterator()->getRuleStatus() >= UBRK_WORD_NONE_LIMIT; }

 private:
  static icu::BreakIterator* iterator() {
    // Made once per thread; if ICU fails, it stays null, which callers test through operator bool.
    thread_local std::unique_ptr<icu::BreakIterator> words = [] {
      UErrorCode status = U_ZERO_ERROR;
      return std::unique_ptr<icu::BreakIterator>(
          icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    }();
    return words.get();
  }

  icu::UnicodeString unicode_;
};

}  // namespace

NSRange wordRangeAt(const std::u16string& text, std::int64_t location) {
  const auto length = static_cast<std::int64_t>(text.size());
  location = std::clamp<std::int64_t>(location, 0, length);
  if (length == 0) return {location, 0};
  const WordBreaks words(text);
  if (!words) return {location, 0};
  struct Segment {
    NSRange range;
    bool word;
  };
  // The segment between word boundaries that holds the unit at `at`.
  const auto segmentAt = [&](std::int64_t at) {
    const int32_t end = words->following(static_cast<int32_t>(at));
    // Read before previous(), which moves the iterator and with it the rule status.
    const bool word = words.endsWord();
    const int32_t start = words->previous();
    return Segment{{start, end - start}, word};
  };
  std::optional<Segment> here;
  if (location < length) {
    here = segmentAt(location);
    if (here->word || location == 0) return here->range;
  }
  // `location` is at least 1 here. In "hi, yo" at 2 the comma is no word, so "hi", {0, 2}, wins;
  // at 3 neither side is one, and the space is returned.
  const Segment before = segmentAt(location - 1);
  return before.word || !here ? before.range : here->range;
}

std::int64_t wordBoundaryAfter(const std::u16string& text, std::int64_t location) {
  const auto length = static_cast<std::int64_t>(text.size());
  location = std::clamp<std::int64_t>(location, 0, length);
  const WordBreaks words(text);
  if (!words) return length;
  // In "hi, yo" from 2, the ends 3 and 4 close a comma and a space, so the result is 6.
  for (int32_t end = words->following(static_cast<int32_t>(location));
       end != icu::BreakIterator::DONE; end = words->next()) {
    if (words.endsWord()) return end;
  }
  return length;
}

std::int64_t wordBoundaryBefore(const std::u16string& text, std::int64_t location) {
  const auto length = static_cast<std::int64_t>(text.size());
  location = std::clamp<std::int64_t>(location, 0, length);
  const WordBreaks words(text);
  if (!words) return 0;
  // The status describes the segment ending at a boundary, so each step goes forward to read it.
  // That moves the iterator, hence preceding(start): previous() would return to the same start
  // forever.
  for (int32_t start = words->preceding(static_cast<int32_t>(location));
       start != icu::BreakIterator::DONE; start = words->preceding(start)) {
    // The segment from `start` on.
    words->following(start);
    if (words.endsWord()) return start;
  }
  return 0;
}

// The location is clamped first, as the room left depends on it: in 10 units, {8, 5} becomes {8,
// 2} and {12, 3} becomes {10, 0}.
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
  // An edit may leave the text empty, with no attributes at 0 to ask for.
  if (text.length() > 0 && text.attributes(0).empty()) {
    text.setAttributes(
        {{NSAttributedString::Key::font, font}, {NSAttributedString::Key::foregroundColor, color}},
        {0, text.length()});
  }
  // `typed` is UTF-8, so its byte size would misplace the caret: an emoji of four bytes moves it
  // by two.
  return {range.location + utf16Count(typed), 0};
}
