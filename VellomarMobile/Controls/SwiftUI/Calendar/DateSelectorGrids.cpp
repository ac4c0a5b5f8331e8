/*
 * Builds the calendar's day grid and month grid from cell models handed in by value. Both take the
 * same path: each cell becomes a button that passes its own model back through a callback, and one
 * shared function lays the buttons out in equal columns. A cell picks its colours when its body
 * runs, from its flags and the configuration in the environment. No selection is changed here: a
 * tap only leaves through the callback, and its effect shows once new cells are passed in.
 */
#include <algorithm>
#include <utility>

#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/DateSelectorView.h"
#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"
#include "VellomarMobile/Foundation/DateHelpers.h"

namespace {

// The cells of both grids are identified by their dates.
ViewID dateSelectorCellID(Date date) {
  // The identity is the date in seconds, so a cell whose flags alone change stays the same cell,
  // and no two cells of one grid may share a date.
  return ViewID(date.timeIntervalSinceReferenceDate);
}

// Both grids: flexible columns down to no width, rows 8 points apart,
// 4 points in from the sides.
AnyView dateSelectorGrid(std::int64_t columns, AnyView cells) {
  // The count is raised to at least 0 before the cast, because a negative value such as -1 would
  // turn into a huge unsigned size and a failed allocation.
  std::vector<GridItem> items(static_cast<std::size_t>(std::max<std::int64_t>(columns, 0)),
                              GridItem::flexible(0));
  return VStack({.alignment = HorizontalAlignment::center},
                {LazyVGrid(std::move(items),
                           {.alignment = HorizontalAlignment::center, .spacing = Sizes::spacingXS},
                           {std::move(cells)})})
      .padding(EdgeSet::horizontal(), Sizes::spacingXXS);
}

}  // namespace

// MARK: Day grid

DateSelectorView::DaysView::DayView::DayView(CalendarDayViewModel day, Calendar calendar)
    : day(std::move(day)), calendar(std::move(calendar)) {}

// Selection is tested before today, so today when selected takes the selected colour. With
// `highlightToday` off, an unselected today is drawn like any other day.
Color DateSelectorView::DaysView::DayView::circleColor(const CalendarDayViewModel& day,
                                                       const CalendarConfiguration& configuration) {
  if (day.isSelected()) return configuration.selectedDayColor.get();
  if (day.isToday() && configuration.highlightToday.get()) {
    return configuration.todayHighlightColor.get();
  }
  // The circle is still laid out when it is clear, so marked and unmarked cells have the same
  // size.
  return Color::clear();
}

// A selected day returns before the dimming is reached: picked from the edge of the grid, outside
// the displayed month, its number keeps the full `selectedTextColor`, while its unselected
// neighbours there drop to 0.3.
Color DateSelectorView::DaysView::DayView::numberColor(const CalendarDayViewModel& day,
                                                       const CalendarConfiguration& configuration) {
  if (day.isSelected()) return configuration.selectedTextColor.get();
  return configuration.textColor.get().opacity(day.isDisplayedMonth() ? 1.0 : 0.3);
}

Color DateSelectorView::DaysView::DayView::dotColor(const CalendarDayViewModel& day,
                                                    const CalendarConfiguration& configuration) {
  // A day without events keeps a clear dot, which holds the row height steady when marks arrive or
  // go.
  return day.hasEvents ? configuration.dayHasEventsColor.get().opacity(0.3) : Color::clear();
}

