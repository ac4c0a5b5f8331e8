#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/TimeZone.h"

// Turns dates into text and back in a locale (over ICU's date formats).
// A reference type: make it with std::make_shared<DateFormatter>() and share
// it; every member is thread-safe.
//
// Patterns use the Unicode date-field symbols ("yyyy-MM-dd'T'HH:mm:ssZ").
// Locale, time zone and calendar default to the device's.
class DateFormatter {
 public:
  enum class Style { noStyle, shortStyle, mediumStyle, longStyle, fullStyle };

  DateFormatter();
  ~DateFormatter();
  DateFormatter(const DateFormatter&) = delete;
  DateFormatter& operator=(const DateFormatter&) = delete;

  // The best pattern for the template's fields in the locale ("EdMMMM" gives
  // "EEE d MMMM" in en_GB and "EEE, MMMM d" in en_US); none for an empty or
  // unreadable template.
  static std::optional<std::string> dateFormatFromTemplate(std::string_view tmpl,
                                                           const Locale& locale);
  // A one-off text in the device's locale and time zone.
  static std::string localizedString(Date date, Style dateStyle, Style timeStyle);

  Style dateStyle() const;
  void setDateStyle(Style style);
  Style timeStyle() const;
  void setTimeStyle(Style style);
  // The pattern in use: the fixed one, or the one the styles or the template
  // gave. Setting a pattern replaces the styles.
  std::string dateFormat() const;
  void setDateFormat(std::string_view pattern);
  // Takes the locale's best pattern for the template's fields; it follows
  // later locale changes.
  void setLocalizedDateFormatFromTemplate(std::string_view tmpl);

  Locale locale() const;
  void setLocale(Locale locale);
  TimeZone timeZone() const;
  void setTimeZone(TimeZone timeZone);
  Calendar calendar() const;
  void setCalendar(Calendar calendar);
  // Lenient parsing accepts near misses ("9:5" for "HH:mm"); off by default.
  bool isLenient() const;
  void setLenient(bool lenient);

  std::string string(Date date) const;
  // None when the whole text does not match the pattern; never "now".
  // Fields the pattern lacks come from 2000-01-01 00:00 in the time zone.
  std::optional<Date> date(std::string_view text) const;

 private:
  struct Impl;
  void rebuild();

  mutable std::mutex mutex_;
  std::unique_ptr<Impl> impl_;
};
