#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"

namespace VellomarAPI {

// The days of a range, in a time zone, and whether each has events: the
// calendar's marks.
class FilteredCalendarByDateRangeQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "FilteredCalendarByDateRange";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct FilteredCalendarByDateRange : SelectionSet {
      struct Item : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::CalendarDay,
                            (DateTime, date),
                            (std::string, localDate),
                            (bool, hasEvents))
      };
      VELLOMAR_SELECTIONS(Objects::CalendarDayList,
                          (std::vector<Item>, items),
                          (int, offset),
                          (int, limit),
                          (int, total))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query,
                             (FilteredCalendarByDateRange,
                              filteredCalendarByDateRange,
                              {"start", "start"},
                              {"end", "end"},
                              {"overdue", "overdue"},
                              {"includeOverdue", "includeOverdue"},
                              {"timezoneId", "timezoneId"},
                              {"offset", "offset"},
                              {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(FilteredCalendarByDateRangeQuery,
                     (DateTime, start, "DateTime!"),
                     (DateTime, end, "DateTime!"),
                     (DateTime, overdue, "DateTime!"),
                     (bool, includeOverdue, "Boolean!"),
                     (std::string, timezoneId, "String!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(FilteredCalendarByDateRangeQuery)
