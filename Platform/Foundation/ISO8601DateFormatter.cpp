#include "Platform/Foundation/ISO8601DateFormatter.h"

#include <cmath>
#include <cstdio>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back
// (H. Hinnant's algorithms).
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

Civil civilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned mp = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

unsigned daysInMonth(std::int64_t year, unsigned month) {
  static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// A zone's offset as the text writes it: in whole minutes (a zone's local
// mean time may have seconds too). The writer and a reader of text without
// a zone both take it so, so that a text says the instant it was written for.
int writtenOffset(const TimeZone& zone, Date date) {
  return zone.secondsFromGMT(date) / 60 * 60;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Reads the text from left to right.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool atEnd() const { return position_ == text_.size(); }
  bool peek(char c) const { return position_ < text_.size() && text_[position_] == c; }
  bool take(char c) {
    if (!peek(c)) return false;
    ++position_;
    return true;
  }
  std::optional<int> digits(std::size_t count) {
    if (text_.size() - position_ < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      char c = text_[position_ + i];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    position_ += count;
    return value;
  }
  // A year as written: four digits for 0000-9999, otherwise the expanded
  // form, a sign then four to seven digits (as far as a written date reaches).
  std::optional<std::int64_t> year() {
    bool negative = take('-');
    std::size_t count = 4;
    if (negative || take('+')) {
      while (count < 7 && position_ + count < text_.size() && text_[position_ + count] >= '0' &&
             text_[position_ + count] <= '9') {
        ++count;
      }
    }
    std::optional<int> value = digits(count);
    if (!value) return std::nullopt;
    return negative ? -std::int64_t{*value} : std::int64_t{*value};
  }
  // One or more digits, as a fraction of one.
  std::optional<double> fraction() {
    std::size_t start = position_;
    double value = 0;
    double scale = 0.1;
    while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') {
      value += (text_[position_] - '0') * scale;
      scale /= 10;
      ++position_;
    }
    if (position_ == start) return std::nullopt;
    return value;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

double ISO8601DateFormatter::maximumInterval(Options options) {
  // Every millisecond: up to 2^40 seconds a double's grain is a quarter of
  // one, so that the few roundings between the text, a Date (which counts
  // from 2001) and the text again stay under half of one.
  if (options.contains(Options::withFractionalSeconds)) return 1'099'511'627'776.0;
  // Seven-digit years whatever the zone's offset (at most 18 hours).
  return static_cast<double>((daysFromCivil(9'999'999, 12, 31) - 1) * 86'400);
}

std::string ISO8601DateFormatter::string(Date date) const {
  const Options& o = options_;
  const double since1970 = date.timeIntervalSince1970();
  if (!(std::fabs(since1970) <= maximumInterval())) return {};
  const int offset = writtenOffset(timeZone_, date);
  // In whole seconds and milliseconds, in integers: a double's product
  // would lose the last second at large years.
  auto seconds = static_cast<std::int64_t>(std::floor(since1970));
  auto millisOfSecond =
      static_cast<std::int64_t>(std::llround((since1970 - static_cast<double>(seconds)) * 1000.0));
  if (millisOfSecond == 1000) {
    ++seconds;
    millisOfSecond = 0;
  }
  const std::int64_t local = seconds + offset;
  const std::int64_t days = floorDiv(local, 86'400);
  const std::int64_t msOfDay = (local - days * 86'400) * 1000 + millisOfSecond;
  Civil civil = civilFromDays(days);

  bool hasDate = o.contains(Options::withYear) || o.contains(Options::withMonth) ||
                 o.contains(Options::withDay);
  bool hasTime = o.contains(Options::withTime);
  std::string text;
  char buffer[32];
  if (hasDate) {
    const char* dash = o.contains(Options::withDashSeparatorInDate) ? "-" : "";
    // Years outside 0000-9999 in the expanded form: a sign, then at least
    // four digits ("-0001", "+10000"); year 0 is 1 BC.
    const char* sign = civil.year < 0 ? "-" : (civil.year > 9999 ? "+" : "");
    std::snprintf(buffer, sizeof buffer, "%s%04lld%s%02u%s%02u", sign,
                  static_cast<long long>(civil.year < 0 ? -civil.year : civil.year), dash,
                  civil.month, dash, civil.day);
    text += buffer;
  }
  if (hasTime) {
    if (hasDate) text += o.contains(Options::withSpaceBetweenDateAndTime) ? ' ' : 'T';
    const char* colon = o.contains(Options::withColonSeparatorInTime) ? ":" : "";
    auto seconds = msOfDay / 1000;
    std::snprintf(buffer, sizeof buffer, "%02lld%s%02lld%s%02lld",
                  static_cast<long long>(seconds / 3600), colon,
                  static_cast<long long>(seconds / 60 % 60), colon,
                  static_cast<long long>(seconds % 60));
    text += buffer;
    if (o.contains(Options::withFractionalSeconds)) {
      std::snprintf(buffer, sizeof buffer, ".%03lld", static_cast<long long>(msOfDay % 1000));
      text += buffer;
    }
  }
  if (o.contains(Options::withTimeZone)) {
    if (offset == 0) {
      text += 'Z';
    } else {
      int minutes = std::abs(offset) / 60;
      std::snprintf(buffer, sizeof buffer, "%c%02d%s%02d", offset < 0 ? '-' : '+', minutes / 60,
                    o.contains(Options::withColonSeparatorInTimeZone) ? ":" : "", minutes % 60);
      text += buffer;
    }
  }
  return text;
}

std::optional<Date> ISO8601DateFormatter::date(std::string_view text) const {
  const Options& o = options_;
  Reader reader(text);
  std::int64_t year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  double fraction = 0;
  bool hasDate = o.contains(Options::withYear) || o.contains(Options::withMonth) ||
                 o.contains(Options::withDay);
  bool hasTime = o.contains(Options::withTime);
  if (!hasDate && !hasTime) return std::nullopt;

  if (hasDate) {
    bool dash = o.contains(Options::withDashSeparatorInDate);
    auto y = reader.year();
    if (!y || (dash && !reader.take('-'))) return std::nullopt;
    auto m = reader.digits(2);
    if (!m || (dash && !reader.take('-'))) return std::nullopt;
    auto d = reader.digits(2);
    if (!d) return std::nullopt;
    year = *y;
    month = *m;
    day = *d;
    if (month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > daysInMonth(year, month)) {
      return std::nullopt;
    }
  }
  if (hasTime) {
    if (hasDate) {
      char separator = o.contains(Options::withSpaceBetweenDateAndTime) ? ' ' : 'T';
      if (!reader.take(separator)) return std::nullopt;
    }
    bool colon = o.contains(Options::withColonSeparatorInTime);
    auto h = reader.digits(2);
    if (!h || (colon && !reader.take(':'))) return std::nullopt;
    auto mi = reader.digits(2);
    if (!mi || (colon && !reader.take(':'))) return std::nullopt;
    auto s = reader.digits(2);
    if (!s) return std::nullopt;
    hour = *h;
    minute = *mi;
    second = *s;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    if (o.contains(Options::withFractionalSeconds)) {
      if (!reader.take('.')) return std::nullopt;
      auto f = reader.fraction();
      if (!f) return std::nullopt;
      fraction = *f;
    }
  }
  std::optional<int> offset;
  if (o.contains(Options::withTimeZone)) {
    if (reader.take('Z')) {
      offset = 0;
    } else {
      int sign = reader.take('+') ? 1 : (reader.take('-') ? -1 : 0);
      if (sign == 0) return std::nullopt;
      auto h = reader.digits(2);
      if (!h) return std::nullopt;
      int minutes = 0;
      if (!reader.atEnd()) {
        reader.take(':');
        auto m = reader.digits(2);
        if (!m) return std::nullopt;
        minutes = *m;
      }
      if (*h > 18 || minutes > 59) return std::nullopt;
      offset = sign * (*h * 3600 + minutes * 60);
    }
  }
  if (!reader.atEnd()) return std::nullopt;

  // Whole seconds in integers, the fraction added once.
  const std::int64_t local =
      daysFromCivil(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second;
  Date read;
  if (offset) {
    read = Date::fromTimeIntervalSince1970(static_cast<double>(local - *offset) + fraction);
  } else {
    // No zone in the text: the wall-clock time in the formatter's zone.
    Date guess = Date::fromTimeIntervalSince1970(static_cast<double>(local) + fraction);
    Date first = guess - writtenOffset(timeZone_, guess);
    read = guess - writtenOffset(timeZone_, first);
  }
  // What the writer would not write is not read either.
  if (!(std::fabs(read.timeIntervalSince1970()) <= maximumInterval())) return std::nullopt;
  return read;
}
