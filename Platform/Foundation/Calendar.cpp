/*
 * Does calendar arithmetic on dates by driving an ICU calendar: splitting a date into fields,
 * building one from fields, adding, measuring, and finding the interval a date lies in. The
 * settings and the ICU calendar sit in a shared Impl that is not changed by setters; a setter
 * copies the settings, builds a new ICU calendar and swaps the pointer. ICU calendars change even
 * while being read, so the work on them goes through CalendarAccess, which holds the Impl's mutex,
 * and each calculation sets the time it needs first. ICU counts in milliseconds, so finer
 * fractions are carried beside it.
 */
#include "Platform/Foundation/Calendar.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <cmath>
#include <limits>
#include <mutex>

#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/ICUSupport.h"

// The settings are fixed once build() has run and the Impl is in use, which is why they are read
// without the lock. The ICU objects below them do change and need it.
struct Calendar::Impl {
  Identifier identifier = Identifier::gregorian;
  TimeZone timeZone = TimeZone::gmt();
  Locale locale{"en_US_POSIX"};
  // Unset means that the week rules of the locale apply, or those of ISO 8601 for that calendar.
  std::optional<int> firstWeekday;
  std::optional<int> minimumDaysInFirstWeek;

  std::mutex mutex;
  std::unique_ptr<icu::Calendar> calendar;  // guarded by mutex
  // Made when first asked for, and also guarded by the mutex.
  std::unique_ptr<icu::DateFormatSymbols> symbols;

  // Makes the ICU calendar from the settings. It must run after every setting is in place and
  // before the Impl is shared, as it takes no lock itself.
  void build() {
    std::string name = locale.identifier();
    name += identifier == Identifier::iso8601 ? "@calendar=iso8601" : "@calendar=gregorian";
    UErrorCode status = U_ZERO_ERROR;
    // createInstance() takes ownership of the zone it is given, hence the clone, and a second
    // clone for the second try.
    calendar.reset(icu::Calendar::createInstance(timeZone.icuZone().clone(),
                                                 icu::Locale(name.c_str()), status));
    if (U_FAILURE(status) || !calendar) {
      status = U_ZERO_ERROR;
      calendar.reset(icu::Calendar::createInstance(timeZone.icuZone().clone(),
                                                   icu::Locale::getRoot(), status));
    }
    // Applied after creation, since creating the calendar fills in the locale's own week rules,
    // which these override.
    if (firstWeekday) calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(*firstWeekday));
    if (minimumDaysInFirstWeek) {
      calendar->setMinimalDaysInFirstWeek(static_cast<uint8_t>(*minimumDaysInFirstWeek));
    }
    // The first instant of a wall-clock time that happens twice, and the
    // next valid time for one that a daylight-saving change skips.
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    // ICU moves a skipped time on by the length of the gap: where clocks jump from 2:00 to 3:00,
    // 2:30 is read as 3:30.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    // Lenient calendars carry values that are out of range into the next field: 32 January becomes
    // 1 February.
    calendar->setLenient(true);
    symbols.reset();
  }

  // Copies the settings only. The new Impl has its own mutex and no ICU calendar, so the caller
  // must run build() before using it.
  std::shared_ptr<Impl> copy() const {
    auto other = std::make_shared<Impl>();
    other->identifier = identifier;
    other->timeZone = timeZone;
    other->locale = locale;
    other->firstWeekday = firstWeekday;
    other->minimumDaysInFirstWeek = minimumDaysInFirstWeek;
    return other;
  }
};

