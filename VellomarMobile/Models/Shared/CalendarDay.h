#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"

// What a record of the service must offer to be read as a calendar day, and
// as a page of them. The calendar query's result offers both as it is.
template <class Source>
concept CalendarDayProtocol = requires(const Source& source) {
  { source.date() } -> std::convertible_to<std::string>;
  { source.localDate() } -> std::convertible_to<std::string>;
  { source.hasEvents() } -> std::convertible_to<bool>;
};

template <class Source>
concept FilteredCalendarByDateRangeProtocol = requires(const Source& source) {
  { source.items() } -> std::ranges::input_range;
  requires CalendarDayProtocol<std::ranges::range_value_t<decltype(source.items())>>;
  { source.offset() } -> std::convertible_to<std::int64_t>;
  { source.limit() } -> std::convertible_to<std::int64_t>;
  { source.total() } -> std::convertible_to<std::int64_t>;
};

// One day of the calendar above the task and interview lists, and whether it
// has events.
struct CalendarDay {
  // The day as the service states it.
  Date date{};
  // The day's local date, kept as the service sends it.
  std::string localDate{};
  bool hasEvents = false;

  // Throws DecodingError when the date text is not a date-time (see
  // `serviceDate`).
  template <CalendarDayProtocol Source>
  static CalendarDay from(const Source& source) {
    return {serviceDate(source.date()), source.localDate(), source.hasEvents()};
  }
};

// One page of calendar days, in the service's order.
struct FilteredCalendarByDateRange {
  std::vector<CalendarDay> items{};
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  std::int64_t total = 0;

  // Every day of the page, those without events too. Throws DecodingError
  // when a day's date text is not a date-time: the page is refused whole.
  template <FilteredCalendarByDateRangeProtocol Source>
  static FilteredCalendarByDateRange from(const Source& source) {
    FilteredCalendarByDateRange page{
        .offset = source.offset(), .limit = source.limit(), .total = source.total()};
    for (const auto& item : source.items()) page.items.push_back(CalendarDay::from(item));
    return page;
  }
};
