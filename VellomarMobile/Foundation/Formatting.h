#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/ISO8601DateFormatter.h"
#include "Platform/Foundation/NumberFormatter.h"
#include "Platform/Foundation/PersonNameComponents.h"

// The app's shared formatters, so that every screen shows a date, a time, an
// amount or a name in the same form.
//
// The date, ISO 8601 and person-name formatters are made once, on first use
// (safely from any thread), and shared for the life of the process; nobody
// changes them afterwards. Locale, calendar and time zone are the device's.
// Number formatters are made anew on every call.
namespace Formatting {

using SharedDateFormatter = std::shared_ptr<const DateFormatter>;

// Date and time styles.
const SharedDateFormatter& shortDateTimeDateFormatter();       // short date, short time
const SharedDateFormatter& shortDateTimeDateOnlyFormatter();   // short date
const SharedDateFormatter& shortDateTimeTimeOnlyFormatter();   // short time
const SharedDateFormatter& mediumDateTimeDateOnlyFormatter();  // medium date
const SharedDateFormatter& mediumDateTimeTimeOnlyFormatter();  // medium time
const SharedDateFormatter& longDateTimeDateOnlyFormatter();    // long date
// Fixed patterns, used exactly as written.
const SharedDateFormatter& shortMonthNameDateFormatter();  // "MMM"
const SharedDateFormatter& longYearDateFormatter();        // "yyyy"
const SharedDateFormatter& timeFormatter();                // "HH:mm"
// The current locale's own arrangement of a template's fields.
const SharedDateFormatter& calendarTitleDateFormatter();  // "EdMMMM": weekday, day, month
const SharedDateFormatter& taskEntryDateFormatter();      // "EEEEdMMMMyyyy"
const SharedDateFormatter& tasksFooterDateFormatter();    // "dMMMM": day and month
const SharedDateFormatter& taskDateChangeFormatter();     // "ddMMMyyyy"

// The ISO 8601 forms exchanged with the service and kept in the stores, in
// UTC: internet date-time with three fraction digits, and without fractions.
// (JSON coders take `DateDecodingStrategy::iso8601OptionalMilliseconds()` and
// `DateEncodingStrategy::iso8601Milliseconds()` for the same forms.)
const std::shared_ptr<const ISO8601DateFormatter>& iso8601FractionalSeconds();
const std::shared_ptr<const ISO8601DateFormatter>& iso8601();

std::string format(Date date, const DateFormatter& formatter);
std::string format(std::int64_t number, const NumberFormatter& formatter);
std::string format(float number, const NumberFormatter& formatter);
std::string format(double number, const NumberFormatter& formatter);
template <std::integral Integer>
requires(!std::same_as<Integer, bool> && !std::same_as<Integer, std::int64_t>) std::string
    format(Integer number, const NumberFormatter& formatter) {
  return format(static_cast<std::int64_t>(number), formatter);
}

// Plain digits with up to two fraction digits: no grouping and no percent
// sign. The argument has no effect.
std::shared_ptr<NumberFormatter> percentValueFormatter(std::string_view unused = {});
// The current locale's currency form for the ISO 4217 code, with up to two
// fraction digits (none when the amount has none).
std::shared_ptr<NumberFormatter> salaryValueFormatter(std::string_view currencyCode = "AUD");
// The current locale's name of the currency `code`, or of `defaultCode` when
// `code` is empty; none when the code names no currency the locale knows.
std::optional<std::string> currencyFullName(std::string_view code, std::string_view defaultCode);

// Person names: the full form of given and family name in the current
// locale's order, and the initials.
const std::shared_ptr<const PersonNameComponentsFormatter>& fullNameFormatter();
const std::shared_ptr<const PersonNameComponentsFormatter>& initialsFormatter();

// The formatter's text for a name of which only the given parts are set.
std::string formatPerson(const std::optional<std::string>& givenName,
                         const std::optional<std::string>& familyName,
                         const PersonNameComponentsFormatter& formatter);

}  // namespace Formatting
