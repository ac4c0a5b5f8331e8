/*
 * Reads the service's date texts, strictly for required dates and leniently for optional ones.
 * Both readers try `toIsoDate` first and the `Formatting::iso8601` formatter second; only the
 * optional one goes on to a plain day.
 */
#include "VellomarMobile/Models/Shared/ServiceDate.h"

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/Locale.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"

Date serviceDate(std::string_view text) {
  if (std::optional<Date> date = toIsoDate(text)) return *date;
  if (std::optional<Date> date = Formatting::iso8601()->date(text)) return *date;
  throw DecodingError::dataCorrupted({}, "Invalid date: expected an ISO 8601 date-time.");
}

std::optional<Date> optionalServiceDate(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  if (std::optional<Date> date = toIsoDate(*text)) return date;
  if (std::optional<Date> date = Formatting::iso8601()->date(*text)) return date;
  // Built once, on first need, and then reused. The fixed calendar and locale keep the parse
  // independent of the user's regional settings.
  static const std::shared_ptr<const DateFormatter> dayFormatter = [] {
    auto formatter = std::make_shared<DateFormatter>();
    formatter->setCalendar(Calendar(Calendar::Identifier::iso8601));
    formatter->setLocale(Locale("en_US_POSIX"));
    formatter->setDateFormat("yyyy-MM-dd");
    return formatter;
  }();
  // "1988-6-14" has nine characters and gives none, whatever the formatter would accept.
  if (text->size() != 10) return std::nullopt;
  return dayFormatter->date(*text);
}
