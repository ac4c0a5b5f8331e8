// Reads any text as a date in every form the app reads (ISO 8601 with the
// formatter's options, the service's date-times and dates, the sample
// data's pattern, JSON dates by each strategy) and writes any instant in
// every form the app writes (ISO 8601 in any zone, the service's form, the
// display formats). A date that was read writes again and reads back as the
// same instant, and an instant written in the service's form reads back
// within a millisecond while its year has four digits.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/ISO8601DateFormatter.h"
#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Foundation/TimeZone.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"

namespace {

// Between 0000-01-01 and 9999-12-31, where ISO text has four-digit years.
bool hasFourDigitYear(Date date) {
  double seconds = date.timeIntervalSince1970();
  return seconds >= -62167219200.0 && seconds < 253402300800.0 - 86400.0;
}

// Written in the service's form, the instant reads back (to the millisecond).
void checkServiceRoundTrip(Date date) {
  std::string text = toIsoString(date);
  if (!std::isfinite(date.timeIntervalSinceReferenceDate) || !hasFourDigitYear(date)) {
    return;
  }
  auto again = toIsoDate(text);
  fuzzsupport::check(again.has_value(), "a date in the service's form does not read back");
  // Half a millisecond of rounding, and the double's own grain far from 2001.
  fuzzsupport::check(std::fabs(*again - date) <= 0.0006,
                     "a date in the service's form reads back as another instant");
}

template <class Strategy>
void decodeJSONDate(const std::string& json, Strategy strategy) {
  JSONDecoder decoder;
  decoder.dateDecodingStrategy = strategy;
  try {
    (void)decoder.decode<Date>(json);
  } catch (const DecodingError&) {
  }
}

template <class Strategy>
void encodeJSONDate(Date date, Strategy strategy) {
  JSONEncoder encoder;
  encoder.dateEncodingStrategy = strategy;
  try {
    (void)encoder.encodeToString(date);
  } catch (const EncodingError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto options = input.ConsumeIntegral<std::uint16_t>();
  const int offset = input.ConsumeIntegralInRange<int>(-18 * 3600, 18 * 3600);
  const Date instant(input.ConsumeFloatingPoint<double>());
  const std::string text = input.ConsumeRemainingBytesAsString();

  ISO8601DateFormatter formatter(options & 0x0FF7u);
  if (auto zone = TimeZone::fromSecondsFromGMT(offset)) formatter.setTimeZone(*zone);
  if (auto read = formatter.date(text)) {
    // What the reader takes the writer writes, and that reads back as the
    // same instant (to the millisecond the writer keeps).
    const std::string written = formatter.string(*read);
    fuzzsupport::check(!written.empty(), "a date read has no text");
    const auto again = formatter.date(written);
    fuzzsupport::check(again.has_value(), "a date read and written does not read back");
    fuzzsupport::check(std::fabs(*again - *read) <= 0.0006,
                       "a date read and written reads back as another instant");
  }
  (void)formatter.string(instant);

  // The service's forms.
  if (auto read = toIsoDate(text)) checkServiceRoundTrip(*read);
  checkServiceRoundTrip(instant);
  try {
    (void)serviceDate(text);
  } catch (const DecodingError&) {
  }
  (void)optionalServiceDate(text);
  if (auto read = iso8601WithTimezoneFormatter()->date(text)) {
    (void)iso8601WithTimezoneFormatter()->string(*read);
  }
  (void)iso8601WithTimezoneFormatter()->string(instant);
  (void)Formatting::iso8601FractionalSeconds()->date(text);
  (void)Formatting::format(instant, *Formatting::taskEntryDateFormatter());
  (void)Formatting::format(instant, *Formatting::shortDateTimeDateFormatter());
  // The calendar helpers the screens use on a record's dates.
  static const Calendar calendar = Calendar::current();
  (void)dayStart(instant, calendar);
  (void)nextMonthStart(instant, calendar);
  (void)monthDays(instant, calendar);
  (void)weekDay(instant, calendar, true);
  (void)daysBetween(calendar, Date(), instant);
  (void)(instant + days(offset, calendar));

  // JSON dates.
  const std::string json = JSON(text).dump(-1, ' ', false, JSON::error_handler_t::replace);
  decodeJSONDate(json, DateDecodingStrategy::iso8601());
  decodeJSONDate(json, DateDecodingStrategy::iso8601OptionalMilliseconds());
  decodeJSONDate(text, DateDecodingStrategy::secondsSince1970());
  decodeJSONDate(text, DateDecodingStrategy::millisecondsSince1970());
  decodeJSONDate(text, DateDecodingStrategy::deferredToDate());
  encodeJSONDate(instant, DateEncodingStrategy::iso8601Milliseconds());
  encodeJSONDate(instant, DateEncodingStrategy::secondsSince1970());
  encodeJSONDate(instant, DateEncodingStrategy::millisecondsSince1970());
  return 0;
}
