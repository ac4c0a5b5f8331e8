#include "Platform/Foundation/PersonNameComponents.h"

#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <vector>

#include "Platform/Foundation/String.h"

namespace {

bool isCJK(const std::optional<std::string>& text) {
  if (!text) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text->data());
  auto length = static_cast<int32_t>(text->size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) continue;
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode script = uscript_getScript(c, &status);
    if (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
        script == USCRIPT_HANGUL) {
      return true;
    }
  }
  return false;
}

std::string join(const std::vector<const std::optional<std::string>*>& parts,
                 std::string_view separator, bool initialsOnly = false) {
  std::string result;
  for (const auto* part : parts) {
    if (!*part || (*part)->empty()) continue;
    if (!result.empty()) result += separator;
    result += initialsOnly ? prefixCharacters(**part, 1) : **part;
  }
  return result;
}

}  // namespace

std::string PersonNameComponentsFormatter::string(const PersonNameComponents& name) const {
  bool familyFirst = isCJK(name.familyName) || isCJK(name.givenName);
  std::string_view separator = familyFirst ? "" : " ";
  const auto* given = &name.givenName;
  const auto* middle = &name.middleName;
  const auto* family = &name.familyName;
  switch (style_) {
    case Style::shortStyle: {
      if (name.nickname && !name.nickname->empty()) return *name.nickname;
      if (name.givenName && !name.givenName->empty()) return *name.givenName;
      return name.familyName.value_or("");
    }
    case Style::abbreviated:
      return familyFirst ? join({family, given}, "", true) : join({given, family}, "", true);
    case Style::longStyle: {
      std::string core = familyFirst ? join({family, middle, given}, separator)
                                     : join({given, middle, family}, separator);
      std::optional<std::string> coreText = core;
      return join({&name.namePrefix, &coreText, &name.nameSuffix}, " ");
    }
    case Style::defaultStyle:
    case Style::mediumStyle:
      break;
  }
  return familyFirst ? join({family, middle, given}, separator)
                     : join({given, middle, family}, separator);
}
