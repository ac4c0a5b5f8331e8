/*
 * Each edit changes a mutable copy over its full range and returns it, so the caller's text stays
 * as it was until the result is assigned.
 */
#include "VellomarMobile/Controls/UIKit/AttributedTextEdits.h"

namespace AttributedTextEdits {

namespace {

NSMutableAttributedString mutableCopy(const std::optional<NSAttributedString>& current) {
  return current ? NSMutableAttributedString(*current) : NSMutableAttributedString();
}

NSRange whole(const NSAttributedString& text) {
  return {0, text.length()};
}

}  // namespace

NSAttributedString replacingText(const std::optional<NSAttributedString>& current,
                                 const std::optional<std::string>& text) {
  auto result = mutableCopy(current);
  // Missing text becomes an empty string, which deletes all the characters.
  result.replaceCharacters(whole(result), text.value_or(""));
  return result;
}

NSAttributedString settingAttribute(const std::optional<NSAttributedString>& current,
                                    NSAttributedString::Key key,
                                    const std::optional<NSAttributedString::Value>& value) {
  auto result = mutableCopy(current);
  // Taken once for both calls below: editing attributes leaves the length alone.
  const auto range = whole(result);
  result.removeAttribute(key, range);
  if (value) result.addAttribute(key, *value, range);
  return result;
}

}  // namespace AttributedTextEdits
