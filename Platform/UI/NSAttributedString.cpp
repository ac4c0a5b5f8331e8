/*
 * Stores attributed text as UTF-16 units in text_ beside an ordered list of runs, whose lengths
 * add up to the text's length. Lookups turn a location into a run with runAt, and ranges pass
 * through clamp first, so out-of-range requests shrink rather than fail. Edits cut runs at the two
 * ends of the range with splitRun, change or swap the runs between, then call coalesce to join
 * equal neighbours. That final step matters because equality compares the run lists directly.
 * Measuring hands the whole object to TextLayout.
 */
#include "Platform/UI/NSAttributedString.h"

#include <algorithm>

#include "Platform/UI/Text/TextLayout.h"

// Decodes one sequence per pass: the lead byte gives the top bits and the number of continuation
// bytes, each of which adds six more. For E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
std::u16string utf16FromUTF8(const std::string& text) {
  std::u16string out;
  // UTF-16 never needs more units here than there are bytes (four bytes give two units at most),
  // so this one reservation suffices.
  out.reserve(text.size());
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
  // tests below.
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    char32_t cp = 0xFFFD;
    std::size_t extra = 0;
    const unsigned char c = s[i];
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      // A continuation byte with no lead, or a byte from 0xF8 up, cannot start a sequence.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The last continuation byte must lie inside the text before the loop reads it; a sequence cut
    // off at the end is invalid.
    bool valid = i + extra < n || extra == 0;
    for (std::size_t k = 1; valid && k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80)
        valid = false;
      else
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Only the lead byte is skipped, so decoding resumes at the very next byte: E2 41 gives U+FFFD
    // and then "A", not one replacement that swallows the letter.
    if (!valid) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    i += extra + 1;
    // Beyond the 16-bit range a character becomes a surrogate pair. U+1F600 less 0x10000 is
    // 0xF600; its top ten bits (0x3D) give D83D and its low ten (0x200) give DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// Joins surrogate pairs into one code point, then writes one to four bytes depending on its size.
std::string utf8FromUTF16(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A high surrogate counts only with a low one right after it; the index test keeps a high
    // surrogate at the end from reading past the text.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      // The low half is already used, so the loop must not meet it again as an unpaired surrogate.
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      // Four bits go in the lead byte and six in each of the next two: 0x20AC gives E2, 82, AC.
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

// An empty text gets no run, so the attributes passed with it are dropped and no zero-length run
// is stored.
NSAttributedString::NSAttributedString(const std::string& text, Attributes attributes)
    : text_(utf16FromUTF8(text)) {
  if (!text_.empty()) runs_.push_back({text_.size(), std::move(attributes)});
}

std::string NSAttributedString::string() const {
  return utf8FromUTF16(text_);
}

namespace {

// Needs from <= to, since the unsigned subtraction would wrap otherwise.
NSRange makeRange(std::size_t from, std::size_t to) {
  return NSRange{static_cast<std::int64_t>(from), static_cast<std::int64_t>(to - from)};
}

}  // namespace

// Returns nothing for a negative location or one equal to the length, so callers can index runs_
// with the result unchecked.
std::optional<std::pair<std::size_t, std::size_t>> NSAttributedString::runAt(
    std::int64_t location) const {
  if (location < 0 || static_cast<std::size_t>(location) >= text_.size()) return std::nullopt;
  const auto at = static_cast<std::size_t>(location);
  // From the nearer end: text is mostly built and read at its end, where a
  // walk from the front would pass every run before it.
  if (at < text_.size() / 2) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      if (at < start + runs_[i].length) return std::pair{i, start};
      start += runs_[i].length;
    }
    return std::nullopt;
  }
  // With runs of 4, 3 and 3 and location 8, start drops from 10 to 7, and the last run is the
  // answer.
  std::size_t start = text_.size();
  for (std::size_t i = runs_.size(); i-- > 0;) {
    start -= runs_[i].length;
    if (at >= start) return std::pair{i, start};
  }
  return std::nullopt;
}

const NSAttributedString::Attributes& NSAttributedString::attributes(
    std::int64_t location, NSRange* effectiveRange) const {
  // Static because the function returns a reference, which must outlive the call even when no run
  // was found.
  static const Attributes none;
  if (const auto found = runAt(location)) {
    const auto [index, start] = *found;
    if (effectiveRange) *effectiveRange = makeRange(start, start + runs_[index].length);
    return runs_[index].attributes;
  }
  if (effectiveRange) *effectiveRange = NSRange{location, 0};
  return none;
}

