#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/NSRange.h"

class NSMutableAttributedString;
class UIColor;
class UIFont;

// The traits of text entry: the keyboard offered and what it does while the
// user types. `defaultType` is the platform's `.default`.
enum class UITextAutocapitalizationType { none, words, sentences, allCharacters };
enum class UITextAutocorrectionType { defaultType, no, yes };
enum class UITextSpellCheckingType { defaultType, no, yes };
enum class UIKeyboardType {
  defaultType,
  asciiCapable,
  numbersAndPunctuation,
  url,
  numberPad,
  phonePad,
  namePhonePad,
  emailAddress,
  decimalPad,
  twitter,
  webSearch,
  asciiCapableNumberPad,
};
enum class UIReturnKeyType {
  defaultType,
  go,
  google,
  join,
  next,
  route,
  search,
  send,
  yahoo,
  done,
  emergencyCall,
  continueType,
};

// A direction on the screen in which the caret moves.
enum class UITextLayoutDirection { right, left, up, down };

// The direction a paragraph of text runs in.
enum class NSWritingDirection { leftToRight, rightToLeft };

// A responder that takes key input. The keyboard types into the first
// responder through these; tests type the same way. A line feed is the
// return key.
class UIKeyInput {
 public:
  virtual ~UIKeyInput() = default;
  virtual bool hasText() const = 0;
  // Types the text at the caret (replacing the selection).
  virtual void insertText(const std::string& text) = 0;
  // Deletes the selection, or the character before the caret.
  virtual void deleteBackward() = 0;
};

// A key input whose text and selection the keys of a hardware keyboard work
// on (UIHardwareKeyboard): the arrows and Home/End move the caret, the
// forward delete removes the next character, and copy, cut, paste and select
// all go through the general pasteboard.
class UITextInput : public UIKeyInput {
 public:
  // The whole text being edited (a secure field's real text).
  virtual std::string textInDocument() const = 0;
  // The selection (an empty range: the caret), in UTF-16 units.
  virtual NSRange selectedRange() const = 0;
  virtual void setSelectedRange(NSRange range) = 0;
  // The end of the selection its caret shows at, which the keys that extend
  // the selection (shift with the arrows) move: its start where it was last
  // extended backward (by a drag or the keys), else its end.
  virtual std::int64_t selectionActiveEnd() const = 0;
  // Selects from `anchor` to `active` (either way round), the caret showing
  // at `active`.
  virtual void setSelection(std::int64_t anchor, std::int64_t active) = 0;
  // Whether the text may be copied out (not a secure field's).
  virtual bool allowsCopying() const { return true; }
  // The caret position `offset` characters from `position` in a direction
  // on the screen, as the text is laid out (left is forward in
  // right-to-left text); none past the ends or where the layout does not
  // tell, and the keys then step through the text in its order.
  virtual std::optional<std::int64_t> positionFrom(std::int64_t /*position*/,
                                                   UITextLayoutDirection /*direction*/,
                                                   int /*offset*/) const {
    return std::nullopt;
  }
  // The direction the paragraph holding `position` runs in, as the input
  // lays it out: in a right-to-left one the keys that move by words, to
  // the line's ends or to the selection's edge go backward through the text
  // to the right.
  virtual NSWritingDirection baseWritingDirection(std::int64_t /*position*/) const {
    return NSWritingDirection::leftToRight;
  }
};

// The UTF-16 range of the character (grapheme cluster: an emoji with its
// modifiers, a letter with its accents) that ends at `location` of the text,
// as the delete key removes it; empty at the start.
NSRange composedCharacterRangeBefore(const std::u16string& text, std::int64_t location);
// The UTF-16 range of the character that begins at `location`; empty at the
// end.
NSRange composedCharacterRangeAfter(const std::u16string& text, std::int64_t location);

// The UTF-16 range of the word a double tap at `location` selects: the
// word holding the character there, else the one ending there, else the
// run of spaces or punctuation there (empty in an empty text).
NSRange wordRangeAt(const std::u16string& text, std::int64_t location);
// Where a move by a word from `location` goes, as desktop text fields move
// with control and an arrow: forward to the end of the word there or of
// the next one (the text's end past the last word), backward to the start
// of the word there or of the one before (the text's start).
std::int64_t wordBoundaryAfter(const std::u16string& text, std::int64_t location);
std::int64_t wordBoundaryBefore(const std::u16string& text, std::int64_t location);

// The editing both text fields and text views do on their text.
//
// `range` kept inside a text of `length` UTF-16 units.
NSRange clampedTextRange(NSRange range, std::int64_t length);
// What the delete key removes: the selection, or the character before the
// caret (empty at the start).
NSRange rangeDeletedBackward(const std::u16string& text, NSRange selection);
// Replaces `range` of `text` with what the user typed; text typed into an
// empty editor takes the editor's font and colour. Returns the caret after
// the typed text.
NSRange replaceTypedText(NSMutableAttributedString& text, NSRange range, const std::string& typed,
                         const UIFont& font, const UIColor& color);
