/*
 * Formats and parses dates through one ICU format object that is derived from the stored settings.
 * Each setter changes a setting under the formatter's mutex and then rebuilds the whole format, so
 * the order in which locale, zone and calendar are set does not matter. Formatting and parsing
 * take the same mutex, because they use that shared object. Pattern generators are shared by all
 * formatters under a second mutex, which is taken after the formatter's own and never the other
 * way round.
 */
#include "Platform/Foundation/DateFormatter.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <map>

#include "Platform/Foundation/ICUSupport.h"

// The settings are the source of truth and the format is rebuilt from them. The mode tells which
// of them count: the two styles, or the pattern text, which is read as a fixed pattern or as a
// template.
struct DateFormatter::Impl {
  enum class Mode { styles, pattern, tmpl };

  Mode mode = Mode::styles;
  Style dateStyle = Style::noStyle;
  Style timeStyle = Style::noStyle;
  std::string pattern;  // the fixed pattern or the template
  Locale locale = Locale::current();
  TimeZone timeZone = TimeZone::current();
  std::optional<Calendar> calendar;
  bool lenient = false;
  std::unique_ptr<icu::SimpleDateFormat> format;  // none when both styles are none
};

namespace {

icu::DateFormat::EStyle icuStyle(DateFormatter::Style style) {
  switch (style) {
    case DateFormatter::Style::noStyle:
      return icu::DateFormat::kNone;
    case DateFormatter::Style::shortStyle:
      return icu::DateFormat::kShort;
    case DateFormatter::Style::mediumStyle:
      return icu::DateFormat::kMedium;
    case DateFormatter::Style::longStyle:
      return icu::DateFormat::kLong;
    case DateFormatter::Style::fullStyle:
      return icu::DateFormat::kFull;
  }
  return icu::DateFormat::kNone;
}

// The pattern generator of a locale; building one is costly, so each
// locale's is kept. Generators are not thread-safe: use under the lock.
std::mutex generatorsMutex;

std::optional<std::string> bestPattern(std::string_view tmpl, const std::string& locale) {
  if (tmpl.empty()) return std::nullopt;
  static std::map<std::string, std::unique_ptr<icu::DateTimePatternGenerator>> generators;
  std::lock_guard lock(generatorsMutex);
  // A new locale name inserts an empty entry, filled just below. If creation fails the entry stays
  // empty, so the next call tries again.
  auto& generator = generators[locale];
  if (!generator) {
    UErrorCode status = U_ZERO_ERROR;
    generator.reset(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) {
      generator.reset();
      return std::nullopt;
    }
  }
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString pattern = generator->getBestPattern(toICU(tmpl), status);
  if (U_FAILURE(status) || pattern.isEmpty()) return std::nullopt;
  return fromICU(pattern);
}

std::string icuLocaleName(const Locale& locale, const std::optional<Calendar>& calendar) {
  std::string name = locale.identifier();
  // The keyword makes ICU pick the calendar system, such as "en_GB@calendar=iso8601"; every
  // identifier other than iso8601 becomes gregorian. Without a set calendar the locale decides.
  if (calendar) {
    name += calendar->identifier() == Calendar::Identifier::iso8601 ? "@calendar=iso8601"
                                                                    : "@calendar=gregorian";
  }
  return name;
}

}  // namespace

// No lock is needed here, since no other thread can know the object yet.
DateFormatter::DateFormatter() : impl_(std::make_unique<Impl>()) {
  rebuild();
}

// Defined here because unique_ptr needs the complete Impl to delete it.
DateFormatter::~DateFormatter() = default;

// Callers hold the mutex, which is not recursive, so this must not call the public getters or
// setters. The old format is dropped first; whenever no new one can be made, it stays null and the
// readers must cope with that.
void DateFormatter::rebuild() {
  Impl& impl = *impl_;
  std::string localeName = icuLocaleName(impl.locale, impl.calendar);
  icu::Locale locale(localeName.c_str());
  UErrorCode status = U_ZERO_ERROR;
  impl.format.reset();
  switch (impl.mode) {
    case Impl::Mode::styles: {
      if (impl.dateStyle == Style::noStyle && impl.timeStyle == Style::noStyle) return;
      std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
          icuStyle(impl.dateStyle), icuStyle(impl.timeStyle), locale));
      // Patterns need a SimpleDateFormat. Ownership moves only when the cast succeeds; otherwise
      // the local pointer frees the object and the format stays null.
      if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) {
        format.release();
        impl.format.reset(simple);
      }
      break;
    }
    case Impl::Mode::pattern:
      impl.format = std::make_unique<icu::SimpleDateFormat>(toICU(impl.pattern), locale, status);
      break;
    case Impl::Mode::tmpl: {
      // When the locale yields no pattern, the template text itself serves as the pattern.
      auto pattern = bestPattern(impl.pattern, localeName).value_or(impl.pattern);
      impl.format = std::make_unique<icu::SimpleDateFormat>(toICU(pattern), locale, status);
      break;
    }
  }
  if (U_FAILURE(status) || !impl.format) {
    impl.format.reset();
    return;
  }
  // The locale name carries only the calendar system, so the week rules are copied over by hand.
  // If ICU cannot make the calendar, the format keeps the one it was built with.
  if (impl.calendar) {
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(impl.timeZone.icuZone().clone(), locale, status));
    if (U_SUCCESS(status)) {
      calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(impl.calendar->firstWeekday()));
      calendar->setMinimalDaysInFirstWeek(
          static_cast<uint8_t>(impl.calendar->minimumDaysInFirstWeek()));
      impl.format->adoptCalendar(calendar.release());
    }
  }
  // Zone and leniency are applied to the format's current calendar, so they must come after
  // adoptCalendar, or the adopted calendar would miss them.
  impl.format->setTimeZone(impl.timeZone.icuZone());
  impl.format->setLenient(impl.lenient);
}

