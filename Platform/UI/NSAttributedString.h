#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Foundation/NSRange.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/NSParagraphStyle.h"
#include "Platform/UI/UIColor.h"
#include "Platform/UI/UIFont.h"

// Underline and strikethrough styles; the attribute holds the raw value.
struct NSUnderlineStyle {
  int rawValue = 0;

  static constexpr NSUnderlineStyle none() { return {0}; }
  static constexpr NSUnderlineStyle single() { return {1}; }
  static constexpr NSUnderlineStyle thick() { return {2}; }
  static constexpr NSUnderlineStyle double_() { return {9}; }
  bool operator==(const NSUnderlineStyle&) const = default;
};

// Text with runs of attributes. A value type: copies are independent. The
// text is Unicode; ranges and lengths count UTF-16 units, `string()` gives
// UTF-8.
class NSAttributedString {
 public:
  enum class Key {
    font,                // UIFont
    foregroundColor,     // UIColor
    backgroundColor,     // UIColor
    kern,                // CGFloat, points added after each character
    strikethroughStyle,  // int, an NSUnderlineStyle raw value
    strikethroughColor,  // UIColor
    underlineStyle,      // int, an NSUnderlineStyle raw value
    underlineColor,      // UIColor
    baselineOffset,      // CGFloat, points up from the baseline
    link,                // URL, or std::string holding the link's text
    paragraphStyle,      // NSParagraphStyle
  };
  using Value = std::variant<UIFont, UIColor, CGFloat, int, NSParagraphStyle, URL, std::string>;
  using Attributes = std::map<Key, Value>;

  // The value of a key when it holds a T, or null.
  template <class T>
  static const T* get(const Attributes& attributes, Key key) {
    const auto it = attributes.find(key);
    return it == attributes.end() ? nullptr : std::get_if<T>(&it->second);
  }

  NSAttributedString() = default;
  explicit NSAttributedString(const std::string& text, Attributes attributes = {});

  std::string string() const;
  std::int64_t length() const { return static_cast<std::int64_t>(text_.size()); }
  const std::u16string& utf16() const { return text_; }

  // The attributes at a location and, when asked, the range of the run that
  // holds them. An empty text, or a location past the end, has none. The
  // reference is valid until the text changes.
  const Attributes& attributes(std::int64_t location, NSRange* effectiveRange = nullptr) const;
  const Value* attribute(Key key, std::int64_t location, NSRange* effectiveRange = nullptr) const;
  NSAttributedString attributedSubstring(NSRange range) const;

  // Calls `block` for each run inside `range` (clipped to it), in order, until
  // it sets `stop`.
  using RunBlock = std::function<void(const Attributes&, NSRange, bool& stop)>;
  void enumerateAttributes(NSRange range, const RunBlock& block) const;
  // The same for one key: runs are split only where that key's value changes.
  using ValueBlock = std::function<void(const Value* value, NSRange, bool& stop)>;
  void enumerateAttribute(Key key, NSRange range, const ValueBlock& block) const;

  // The size of the text laid out on one line (the platform's `size()`), and
  // the bounds of the text wrapped to `size.width` (0 or less: no wrapping).
  CGSize size() const;
  CGRect boundingRect(CGSize size) const;

  bool operator==(const NSAttributedString& other) const;

 protected:
  friend class NSMutableAttributedString;
  struct Run {
    std::size_t length;
    Attributes attributes;
    bool operator==(const Run&) const = default;
  };

  // The run that holds the character at `location`, as its index and its
  // first character's offset; none outside the text.
  std::optional<std::pair<std::size_t, std::size_t>> runAt(std::int64_t location) const;
  // The range clipped to the text, as offsets [first, second).
  std::pair<std::size_t, std::size_t> clamp(NSRange range) const;
  // Makes a run boundary at `location` and returns the index of the run that
  // starts there (runs_.size() at the end of the text).
  std::size_t splitRun(std::size_t location);
  void coalesce();

  std::u16string text_;
  std::vector<Run> runs_;
};

// The editable form. Ranges outside the text are clipped to it.
class NSMutableAttributedString : public NSAttributedString {
 public:
  using NSAttributedString::NSAttributedString;
  NSMutableAttributedString() = default;
  NSMutableAttributedString(const NSAttributedString& other) : NSAttributedString(other) {}

  // Replaces the characters of `range`; the new ones take the attributes of
  // the first replaced character (for an empty range: of the character
  // before it, else of the one after it; none in an empty text).
  void replaceCharacters(NSRange range, const std::string& text);
  void replaceCharacters(NSRange range, const NSAttributedString& text);
  void deleteCharacters(NSRange range);
  void insert(const NSAttributedString& text, std::int64_t location);
  void append(const NSAttributedString& text);
  void setAttributedString(const NSAttributedString& text);

  void setAttributes(const Attributes& attributes, NSRange range);
  void addAttribute(Key key, const Value& value, NSRange range);
  void addAttributes(const Attributes& attributes, NSRange range);
  void removeAttribute(Key key, NSRange range);

 private:
  template <class F>
  void modifyRuns(NSRange range, F&& change);
  void replace(std::size_t from, std::size_t to, const NSAttributedString& text);
};

// UTF-8 and UTF-16 conversions of the text classes (malformed input becomes
// U+FFFD).
std::u16string utf16FromUTF8(const std::string& text);
std::string utf8FromUTF16(const std::u16string& text);