AnyView DateSelectorView::DaysView::DayView::body() const {
  const CalendarConfiguration& configuration = *configuration_;
  // The `::` is needed because the member `day` hides the free function of the same name. The
  // number depends on `calendar`, so it has to be the calendar the grid was built with.
  AnyView number = AnyView(Text(LocalizedStringKey("%lld", {::day(day.date, calendar)})))
                       .foregroundColor(numberColor(day, configuration));
  AnyView mark = ZStack({AnyView(Circle().fill(circleColor(day, configuration)))
                             .frame(Sizes::avatarS, Sizes::avatarS),
                         number})
                     .font(DeclarativeFonts::calendarDate());
  AnyView dot = AnyView(Circle().fill(dotColor(day, configuration)))
                    .frame(5, 5)
                    .padding(EdgeSet::bottom(), Sizes::spacingXXS);
  return VStack({.alignment = HorizontalAlignment::center, .spacing = Sizes::spacingXXS},
                {mark, dot});
}

DateSelectorView::DaysView::DaysView(std::int64_t columns, std::vector<CalendarDayViewModel> days,
                                     std::function<void(const CalendarDayViewModel&)> selectDay,
                                     Calendar calendar)
    : columns(columns),
      days(std::move(days)),
      selectDay(std::move(selectDay)),
      calendar(std::move(calendar)) {}

AnyView DateSelectorView::DaysView::body() const {
  // The closures copy the callback and the calendar instead of capturing `this`, since a button's
  // action can run after this short-lived view value is gone.
  AnyView cells = ForEach(
      days, [](const CalendarDayViewModel& day) { return dateSelectorCellID(day.date); },
      [selectDay = selectDay, calendar = calendar](const CalendarDayViewModel& day) {
        return Button(
            [selectDay, day] {
              // Calling an empty `std::function` would throw, so without a callback the tap does
              // nothing.
              if (selectDay) selectDay(day);
            },
            DayView(day, calendar));
      });
  return dateSelectorGrid(columns, std::move(cells));
}

// MARK: Month grid

DateSelectorView::MonthsView::MonthView::MonthView(CalendarMonthViewModel month)
    : month(std::move(month)) {}

AnyView DateSelectorView::MonthsView::MonthView::body() const {
  const CalendarConfiguration& configuration = *configuration_;
  // One flag drives both the text colour and the pill behind it, so the two cannot disagree.
  const bool selected = month.isSelected();
  AnyView label = AnyView(Text::verbatim(monthName(month.date, month.calendar)))
                      .font(DeclarativeFonts::calendarDay())
                      .textCase(TextCase::uppercase)
                      .foregroundColor(selected ? configuration.selectedTextColor.get()
                                                : configuration.textColor.get())
                      .padding(EdgeSet::horizontal(), Sizes::spacingM)
                      .padding(EdgeSet::vertical(), Sizes::spacingXXS)
                      .background(selected ? configuration.selectedDayColor.get() : Color::clear());
  // The order of the modifiers shapes the pill: the inner padding comes before the background, so
  // the colour reaches beyond the name; the corners are cut after the background; this last
  // padding comes after both and stays uncoloured, as the gap between rows.
  return roundedCorners(label, 4, UIRectCorner::allCorners())
      .padding(EdgeSet::vertical(), Sizes::spacingL);
}

DateSelectorView::MonthsView::MonthsView(
    std::int64_t columns, std::vector<CalendarMonthViewModel> months,
    std::function<void(const CalendarMonthViewModel&)> selectMonth)
    : columns(columns), months(std::move(months)), selectMonth(std::move(selectMonth)) {}

AnyView DateSelectorView::MonthsView::body() const {
  // Twelve months in three columns make four rows. As in the day grid, the callback is copied into
  // the closures.
  AnyView cells = ForEach(
      months, [](const CalendarMonthViewModel& month) { return dateSelectorCellID(month.date); },
      [selectMonth = selectMonth](const CalendarMonthViewModel& month) {
        // The whole cell takes the tap, its column's width and the padding
        // round the name as well as the name.
        return Button(
            [selectMonth, month] {
              if (selectMonth) selectMonth(month);
            },
            AnyView(MonthView(month)).frame({.maxWidth = infinity}).contentShape(Rectangle()));
      });
  return dateSelectorGrid(columns, std::move(cells)).padding(EdgeSet::top(), Sizes::spacingM);
}