std::optional<std::string> DateFormatter::dateFormatFromTemplate(std::string_view tmpl,
                                                                 const Locale& locale) {
  return bestPattern(tmpl, locale.identifier());
}

std::string DateFormatter::localizedString(Date date, Style dateStyle, Style timeStyle) {
  DateFormatter formatter;
  formatter.setDateStyle(dateStyle);
  formatter.setTimeStyle(timeStyle);
  return formatter.string(date);
}

DateFormatter::Style DateFormatter::dateStyle() const {
  std::lock_guard lock(mutex_);
  return impl_->dateStyle;
}

void DateFormatter::setDateStyle(Style style) {
  std::lock_guard lock(mutex_);
  // Leaves any pattern or template behind. Those setters cleared both styles, so after
  // setDateFormat a date style alone gives a text without a time.
  impl_->mode = Impl::Mode::styles;
  impl_->dateStyle = style;
  rebuild();
}

DateFormatter::Style DateFormatter::timeStyle() const {
  std::lock_guard lock(mutex_);
  return impl_->timeStyle;
}

void DateFormatter::setTimeStyle(Style style) {
  std::lock_guard lock(mutex_);
  impl_->mode = Impl::Mode::styles;
  impl_->timeStyle = style;
  rebuild();
}

std::string DateFormatter::dateFormat() const {
  std::lock_guard lock(mutex_);
  // A fixed pattern that ICU refused is still reported as it was set; with both styles off the
  // answer is empty.
  if (!impl_->format) return impl_->mode == Impl::Mode::pattern ? impl_->pattern : std::string();
  icu::UnicodeString pattern;
  impl_->format->toPattern(pattern);
  return fromICU(pattern);
}

void DateFormatter::setDateFormat(std::string_view pattern) {
  std::lock_guard lock(mutex_);
  impl_->mode = Impl::Mode::pattern;
  impl_->pattern = std::string(pattern);
  impl_->dateStyle = impl_->timeStyle = Style::noStyle;
  rebuild();
}

void DateFormatter::setLocalizedDateFormatFromTemplate(std::string_view tmpl) {
  std::lock_guard lock(mutex_);
  impl_->mode = Impl::Mode::tmpl;
  impl_->pattern = std::string(tmpl);
  impl_->dateStyle = impl_->timeStyle = Style::noStyle;
  rebuild();
}

Locale DateFormatter::locale() const {
  std::lock_guard lock(mutex_);
  return impl_->locale;
}

void DateFormatter::setLocale(Locale locale) {
  std::lock_guard lock(mutex_);
  impl_->locale = std::move(locale);
  rebuild();
}

TimeZone DateFormatter::timeZone() const {
  std::lock_guard lock(mutex_);
  return impl_->timeZone;
}

void DateFormatter::setTimeZone(TimeZone timeZone) {
  std::lock_guard lock(mutex_);
  impl_->timeZone = std::move(timeZone);
  rebuild();
}

Calendar DateFormatter::calendar() const {
  std::lock_guard lock(mutex_);
  if (impl_->calendar) return *impl_->calendar;
  // With no calendar set, one is built for each call from the current locale and zone, so it
  // follows later changes to them.
  Calendar calendar;
  calendar.setLocale(impl_->locale);
  calendar.setTimeZone(impl_->timeZone);
  return calendar;
}

void DateFormatter::setCalendar(Calendar calendar) {
  std::lock_guard lock(mutex_);
  impl_->calendar = std::move(calendar);
  rebuild();
}

bool DateFormatter::isLenient() const {
  std::lock_guard lock(mutex_);
  return impl_->lenient;
}

void DateFormatter::setLenient(bool lenient) {
  std::lock_guard lock(mutex_);
  impl_->lenient = lenient;
  rebuild();
}

std::string DateFormatter::string(Date date) const {
  std::lock_guard lock(mutex_);
  if (!impl_->format) return {};
  icu::UnicodeString text;
  impl_->format->format(toUDate(date), text);
  return fromICU(text);
}

std::optional<Date> DateFormatter::date(std::string_view text) const {
  std::lock_guard lock(mutex_);
  if (!impl_->format || text.empty()) return std::nullopt;
  icu::UnicodeString input = toICU(text);
  // Fields the text lacks come from 2000-01-01 00:00 in the formatter's
  // zone, as on the platform.
  std::unique_ptr<icu::Calendar> calendar(impl_->format->getCalendar()->clone());
  // Parsing works on a clone, so the format's own calendar keeps its state. Clearing first also
  // drops the milliseconds, which the set call below does not cover.
  calendar->clear();
  calendar->set(2000, UCAL_JANUARY, 1, 0, 0, 0);
  icu::ParsePosition position(0);
  impl_->format->parse(input, *calendar, position);
  // The whole text must be used up: for "yyyy-MM-dd", "2024-01-05x" stops at index 10 of 11 and
  // gives none.
  if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  UDate millis = calendar->getTime(status);
  // Text that matches the pattern can still name no real date, such as 30 February with leniency
  // off.
  if (U_FAILURE(status)) return std::nullopt;
  return fromUDate(millis);
}
