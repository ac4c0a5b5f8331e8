#pragma once

#include <cstdint>
#include <string>

#include "Platform/Foundation/NSRange.h"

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

// The UTF-16 range of the character (grapheme cluster: an emoji with its
// modifiers, a letter with its accents) that ends at `location` of the text,
// as the delete key removes it; empty at the start.
NSRange composedCharacterRangeBefore(const std::u16string& text, std::int64_t location);
