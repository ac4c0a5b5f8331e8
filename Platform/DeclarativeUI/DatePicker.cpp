/*
 * Turns a date into wheels of titled rows, and a turned wheel back into a date. The wheels are
 * computed once per evaluation of the view from the bound date, the components, the range and the
 * calendar. A tap or the end of a drag yields a row, which is combined with the date's other
 * fields, clamped and written to the binding. The view keeps no scroll position of its own: what
 * it shows comes from the binding, so a new position appears once the view is evaluated again.
 */
#include "Platform/DeclarativeUI/DatePicker.h"

#include <algorithm>
#include <cmath>

#include "Platform/DeclarativeUI/Color.h"
#include "Platform/DeclarativeUI/Gesture.h"
#include "Platform/DeclarativeUI/Shape.h"
#include "Platform/DeclarativeUI/Stacks.h"
#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/UI/UIDatePicker.h"

namespace {

using Component = Calendar::Component;

// Days offered around the date when no range bounds them.
constexpr int kOpenDays = 365;
// Years offered around the date when no range bounds them.
constexpr int kOpenYears = 100;
// Rows of a wheel above and below the selection band, and their height.
constexpr int kVisibleRowsAround = 2;
// Lays out the rows, converts a drag's distance to rows and sizes the band, so all three follow a
// change made here.
constexpr CGFloat kRowHeight = 32;

// 5 gives "05" and 12 stays "12"; the callers pass 0 to 59.
std::string twoDigits(std::int64_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// The minute interval is raised to at least 1 because it is both a loop step and a divisor below:
// 0 would loop forever and divide by zero.
DatePickerWheels::DatePickerWheels(Date date, DatePickerComponents components, Calendar calendar,
                                   std::optional<DateInterval> range, int minuteInterval)
    : calendar_(std::move(calendar)), range_(range), minuteInterval_(std::max(1, minuteInterval)) {
  // Assigned here and not in the initializer list: `clamped` reads `range_`, which is declared,
  // and so initialized, after `date_`. The fields below are taken from the clamped date so that
  // the selected rows match it.
  date_ = clamped(date);
  const DateComponents parts = calendar_.dateComponents(
      {Component::year, Component::month, Component::day, Component::hour, Component::minute},
      date_);
  const bool hasDate = components.contains(DatePickerComponents::date());
  const bool hasTime = components.contains(DatePickerComponents::hourAndMinute());
  // Wheels are added through this helper alone, which keeps `wheels_` and `firstValues_` the same
  // length; `selecting` uses one index for both.
  auto addWheel = [&](Component component, std::vector<std::string> titles, std::size_t selected,
                      std::int64_t first) {
    wheels_.push_back({component, std::move(titles), selected});
    firstValues_.push_back(first);
  };
  if (hasDate && !hasTime) {
    addWheel(Component::month, calendar_.monthSymbols(), static_cast<std::size_t>(*parts.month - 1),
             1);
    // The range is half open and depends on the month shown: a month of 31 days gives 1 up to but
    // not including 32, and day 15 is then row 14.
    const auto days = calendar_.range(Component::day, Component::month, date_);
    std::vector<std::string> dayTitles;
    for (std::int64_t d = days->lowerBound; d < days->upperBound; ++d) {
      dayTitles.push_back(std::to_string(d));
    }
    addWheel(Component::day, std::move(dayTitles),
             static_cast<std::size_t>(*parts.day - days->lowerBound), days->lowerBound);
    std::int64_t firstYear = *parts.year - kOpenYears, lastYear = *parts.year + kOpenYears;
    // A range replaces the years offered around the date instead of narrowing them.
    if (range_) {
      firstYear = calendar_.component(Component::year, range_->start);
      lastYear = calendar_.component(Component::year, range_->end());
    }
    const DateInterval pickable = UIDatePicker::pickableDates();
    firstYear = std::max(firstYear, calendar_.component(Component::year, pickable.start));
    lastYear = std::min(lastYear, calendar_.component(Component::year, pickable.end()));
    std::vector<std::string> years;
    for (std::int64_t y = firstYear; y <= lastYear; ++y) years.push_back(std::to_string(y));
    // The row counts from the first year left after the cuts above, as `selecting` does when it
    // adds the row back: with 1924 first, 2024 is row 100.
    addWheel(Component::year, std::move(years), static_cast<std::size_t>(*parts.year - firstYear),
             firstYear);
  }
  if (hasDate && hasTime) {
    // The start of the shown date's day, not of the present day.
    const Date today = calendar_.startOfDay(date_);
    Date first = calendar_.dateByAdding(Component::day, -kOpenDays, today).value_or(today);
    Date last = calendar_.dateByAdding(Component::day, kOpenDays, today).value_or(today);
    if (range_) {
      first = calendar_.startOfDay(range_->start);
      last = calendar_.startOfDay(range_->end());
    }
    first = clamped(first);
    last = clamped(last);
    auto formatter = std::make_shared<DateFormatter>();
    formatter->setCalendar(calendar_);
    formatter->setLocale(calendar_.locale());
    formatter->setTimeZone(calendar_.timeZone());
    // Set after the locale, since the template names just the fields and the locale decides their
    // order and punctuation.
    formatter->setLocalizedDateFormatFromTemplate("EEEdMMM");
    std::vector<std::string> titles;
    std::size_t selected = 0;
    for (Date day = first; day <= last;) {
      // Read before the push below, so the size is the index this day is about to get.
      if (calendar_.isDateInSameDayAs(day, today)) selected = days_.size();
      days_.push_back(day);
      titles.push_back(formatter->string(day));
      // A calendar day is added, not 86400 seconds, as a day with a clock change is shorter or
      // longer than that.
      const auto next = calendar_.dateByAdding(Component::day, 1, day);
      if (!next) break;
      day = *next;
    }
    // The first value is unused for this wheel: its rows are looked up in `days_`.
    addWheel(Component::day, std::move(titles), selected, 0);
  }
  if (hasTime) {
    std::vector<std::string> hours;
    for (int h = 0; h < 24; ++h) hours.push_back(twoDigits(h));
    addWheel(Component::hour, std::move(hours), static_cast<std::size_t>(*parts.hour), 0);
    std::vector<std::string> minutes;
    // An interval of 15 gives the rows 00, 15, 30 and 45. Minute 37 selects row 37 / 15 = 2, shown
    // as 30, while `date_` keeps its 37 until this wheel is turned.
    for (int m = 0; m < 60; m += minuteInterval_) minutes.push_back(twoDigits(m));
    addWheel(Component::minute, std::move(minutes),
             static_cast<std::size_t>(*parts.minute / minuteInterval_), 0);
  }
}

// Where the range and the pickable dates overlap, the second clamp cannot leave the bounds of the
// first. `std::clamp` requires that neither interval ends before it starts.
Date DatePickerWheels::clamped(Date date) const {
  const DateInterval pickable = UIDatePicker::pickableDates();
  date = std::clamp(date, pickable.start, pickable.end());
  if (!range_) return date;
  return std::clamp(date, range_->start, range_->end());
}

// Splits the date into fields, replaces those of the turned wheel and builds a date again. The
// object itself is unchanged; an unknown wheel gives the current date.
Date DatePickerWheels::selecting(std::size_t wheel, std::size_t row) const {
  if (wheel >= wheels_.size()) return date_;
  const Wheel& w = wheels_[wheel];
  row = std::min(row, w.titles.size() - 1);
  // Seconds are read as well so that a turn keeps them.
  DateComponents parts =
      calendar_.dateComponents({Component::year, Component::month, Component::day, Component::hour,
                                Component::minute, Component::second},
                               date_);
  switch (w.component) {
    case Component::month:
      parts.month = static_cast<std::int64_t>(row) + 1;
      break;
    case Component::year:
      parts.year = firstValues_[wheel] + static_cast<std::int64_t>(row);
      break;
    case Component::day:
      // `days_` is filled just when date and time are shown together. Its rows can cross months
      // and years, so all three fields are replaced.
      if (!days_.empty()) {
        const DateComponents day = calendar_.dateComponents(
            {Component::year, Component::month, Component::day}, days_[row]);
        parts.year = day.year;
        parts.month = day.month;
        parts.day = day.day;
      } else {
        parts.day = firstValues_[wheel] + static_cast<std::int64_t>(row);
      }
      break;
    case Component::hour:
      parts.hour = static_cast<std::int64_t>(row);
      break;
    case Component::minute:
      parts.minute = static_cast<std::int64_t>(row) * minuteInterval_;
      break;
    default:
      break;
  }
  // A day the new month does not have becomes its last day.
  DateComponents monthStart = parts;
  // The month's length is asked for from its first day, because 31 February might resolve to a
  // date in March. Turning 31 January to February finds 1 up to but not including 29 in a common
  // year, and min(31, 28) gives day 28.
  monthStart.day = 1;
  if (const auto first = calendar_.dateFrom(monthStart)) {
    if (const auto days = calendar_.range(Component::day, Component::month, *first)) {
      parts.day = std::min(*parts.day, days->upperBound - 1);
    }
  }
  // Fields that form no date leave the current one in place.
  return clamped(calendar_.dateFrom(parts).value_or(date_));
}

DatePicker::DatePicker(Text title, Binding<Date> selection, DatePickerComponents components,
                       std::optional<DateInterval> range, int minuteInterval, Calendar calendar)
    : title_(std::move(title)),
      selection_(std::move(selection)),
      components_(components),
      range_(range),
      minuteInterval_(minuteInterval),
      calendar_(std::move(calendar)) {}

AnyView DatePicker::body() const {
  // Built anew from the binding at each evaluation, so a change made elsewhere moves the wheels
  // too.
  const DatePickerWheels wheels(selection_.get(), components_, calendar_, range_, minuteInterval_);
  std::vector<AnyView> columns;
  for (std::size_t w = 0; w < wheels.wheels().size(); ++w) {
    const auto& wheel = wheels.wheels()[w];
    // The closures run after this function has returned, so they hold their own copies of the
    // binding and the wheels. A row refers to the wheels as they were drawn.
    auto select = [selection = selection_, wheels, w](std::ptrdiff_t row) {
      const auto count = static_cast<std::ptrdiff_t>(wheels.wheels()[w].titles.size());
      selection.set(wheels.selecting(
          w, static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(row, 0, count - 1))));
    };
    std::vector<AnyView> rows;
    for (int offset = -kVisibleRowsAround; offset <= kVisibleRowsAround; ++offset) {
      const auto row = static_cast<std::ptrdiff_t>(wheel.selected) + offset;
      // Near either end of a wheel some slots have no row. They stay as blank space of the same
      // height, which keeps the selected row in the middle, and a tap on one goes to the nearest
      // end through the clamp in `select`.
      const bool exists = row >= 0 && row < static_cast<std::ptrdiff_t>(wheel.titles.size());
      AnyView title =
          exists
              ? AnyView(Text(wheel.titles[static_cast<std::size_t>(row)])
                            .foregroundColor(offset == 0 ? Color::primary() : Color::secondary()))
              : EmptyView();
      rows.push_back(
          title.frame({.maxWidth = infinity, .minHeight = kRowHeight, .maxHeight = kRowHeight})
              .contentShape(Rectangle())
              .onTapGesture([select, row] { select(row); }));
    }
    const auto selected = static_cast<std::ptrdiff_t>(wheel.selected);
    columns.push_back(
        VStack({.spacing = 0}, rows)
            .gesture(DragGesture().onEnded([select, selected](const DragGesture::Value& value) {
              // Dragging down brings earlier rows to the band. From row 10, 70 points down is 70 /
              // 32, rounded to 2, which selects row 8; less than half a row leaves the selection
              // where it was.
              select(selected - std::lround(value.translation.height / kRowHeight));
            })));
  }
  return HStack({.spacing = 0}, columns)
      .background(
          RoundedRectangle(8).fill(Color(0.46, 0.46, 0.5, 0.12)).frame(std::nullopt, kRowHeight));
}
