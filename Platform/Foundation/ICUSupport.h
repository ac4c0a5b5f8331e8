#pragma once

// Conversions between the Foundation types and ICU's, for the Foundation
// sources only (public headers keep ICU out).

#include <string>
#include <string_view>

#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include "Platform/Foundation/Date.h"

inline icu::UnicodeString toICU(std::string_view text) {
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string fromICU(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

// ICU counts milliseconds since 1970.
inline UDate toUDate(Date date) {
  return date.timeIntervalSince1970() * 1000.0;
}
inline Date fromUDate(UDate millis) {
  return Date::fromTimeIntervalSince1970(millis / 1000.0);
}
