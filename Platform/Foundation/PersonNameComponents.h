#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Locale.h"

// The parts of a person's name. A plain value.
struct PersonNameComponents {
  std::optional<std::string> namePrefix{};
  std::optional<std::string> givenName{};
  std::optional<std::string> middleName{};
  std::optional<std::string> familyName{};
  std::optional<std::string> nameSuffix{};
  std::optional<std::string> nickname{};

  friend bool operator==(const PersonNameComponents&, const PersonNameComponents&) = default;
};

// Writes a person's name. A reference type
// (std::make_shared<PersonNameComponentsFormatter>()); thread-safe.
//
// Names written in a CJK script (Han, Hiragana, Katakana, Hangul) put the
// family name first without a space ("山田太郎"); others put the given name
// first ("Ada Lovelace"). `abbreviated` writes initials: the first
// user-perceived character of each part, in the same order ("AL").
class PersonNameComponentsFormatter {
 public:
  enum class Style { defaultStyle, shortStyle, mediumStyle, longStyle, abbreviated };

  Style style() const { return style_; }
  void setStyle(Style style) { style_ = style; }

  // defaultStyle and mediumStyle: given, middle and family name; shortStyle:
  // the nickname or the given name alone; longStyle: prefix, given, middle,
  // family name and suffix. Parts that are absent or empty are left out; no
  // part at all gives the empty text.
  std::string string(const PersonNameComponents& components) const;

 private:
  Style style_ = Style::defaultStyle;
};
