#include "VellomarMobile/Models/Shared/ServiceDate.h"

#include <optional>
#include <string>

#include "Platform/Foundation/Coding.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"

Date serviceDate(std::string_view text) {
  if (std::optional<Date> date = toIsoDate(text)) return *date;
  if (std::optional<Date> date = Formatting::iso8601()->date(text)) return *date;
  throw DecodingError::dataCorrupted({}, "Invalid date: " + std::string(text));
}
