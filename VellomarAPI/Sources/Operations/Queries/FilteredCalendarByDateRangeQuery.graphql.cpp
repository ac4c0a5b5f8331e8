#include "VellomarAPI/Sources/Operations/Queries/FilteredCalendarByDateRangeQuery.graphql.h"

namespace VellomarAPI {

const std::string& FilteredCalendarByDateRangeQuery::operationDocument() {
  static const std::string document = renderOperationDocument<FilteredCalendarByDateRangeQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(FilteredCalendarByDateRangeQuery)