// Null means either no character at the location or no such key there; the effective range has
// length 0 only in the first case.
const NSAttributedString::Value* NSAttributedString::attribute(Key key, std::int64_t location,
                                                               NSRange* effectiveRange) const {
  const auto found = runAt(location);
  if (!found) {
    if (effectiveRange) *effectiveRange = NSRange{location, 0};
    return nullptr;
  }
  const auto [i, start] = *found;
  const auto it = runs_[i].attributes.find(key);
  const Value* value = it == runs_[i].attributes.end() ? nullptr : &it->second;
  if (effectiveRange) {
    // Widen over neighbouring runs that hold the same value for the key.
    auto same = [&](const Run& other) {
      const auto o = other.attributes.find(key);
      const Value* otherValue = o == other.attributes.end() ? nullptr : &o->second;
      // Two runs that both lack the key also count as the same, so a gap without the attribute is
      // reported as one range.
      return value && otherValue ? *value == *otherValue : value == otherValue;
    };
    std::size_t first = i, last = i, from = start, to = start + runs_[i].length;
    while (first > 0 && same(runs_[first - 1])) {
      --first;
      from -= runs_[first].length;
    }
    while (last + 1 < runs_.size() && same(runs_[last + 1])) {
      ++last;
      to += runs_[last].length;
    }
    *effectiveRange = makeRange(from, to);
  }
  return value;
}

// The end is computed from the unclamped location, so a negative start is cut off rather than
// shifted: location -2 with length 5 becomes [0, 3). A negative length counts as zero, and the
// lower bound `from` keeps the pair ordered.
std::pair<std::size_t, std::size_t> NSAttributedString::clamp(NSRange range) const {
  const auto size = static_cast<std::int64_t>(text_.size());
  const std::int64_t from = std::clamp<std::int64_t>(range.location, 0, size);
  const std::int64_t to = std::clamp<std::int64_t>(
      range.location + std::max<std::int64_t>(range.length, 0), from, size);
  return {static_cast<std::size_t>(from), static_cast<std::size_t>(to)};
}

NSAttributedString NSAttributedString::attributedSubstring(NSRange range) const {
  const auto [from, to] = clamp(range);
  NSAttributedString result;
  result.text_ = text_.substr(from, to - from);
  // The enumeration clips to the same bounds as the substr above, so the copied run lengths add up
  // to the new text's length.
  enumerateAttributes(range, [&](const Attributes& attributes, NSRange run, bool&) {
    result.runs_.push_back({static_cast<std::size_t>(run.length), attributes});
  });
  return result;
}

void NSAttributedString::enumerateAttributes(NSRange range, const RunBlock& block) const {
  const auto [first, last] = clamp(range);
  std::size_t start = 0;
  bool stop = false;
  for (const Run& run : runs_) {
    const std::size_t from = std::max(start, first);
    const std::size_t to = std::min(start + run.length, last);
    // Runs before the range, and every run when the range is empty, fail this test and are passed
    // over.
    if (from < to) {
      block(run.attributes, makeRange(from, to), stop);
      if (stop) return;
    }
    start += run.length;
    if (start >= last) return;
  }
}

void NSAttributedString::enumerateAttribute(Key key, NSRange range, const ValueBlock& block) const {
  const auto [first, last] = clamp(range);
  std::size_t position = first;
  bool stop = false;
  while (position < last && !stop) {
    NSRange effective;
    // The effective range may begin before position, so only its end is used. Since position is
    // inside the text, that end lies beyond it and the loop advances.
    const Value* value = attribute(key, static_cast<std::int64_t>(position), &effective);
    const std::size_t to = std::min(static_cast<std::size_t>(effective.upperBound()), last);
    block(value, makeRange(position, to), stop);
    position = to;
  }
}

// Relies on joined runs: the same text and attributes split at different places would compare
// unequal.
bool NSAttributedString::operator==(const NSAttributedString& other) const {
  return text_ == other.text_ && runs_ == other.runs_;
}

// A location already on a boundary adds no run. Splitting a run of 5 at 2 leaves lengths 2 and 3,
// both with the same attributes, and returns the index of the second. Until coalesce is called,
// neighbouring runs may hold equal attributes.
std::size_t NSAttributedString::splitRun(std::size_t location) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    if (location == start) return i;
    if (location < start + runs_[i].length) {
      // The tail is built before the run is shortened, because its length comes from the old one.
      Run tail{start + runs_[i].length - location, runs_[i].attributes};
      runs_[i].length = location - start;
      runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
      return i + 1;
    }
    start += runs_[i].length;
  }
  return runs_.size();
}

// Rebuilds the list in one pass, dropping empty runs and adding each run's length to the previous
// one when their attributes match.
void NSAttributedString::coalesce() {
  std::vector<Run> merged;
  for (Run& run : runs_) {
    if (run.length == 0) continue;
    if (!merged.empty() && merged.back().attributes == run.attributes) {
      merged.back().length += run.length;
    } else {
      merged.push_back(std::move(run));
    }
  }
  runs_ = std::move(merged);
}