namespace {

constexpr double nanosPerSecond = 1e9;

// None for the components that are not one ICU field, such as quarter and nanosecond; callers work
// those out themselves or refuse them.
std::optional<UCalendarDateFields> icuField(Calendar::Component component) {
  switch (component) {
    case Calendar::Component::era:
      return UCAL_ERA;
    case Calendar::Component::year:
      return UCAL_YEAR;
    case Calendar::Component::month:
      return UCAL_MONTH;
    case Calendar::Component::day:
      return UCAL_DATE;
    case Calendar::Component::hour:
      return UCAL_HOUR_OF_DAY;
    case Calendar::Component::minute:
      return UCAL_MINUTE;
    case Calendar::Component::second:
      return UCAL_SECOND;
    case Calendar::Component::weekday:
      return UCAL_DAY_OF_WEEK;
    case Calendar::Component::weekdayOrdinal:
      return UCAL_DAY_OF_WEEK_IN_MONTH;
    case Calendar::Component::weekOfMonth:
      return UCAL_WEEK_OF_MONTH;
    case Calendar::Component::weekOfYear:
      return UCAL_WEEK_OF_YEAR;
    case Calendar::Component::yearForWeekOfYear:
      return UCAL_YEAR_WOY;
    default:
      return std::nullopt;
  }
}

// The fraction of a second of a date, in nanoseconds.
std::int64_t nanosecondOf(Date date) {
  double seconds = date.timeIntervalSinceReferenceDate;
  // floor() keeps the fraction positive for dates before the reference date: -0.25 gives 0.75, so
  // 750,000,000 ns.
  double fraction = seconds - std::floor(seconds);
  auto nanos = static_cast<std::int64_t>(std::llround(fraction * nanosPerSecond));
  // A fraction just under one can round up to a full 1,000,000,000, which is no valid nanosecond
  // value, so it is capped.
  return std::min<std::int64_t>(nanos, 999'999'999);
}

// The date with the fraction below a millisecond that ICU cannot hold.
Date withNanos(UDate millis, std::int64_t extraNanos) {
  return Date(fromUDate(millis).timeIntervalSinceReferenceDate + extraNanos / nanosPerSecond);
}

// ICU takes its field values and amounts as int32_t, while the components are 64 bits wide; a
// value must pass this before it is narrowed.
bool fitsInt32(std::int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

// Expects the calendar to be set to `date` already; `date` itself is only used for the
// nanoseconds. A component without a value, or an ICU failure, gives 0.
std::int64_t fieldValue(icu::Calendar& calendar, Calendar::Component component, Date date) {
  UErrorCode status = U_ZERO_ERROR;
  switch (component) {
    case Calendar::Component::nanosecond:
      return nanosecondOf(date);
    case Calendar::Component::quarter: {
      int32_t month = calendar.get(UCAL_MONTH, status);
      // ICU months count from 0, so August is 7 and 7 / 3 + 1 gives quarter 3.
      return U_SUCCESS(status) ? month / 3 + 1 : 0;
    }
    default:
      break;
  }
  auto field = icuField(component);
  if (!field) return 0;
  int32_t value = calendar.get(*field, status);
  if (U_FAILURE(status)) return 0;
  return component == Calendar::Component::month ? value + 1 : value;
}

// Copies the names out, since the list belongs to the symbols object and the strings are used
// after the lock is gone.
std::vector<std::string> toStrings(const icu::UnicodeString* list, int32_t count, int32_t from) {
  std::vector<std::string> result;
  for (int32_t i = from; i < count; ++i) result.push_back(fromICU(list[i]));
  return result;
}

// The larger-to-smaller order in which the platform adds and measures fields.
constexpr Calendar::Component orderedComponents[] = {
    Calendar::Component::era,
    Calendar::Component::year,
    Calendar::Component::quarter,
    Calendar::Component::month,
    Calendar::Component::weekOfYear,
    Calendar::Component::weekOfMonth,
    Calendar::Component::weekdayOrdinal,
    Calendar::Component::weekday,
    Calendar::Component::day,
    Calendar::Component::hour,
    Calendar::Component::minute,
    Calendar::Component::second,
};

}  // namespace

// Runs work on the shared ICU calendar under its lock, set to a date.
struct CalendarAccess {
  // The calendar still holds the time and fields of the call before, so `fn` has to set its own
  // time if its result depends on one. The mutex is not recursive: a Calendar method that locks,
  // called inside `fn` on the same calendar, would deadlock.
  template <typename Fn>
  static auto with(const Calendar& calendar, Fn&& fn) {
    std::lock_guard lock(calendar.impl_->mutex);
    return fn(*calendar.impl_->calendar);
  }
  // The caller must hold the mutex. When loading fails nothing is kept, so null is returned and
  // the next call tries again.
  static icu::DateFormatSymbols* symbols(const Calendar& calendar) {
    auto& impl = *calendar.impl_;
    if (!impl.symbols) {
      UErrorCode status = U_ZERO_ERROR;
      impl.symbols = std::make_unique<icu::DateFormatSymbols>(
          icu::Locale(impl.locale.identifier().c_str()), impl.calendar->getType(), status);
      if (U_FAILURE(status)) impl.symbols.reset();
    }
    return impl.symbols.get();
  }
  static std::vector<std::string> months(const Calendar& calendar,
                                         icu::DateFormatSymbols::DtContextType context,
                                         icu::DateFormatSymbols::DtWidthType width) {
    std::lock_guard lock(calendar.impl_->mutex);
    auto* symbols = CalendarAccess::symbols(calendar);
    if (symbols == nullptr) return {};
    int32_t count = 0;
    const icu::UnicodeString* list = symbols->getMonths(count, context, width);
    // Takes twelve names at most, in case ICU's list is longer.
    return toStrings(list, std::min(count, 12), 0);
  }
  static std::vector<std::string> weekdays(const Calendar& calendar,
                                           icu::DateFormatSymbols::DtContextType context,
                                           icu::DateFormatSymbols::DtWidthType width) {
    std::lock_guard lock(calendar.impl_->mutex);
    auto* symbols = CalendarAccess::symbols(calendar);
    if (symbols == nullptr) return {};
    int32_t count = 0;
    const icu::UnicodeString* list = symbols->getWeekdays(count, context, width);
    // The names run from Sunday to Saturday, whatever the first weekday of the calendar is.
    return toStrings(list, count, 1);  // ICU leaves index 0 empty
  }
  static std::string amPm(const Calendar& calendar, int index) {
    std::lock_guard lock(calendar.impl_->mutex);
    auto* symbols = CalendarAccess::symbols(calendar);
    if (symbols == nullptr) return {};
    int32_t count = 0;
    const icu::UnicodeString* list = symbols->getAmPmStrings(count);
    return index < count ? fromICU(list[index]) : std::string();
  }
};

// The zone and locale are read here and built into the ICU calendar; setTimeZone() and setLocale()
// replace them. The fresh Impl is not shared yet, so it can be filled in place.
Calendar::Calendar(Identifier identifier) : impl_(std::make_shared<Impl>()) {
  impl_->identifier = identifier;
  impl_->timeZone = TimeZone::current();
  impl_->locale = Locale::current();
  impl_->build();
}

Calendar Calendar::current() {
  return Calendar(Identifier::gregorian);
}

Calendar::Identifier Calendar::identifier() const {
  return impl_->identifier;
}
TimeZone Calendar::timeZone() const {
  return impl_->timeZone;
}
Locale Calendar::locale() const {
  return impl_->locale;
}

// Works on a copy so that other Calendar objects holding the old Impl keep their zone. The pointer
// is swapped only after build(), when the copy is complete. The other setters follow the same
// steps.
void Calendar::setTimeZone(TimeZone timeZone) {
  auto next = impl_->copy();
  next->timeZone = std::move(timeZone);
  next->build();
  impl_ = std::move(next);
}

void Calendar::setLocale(Locale locale) {
  auto next = impl_->copy();
  next->locale = std::move(locale);
  next->build();
  impl_ = std::move(next);
}

// Asks the ICU calendar and not the optional setting, so the answer is the day in effect even when
// none was set.
int Calendar::firstWeekday() const {
  return CalendarAccess::with(*this, [](icu::Calendar& c) { return int(c.getFirstDayOfWeek()); });
}

void Calendar::setFirstWeekday(int weekday) {
  // Days are numbered as in ICU, 1 for Sunday to 7 for Saturday; other numbers leave the calendar
  // as it is.
  if (weekday < 1 || weekday > 7) return;
  auto next = impl_->copy();
  next->firstWeekday = weekday;
  next->build();
  impl_ = std::move(next);
}

int Calendar::minimumDaysInFirstWeek() const {
  return CalendarAccess::with(*this,
                              [](icu::Calendar& c) { return int(c.getMinimalDaysInFirstWeek()); });
}

void Calendar::setMinimumDaysInFirstWeek(int days) {
  if (days < 1 || days > 7) return;
  auto next = impl_->copy();
  next->minimumDaysInFirstWeek = days;
  next->build();
  impl_ = std::move(next);
}

// Gives 0 when ICU fails, and for calendar and timeZone, which are not numbers.
std::int64_t Calendar::component(Component component, Date date) const {
  return CalendarAccess::with(*this, [&](icu::Calendar& c) -> std::int64_t {
    UErrorCode status = U_ZERO_ERROR;
    c.setTime(toUDate(date), status);
    if (U_FAILURE(status)) return 0;
    return fieldValue(c, component, date);
  });
}

// All fields are read under one lock after one setTime(), so they belong to the same instant. The
// calendar and the time zone are no ICU fields and are filled in separately at the end.
DateComponents Calendar::dateComponents(const ComponentSet& components, Date date) const {
  DateComponents result;
  CalendarAccess::with(*this, [&](icu::Calendar& c) {
    UErrorCode status = U_ZERO_ERROR;
    c.setTime(toUDate(date), status);
    if (U_FAILURE(status)) return;
    for (Component component : components) {
      if (component == Component::calendar || component == Component::timeZone) continue;
      result.setValue(fieldValue(c, component, date), component);
    }
  });
  if (components.contains(Component::calendar)) result.calendar = *this;
  if (components.contains(Component::timeZone)) result.timeZone = timeZone();
  return result;
}

// Measures from the larger fields to the smaller. fieldDifference() returns how many whole units
// fit before `end` and moves the calendar on by them, so the next field measures just the rest.
// From 1 January to 5 March with month and day: 2 months, which moves to 1 March, then 4 days.
DateComponents Calendar::dateComponents(const ComponentSet& components, Date start,
                                        Date end) const {
  DateComponents result;
  CalendarAccess::with(*this, [&](icu::Calendar& c) {
    UErrorCode status = U_ZERO_ERROR;
    c.setTime(toUDate(start), status);
    UDate target = toUDate(end);
    for (Component component : orderedComponents) {
      if (!components.contains(component)) continue;
      if (component == Component::quarter) {
        int32_t months = c.fieldDifference(target, UCAL_MONTH, status);
        result.quarter = months / 3;
        c.setTime(toUDate(start), status);
        c.add(UCAL_MONTH, months - months % 3, status);
        continue;
      }
      // These two name a position in a week or month and not a length of time, so they stay unset
      // in a difference.
      if (component == Component::weekday || component == Component::weekdayOrdinal) continue;
      // Both week components are measured in whole weeks. When both are asked for, weekOfYear
      // comes first and takes them all, leaving 0 for weekOfMonth.
      auto field = component == Component::weekOfMonth ? UCAL_WEEK_OF_YEAR : *icuField(component);
      int32_t difference = c.fieldDifference(target, field, status);
      result.setValue(difference, component);
    }
    if (components.contains(Component::nanosecond)) {
      UDate reached = c.getTime(status);
      // What the whole fields left over, in seconds, plus the part of `end` that its conversion to
      // milliseconds lost. With 250 ms left this gives 250,000,000 ns.
      double rest =
          (target - reached) / 1000.0 +
          (end.timeIntervalSinceReferenceDate - fromUDate(target).timeIntervalSinceReferenceDate);
      result.nanosecond = static_cast<std::int64_t>(std::llround(rest * nanosPerSecond));
    }
    // One failed step makes the later ones meaningless, so no field is kept.
    if (U_FAILURE(status)) result = DateComponents{};
  });
  if (components.contains(Component::calendar)) result.calendar = *this;
  if (components.contains(Component::timeZone)) result.timeZone = timeZone();
  return result;
}

// Sets the given fields on a cleared ICU calendar and lets it work out the instant. Fields not
// given take ICU's defaults, which stand for midnight on 1 January 1970. None when a value does
// not fit or ICU fails.
std::optional<Date> Calendar::dateFrom(const DateComponents& components) const {
  return CalendarAccess::with(*this, [&](icu::Calendar& c) -> std::optional<Date> {
    // The ICU calendar is shared, so a zone taken from the components is only lent to it. The old
    // one must be put back before any return.
    std::unique_ptr<icu::TimeZone> savedZone;
    if (components.timeZone) {
      savedZone.reset(c.getTimeZone().clone());
      c.setTimeZone(components.timeZone->icuZone());
    }
    c.clear();
    bool fits = true;
    // ICU settles fields that contradict each other in favour of those set last, so the order of
    // the calls below matters: with a weekday and a day both given, the day wins. The offset turns
    // months 1 to 12 into ICU's 0 to 11.
    auto set = [&](UCalendarDateFields field, const std::optional<std::int64_t>& value,
                   std::int64_t offset = 0) {
      if (!value) return;
      if (!fitsInt32(*value + offset)) {
        // Noted in a flag instead of returning from the outer function, so that the zone is still
        // put back.
        fits = false;
        return;
      }
      c.set(field, static_cast<int32_t>(*value + offset));
    };
    set(UCAL_ERA, components.era);
    set(UCAL_YEAR, components.year);
    set(UCAL_YEAR_WOY, components.yearForWeekOfYear);
    set(UCAL_MONTH, components.month, -1);
    set(UCAL_WEEK_OF_YEAR, components.weekOfYear);
    set(UCAL_WEEK_OF_MONTH, components.weekOfMonth);
    set(UCAL_DAY_OF_WEEK_IN_MONTH, components.weekdayOrdinal);
    set(UCAL_DAY_OF_WEEK, components.weekday);
    set(UCAL_DATE, components.day);
    set(UCAL_HOUR_OF_DAY, components.hour);
    set(UCAL_MINUTE, components.minute);
    set(UCAL_SECOND, components.second);
    std::int64_t extraNanos = 0;
    if (components.nanosecond) {
      set(UCAL_MILLISECOND, *components.nanosecond / 1'000'000);
      // 123,456,789 ns sets 123 ms in the field above and leaves 456,789 ns to be added to the
      // result at the end.
      extraNanos = *components.nanosecond % 1'000'000;
    }
    UErrorCode status = U_ZERO_ERROR;
    UDate millis = fits ? c.getTime(status) : 0;
    if (savedZone) c.setTimeZone(*savedZone);
    if (!fits || U_FAILURE(status)) return std::nullopt;
    return withNanos(millis, extraNanos);
  });
}

// Adds field by field, larger ones first, because adding months pins the day to the length of the
// month. In 2023, 30 January plus a month and a day goes to 28 February and then 1 March; with the
// day first it would end on 28 February.
std::optional<Date> Calendar::dateByAdding(const DateComponents& components, Date date,
                                           bool wrappingComponents) const {
  return CalendarAccess::with(*this, [&](icu::Calendar& c) -> std::optional<Date> {
    UErrorCode status = U_ZERO_ERROR;
    c.setTime(toUDate(date), status);
    std::int64_t extraNanos = nanosecondOf(date) % 1'000'000;
    auto apply = [&](UCalendarDateFields field, std::int64_t amount) {
      // After the first failure the remaining steps do nothing, so the status reaches the check at
      // the end unchanged.
      if (amount == 0 || U_FAILURE(status)) return;
      if (!fitsInt32(amount)) {
        // Borrows ICU's own error code, so an amount that is too large ends the same way as an ICU
        // failure: with none.
        status = U_ILLEGAL_ARGUMENT_ERROR;
        return;
      }
      if (wrappingComponents) {
        // roll() changes the field without carrying into larger ones: December plus one month is
        // January of the same year. add() would go on to the next year.
        c.roll(field, static_cast<int32_t>(amount), status);
      } else {
        c.add(field, static_cast<int32_t>(amount), status);
      }
    };
    apply(UCAL_ERA, components.era.value_or(0));
    apply(UCAL_YEAR, components.year.value_or(0));
    // ICU has no quarter field; a quarter is three months.
    apply(UCAL_MONTH, components.quarter.value_or(0) * 3);
    apply(UCAL_MONTH, components.month.value_or(0));
    apply(UCAL_WEEK_OF_YEAR, components.weekOfYear.value_or(0));
    apply(UCAL_WEEK_OF_MONTH, components.weekOfMonth.value_or(0));
    apply(UCAL_DAY_OF_WEEK_IN_MONTH, components.weekdayOrdinal.value_or(0));
    apply(UCAL_DAY_OF_WEEK, components.weekday.value_or(0));
    apply(UCAL_DATE, components.day.value_or(0));
    apply(UCAL_HOUR_OF_DAY, components.hour.value_or(0));
    apply(UCAL_MINUTE, components.minute.value_or(0));
    apply(UCAL_SECOND, components.second.value_or(0));
    if (components.nanosecond) {
      std::int64_t nanos = extraNanos + *components.nanosecond;
      // Splits the sum so that the rest is never negative, rounding the milliseconds down. For -1
      // ns the quotient 0 becomes -1 ms and the rest 999,999 ns, which together are -1 ns again.
      apply(UCAL_MILLISECOND, nanos / 1'000'000 - (nanos % 1'000'000 < 0 ? 1 : 0));
      extraNanos = ((nanos % 1'000'000) + 1'000'000) % 1'000'000;
    }
    UDate millis = U_SUCCESS(status) ? c.getTime(status) : 0;
    if (U_FAILURE(status)) return std::nullopt;
    return withNanos(millis, extraNanos);
  });
}

std::optional<Date> Calendar::dateByAdding(Component component, std::int64_t value, Date date,
                                           bool wrappingComponents) const {
  DateComponents components;
  // These two are no amounts that could be added.
  if (component == Component::calendar || component == Component::timeZone) return std::nullopt;
  components.setValue(value, component);
  return dateByAdding(components, date, wrappingComponents);
}

// Keeps the day, as seen in the calendar's zone, and drops any fraction of a second. The range
// check is needed because the lenient calendar would take hour 24 as the next day. A time the
// clocks skip that day comes out later, as build() sets it up.
std::optional<Date> Calendar::dateBySettingHour(int hour, int minute, int second, Date date) const {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  return CalendarAccess::with(*this, [&](icu::Calendar& c) -> std::optional<Date> {
    UErrorCode status = U_ZERO_ERROR;
    c.setTime(toUDate(date), status);
    c.set(UCAL_HOUR_OF_DAY, hour);
    c.set(UCAL_MINUTE, minute);
    c.set(UCAL_SECOND, second);
    c.set(UCAL_MILLISECOND, 0);
    UDate millis = c.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return fromUDate(millis);
  });
}

Date Calendar::startOfDay(Date date) const {
  return CalendarAccess::with(*this, [&](icu::Calendar& c) {
    UErrorCode status = U_ZERO_ERROR;
    c.setTime(toUDate(date), status);
    // The extended year runs on through the eras, with 1 BC as 0. The plain year would need its
    // era as well, which the clear() below removes.
    int32_t year = c.get(UCAL_EXTENDED_YEAR, status);
    int32_t month = c.get(UCAL_MONTH, status);
    int32_t day = c.get(UCAL_DATE, status);
    // Clearing drops the time of day, so only the date is set and ICU resolves its midnight. Where
    // the clocks skip midnight, the day starts at the first time after the gap.
    c.clear();
    c.set(UCAL_EXTENDED_YEAR, year);
    c.set(UCAL_MONTH, month);
    c.set(UCAL_DATE, day);
    UDate millis = c.getTime(status);
    // A failure gives the date back unchanged, as this method has no way to return none.
    return U_SUCCESS(status) ? fromUDate(millis) : date;
  });
}

// Finds the start of the unit and adds one unit to get the end. The switch picks the ICU field for
// that step and turns away the components that have no interval here. Both week components give
// the whole week, and weekday and weekdayOrdinal give the day.
std::optional<DateInterval> Calendar::dateInterval(Component component, Date date) const {
  UCalendarDateFields step;
  switch (component) {
    case Component::era:
      return std::nullopt;
    case Component::year:
      step = UCAL_YEAR;
      break;
    case Component::quarter:
      step = UCAL_MONTH;
      break;
    case Component::month:
      step = UCAL_MONTH;
      break;
    case Component::weekOfYear:
    case Component::weekOfMonth:
      step = UCAL_WEEK_OF_YEAR;
      break;
    case Component::day:
    case Component::weekday:
    case Component::weekdayOrdinal:
      step = UCAL_DATE;
      break;
    case Component::hour:
      step = UCAL_HOUR_OF_DAY;
      break;
    case Component::minute:
      step = UCAL_MINUTE;
      break;
    case Component::second:
      step = UCAL_SECOND;
      break;
    default:
      return std::nullopt;
  }
  // Must come before the lock below is taken, since startOfDay() takes the same one.
  Date dayStart = startOfDay(date);
  return CalendarAccess::with(*this, [&](icu::Calendar& c) -> std::optional<DateInterval> {
    UErrorCode status = U_ZERO_ERROR;
    int32_t amount = 1;
    switch (component) {
      case Component::hour:
      case Component::minute:
      case Component::second: {
        // Units within a day only need their smaller fields cleared: 14:35:20 gives 14:35:00 for
        // the minute and 14:00:00 for the hour.
        c.setTime(toUDate(date), status);
        c.set(UCAL_MILLISECOND, 0);
        if (component != Component::second) c.set(UCAL_SECOND, 0);
        if (component == Component::hour) c.set(UCAL_MINUTE, 0);
        break;
      }
      default: {
        c.setTime(toUDate(dayStart), status);
        if (component == Component::year) c.set(UCAL_DAY_OF_YEAR, 1);
        if (component == Component::month) c.set(UCAL_DATE, 1);
        if (component == Component::quarter) {
          // The day goes to 1 before the month changes. From 31 May, setting April first would
          // make 31 April, which a lenient calendar reads as 1 May.
          c.set(UCAL_DATE, 1);
          // Rounds down to the first month of the quarter: August is 7, and 7 / 3 * 3 is 6, July.
          // Three months are then added for the end, 1 October.
          c.set(UCAL_MONTH, c.get(UCAL_MONTH, status) / 3 * 3);
          amount = 3;
        }
        if (step == UCAL_WEEK_OF_YEAR) {
          // Days since the week began; the 7 keeps the result from going negative. With weeks from
          // Monday (2), a Wednesday (4) goes back 2 days and a Sunday (1) goes back 6.
          int32_t back = (c.get(UCAL_DAY_OF_WEEK, status) - c.getFirstDayOfWeek() + 7) % 7;
          c.add(UCAL_DATE, -back, status);
        }
        break;
      }
    }
    UDate start = c.getTime(status);
    c.add(step, amount, status);
    UDate end = c.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    // The length is measured between the two instants, so a day on which the clocks go forward an
    // hour has 82,800 seconds, not 86,400. ICU counts in milliseconds, hence the division.
    return DateInterval{fromUDate(start), (end - start) / 1000.0};
  });
}

bool Calendar::isDateInSameDayAs(Date date, Date other) const {
  return compare(date, other, Component::day) == std::strong_ordering::equal;
}

bool Calendar::isDateInToday(Date date) const {
  // Today is the current day in this calendar's time zone, read off the clock at each call.
  return isDateInSameDayAs(date, Date::now());
}

bool Calendar::isDateEqualTo(Date date, Date other, Component granularity) const {
  return compare(date, other, granularity) == std::strong_ordering::equal;
}

// Compares the starts of the units the two dates lie in. At day granularity 09:00 and 17:00 of one
// day share their start and are equal, while 23:59 comes before 00:01 of the next day.
std::strong_ordering Calendar::compare(Date date, Date other, Component granularity) const {
  switch (granularity) {
    case Component::nanosecond:
    case Component::calendar:
    case Component::timeZone: {
      // For these components the dates are compared exactly.
      double a = date.timeIntervalSinceReferenceDate;
      double b = other.timeIntervalSinceReferenceDate;
      return a < b ? std::strong_ordering::less
                   : (a > b ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    default:
      break;
  }
  auto start = [&](Date d) {
    auto interval = dateInterval(granularity == Component::era ? Component::year : granularity, d);
    // A component without an interval leaves the date as it is, so the comparison is then exact.
    return interval ? interval->start : d;
  };
  if (granularity == Component::era) {
    // Eras have no interval, so their numbers are compared instead.
    auto a = component(Component::era, date);
    auto b = component(Component::era, other);
    return a <=> b;
  }
  double a = start(date).timeIntervalSinceReferenceDate;
  double b = start(other).timeIntervalSinceReferenceDate;
  return a < b ? std::strong_ordering::less
               : (a > b ? std::strong_ordering::greater : std::strong_ordering::equal);
}

// The values `smaller` can take within the `larger` unit around the date, for the pairs listed
// here; none for others. The upper bound is not part of the range. Ranges given as constants do
// not depend on the date.
std::optional<Calendar::Range> Calendar::range(Component smaller, Component larger,
                                               Date date) const {
  using C = Component;
  auto actual = [&](UCalendarDateFields field) -> std::optional<Range> {
    return CalendarAccess::with(*this, [&](icu::Calendar& c) -> std::optional<Range> {
      UErrorCode status = U_ZERO_ERROR;
      c.setTime(toUDate(date), status);
      int32_t low = c.getActualMinimum(field, status);
      int32_t high = c.getActualMaximum(field, status);
      if (U_FAILURE(status)) return std::nullopt;
      // The maximum is the one for this very date: for a day in February 2024 it is 29, giving
      // Range{1, 30}. The sum is made in 64 bits, so it cannot overflow.
      return Range{low, std::int64_t{high} + 1};
    });
  };
  if (smaller == C::day && larger == C::month) return actual(UCAL_DATE);
  if (smaller == C::day && larger == C::year) return actual(UCAL_DAY_OF_YEAR);
  if (smaller == C::month && larger == C::year) return Range{1, 13};
  if (smaller == C::weekday && (larger == C::weekOfMonth || larger == C::weekOfYear)) {
    return Range{1, 8};
  }
  if (smaller == C::weekOfMonth && larger == C::month) return actual(UCAL_WEEK_OF_MONTH);
  if (smaller == C::weekOfYear && larger == C::year) return actual(UCAL_WEEK_OF_YEAR);
  if (smaller == C::hour && larger == C::day) return Range{0, 24};
  if (smaller == C::minute && larger == C::hour) return Range{0, 60};
  if (smaller == C::second && larger == C::minute) return Range{0, 60};
  return std::nullopt;
}

// The values the component can take in every case, from its lowest minimum to its smallest
// maximum. For days that is Range{1, 29}, as the shortest month has 28.
std::optional<Calendar::Range> Calendar::minimumRange(Component component) const {
  auto field = icuField(component);
  if (!field) return std::nullopt;
  return CalendarAccess::with(*this, [&](icu::Calendar& c) {
    // Moves ICU's months from 0 to 11 up by one, so the range becomes Range{1, 13}.
    int32_t offset = component == Component::month ? 1 : 0;
    return Range{c.getMinimum(*field) + offset,
                 std::int64_t{c.getLeastMaximum(*field)} + 1 + offset};
  });
}

// The counterpart of minimumRange(), going up to the largest maximum: Range{1, 32} for days.
std::optional<Calendar::Range> Calendar::maximumRange(Component component) const {
  auto field = icuField(component);
  if (!field) return std::nullopt;
  return CalendarAccess::with(*this, [&](icu::Calendar& c) {
    int32_t offset = component == Component::month ? 1 : 0;
    return Range{c.getGreatestMinimum(*field) + offset,
                 std::int64_t{c.getMaximum(*field)} + 1 + offset};
  });
}

// The position of the smaller unit within the larger one, counted from 1. Only the listed pairs
// have an answer.
std::optional<std::int64_t> Calendar::ordinality(Component smaller, Component larger,
                                                 Date date) const {
  using C = Component;
  // Each call locks on its own, so this must stay outside CalendarAccess::with().
  auto value = [&](C component) { return this->component(component, date); };
  if (smaller == C::weekday || smaller == C::day) {
    if (larger == C::weekOfMonth || larger == C::weekOfYear) {
      // Counts from the calendar's first weekday: with weeks from Monday (2), a Wednesday (4)
      // gives (4 - 2 + 7) % 7 + 1 = 3.
      return (value(C::weekday) - firstWeekday() + 7) % 7 + 1;
    }
  }
  if (smaller == C::day && larger == C::month) return value(C::day);
  if (smaller == C::day && larger == C::year) {
    return CalendarAccess::with(*this, [&](icu::Calendar& c) -> std::int64_t {
      UErrorCode status = U_ZERO_ERROR;
      c.setTime(toUDate(date), status);
      return c.get(UCAL_DAY_OF_YEAR, status);
    });
  }
  if (smaller == C::month && larger == C::year) return value(C::month);
  if (smaller == C::weekdayOrdinal && larger == C::month) return value(C::weekdayOrdinal);
  if (smaller == C::weekOfMonth && larger == C::month) return value(C::weekOfMonth);
  if (smaller == C::weekOfYear && larger == C::year) return value(C::weekOfYear);
  // Hours, minutes and seconds start at 0, so one is added: the hour from 00:00 is the first of
  // the day.
  if (smaller == C::hour && larger == C::day) return value(C::hour) + 1;
  if (smaller == C::minute && larger == C::hour) return value(C::minute) + 1;
  if (smaller == C::second && larger == C::minute) return value(C::second) + 1;
  return std::nullopt;
}

using Symbols = icu::DateFormatSymbols;

// FORMAT names are the forms used inside a full date, STANDALONE ones those used alone, as in a
// heading. Some languages, Russian among them, have different words for the two.
std::vector<std::string> Calendar::monthSymbols() const {
  return CalendarAccess::months(*this, Symbols::FORMAT, Symbols::WIDE);
}
std::vector<std::string> Calendar::shortMonthSymbols() const {
  return CalendarAccess::months(*this, Symbols::FORMAT, Symbols::ABBREVIATED);
}
// Narrow names are often a single letter and may repeat, as J does in English, so they cannot
// serve as keys.
std::vector<std::string> Calendar::veryShortMonthSymbols() const {
  return CalendarAccess::months(*this, Symbols::FORMAT, Symbols::NARROW);
}
std::vector<std::string> Calendar::standaloneMonthSymbols() const {
  return CalendarAccess::months(*this, Symbols::STANDALONE, Symbols::WIDE);
}
std::vector<std::string> Calendar::shortStandaloneMonthSymbols() const {
  return CalendarAccess::months(*this, Symbols::STANDALONE, Symbols::ABBREVIATED);
}
// Index 0 is Sunday in all the weekday lists, so weekday number n is found at n - 1.
std::vector<std::string> Calendar::weekdaySymbols() const {
  return CalendarAccess::weekdays(*this, Symbols::FORMAT, Symbols::WIDE);
}
std::vector<std::string> Calendar::shortWeekdaySymbols() const {
  return CalendarAccess::weekdays(*this, Symbols::FORMAT, Symbols::ABBREVIATED);
}
std::vector<std::string> Calendar::veryShortWeekdaySymbols() const {
  return CalendarAccess::weekdays(*this, Symbols::FORMAT, Symbols::NARROW);
}
std::vector<std::string> Calendar::standaloneWeekdaySymbols() const {
  return CalendarAccess::weekdays(*this, Symbols::STANDALONE, Symbols::WIDE);
}
std::vector<std::string> Calendar::shortStandaloneWeekdaySymbols() const {
  return CalendarAccess::weekdays(*this, Symbols::STANDALONE, Symbols::ABBREVIATED);
}
std::string Calendar::amSymbol() const {
  return CalendarAccess::amPm(*this, 0);
}
std::string Calendar::pmSymbol() const {
  return CalendarAccess::amPm(*this, 1);
}

// Calendars sharing an Impl are equal without a look at the settings. Otherwise the week rules are
// compared as they are in effect, so a first weekday set by hand equals the same day coming from
// the locale.
bool operator==(const Calendar& a, const Calendar& b) {
  if (a.impl_ == b.impl_) return true;
  return a.identifier() == b.identifier() && a.timeZone() == b.timeZone() &&
         a.locale() == b.locale() && a.firstWeekday() == b.firstWeekday() &&
         a.minimumDaysInFirstWeek() == b.minimumDaysInFirstWeek();
}
