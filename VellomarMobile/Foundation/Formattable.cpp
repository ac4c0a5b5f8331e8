/*
 * Joins text parts while skipping empty ones, and formats loose name parts with the shared
 * formatters.
 */
#include "VellomarMobile/Foundation/Formattable.h"

namespace Formattable {

std::string joinNonEmpty(std::initializer_list<std::string_view> parts,
                         std::string_view separator) {
  std::string result;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    // Tests the result rather than the position, so a skipped first part leaves no leading
    // separator: "", "Sydney", "Australia" with ", " gives "Sydney, Australia".
    if (!result.empty()) result += separator;
    result += part;
  }
  return result;
}

}  // namespace Formattable

namespace PersonFormatter {

std::string fullName(const std::optional<std::string>& givenName,
                     const std::optional<std::string>& familyName) {
  return Formatting::formatPerson(givenName, familyName, *Formatting::fullNameFormatter());
}

std::string initials(const std::optional<std::string>& givenName,
                     const std::optional<std::string>& familyName) {
  return Formatting::formatPerson(givenName, familyName, *Formatting::initialsFormatter());
}

}  // namespace PersonFormatter