template <class F>
void NSMutableAttributedString::modifyRuns(NSRange range, F&& change) {
  const auto [from, to] = clamp(range);
  if (from == to) return;
  // The start must be split first: splitting at the later end inserts only after it, so `first`
  // stays valid. A single run of 5 with range [2, 4) becomes 2, 2, 1, giving first 1 and last 2.
  const std::size_t first = splitRun(from);
  const std::size_t last = splitRun(to);
  for (std::size_t i = first; i < last; ++i) change(runs_[i].attributes);
  // The change may have made the runs equal to each other or to the neighbours outside the range.
  coalesce();
}

void NSMutableAttributedString::replaceCharacters(NSRange range, const std::string& text) {
  const auto [from, to] = clamp(range);
  // A copy, taken before the edit, since the reference from attributes() does not survive a change
  // to the text.
  Attributes inherited;
  if (to > from) {
    inherited = attributes(static_cast<std::int64_t>(from));
  } else if (from > 0) {
    inherited = attributes(static_cast<std::int64_t>(from - 1));
  } else if (!text_.empty()) {
    inherited = attributes(0);
  }
  replace(from, to, NSAttributedString(text, std::move(inherited)));
}

void NSMutableAttributedString::replaceCharacters(NSRange range, const NSAttributedString& text) {
  const auto [from, to] = clamp(range);
  replace(from, to, text);
}

// Takes offsets already clamped, with from <= to. When they are equal, both splits return the same
// index, nothing is erased and the call is a plain insertion.
void NSMutableAttributedString::replace(std::size_t from, std::size_t to,
                                        const NSAttributedString& text) {
  const std::size_t first = splitRun(from);
  const std::size_t last = splitRun(to);
  runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first),
              runs_.begin() + static_cast<std::ptrdiff_t>(last));
  runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(first), text.runs_.begin(),
               text.runs_.end());
  // Runs and text must change together, or the run lengths would no longer match the text.
  text_.replace(from, to - from, text.text_);
  coalesce();
}

// The empty replacement brings no runs, and the runs on either side of the gap join if their
// attributes match.
void NSMutableAttributedString::deleteCharacters(NSRange range) {
  replaceCharacters(range, NSAttributedString());
}

// The location is clamped like any range, so one past the end appends and a negative one inserts
// at the front.
void NSMutableAttributedString::insert(const NSAttributedString& text, std::int64_t location) {
  replaceCharacters(NSRange{location, 0}, text);
}

void NSMutableAttributedString::append(const NSAttributedString& text) {
  // Only the end changes: the last run may join the first new one, the rest
  // is added as it stands, so appending run after run stays linear.
  for (const Run& run : text.runs_) {
    if (run.length == 0) continue;
    if (!runs_.empty() && runs_.back().attributes == run.attributes) {
      runs_.back().length += run.length;
    } else {
      runs_.push_back(run);
    }
  }
  text_ += text.text_;
}

void NSMutableAttributedString::setAttributedString(const NSAttributedString& text) {
  static_cast<NSAttributedString&>(*this) = text;
}

// Replaces the whole set, so keys missing from `attributes` are lost in the range; addAttributes
// keeps them.
void NSMutableAttributedString::setAttributes(const Attributes& attributes, NSRange range) {
  modifyRuns(range, [&](Attributes& a) { a = attributes; });
}

void NSMutableAttributedString::addAttribute(Key key, const Value& value, NSRange range) {
  modifyRuns(range, [&](Attributes& a) { a[key] = value; });
}

void NSMutableAttributedString::addAttributes(const Attributes& attributes, NSRange range) {
  modifyRuns(range, [&](Attributes& a) {
    for (const auto& [key, value] : attributes) a[key] = value;
  });
}

void NSMutableAttributedString::removeAttribute(Key key, NSRange range) {
  // Erasing a key that a run lacks does nothing, so the range may cover runs with and without it.
  modifyRuns(range, [&](Attributes& a) { a.erase(key); });
}

namespace {

// Text drawn without a font of its own is set in the platform's 12-point default.
TextLayout::Style drawingStyle(CGFloat width) {
  TextLayout::Style style;
  style.font = UIFont::systemFont(12);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.numberOfLines = 0;
  style.width = width;
  return style;
}

}  // namespace

CGSize NSAttributedString::size() const {
  return TextLayout(*this, drawingStyle(0)).size();
}

// Only the width limits the layout; the height passed in is not used, and the result may be
// taller.
CGRect NSAttributedString::boundingRect(CGSize size) const {
  return CGRect({0, 0}, TextLayout(*this, drawingStyle(size.width)).size());
}
