#include "VellomarMobile/Models/Shared/ServiceDate.h"

#include <optional>
#include <string>

#include "Platform/Foundation/Coding.h"
#include "VellomarMobile/Configuration/Formatting.h"
#include "VellomarMobile/Foundation/DateHelpers.h"

Date serviceDate(std::string_view text) {
  if (std::optional<Date> date = toIsoDate(text)) return *date;
  if (std::optional<Date> date = Formatting::iso8601()->date(text)) return *date;
  throw DecodingError::dataCorrupted({}, "Invalid date: " + std::string(text));
}

std::optional<Date> optionalServiceDate(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return serviceDate(std::string_view(*text));
}
