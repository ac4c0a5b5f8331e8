#include "VellomarAPI/Sources/Operations/Queries/UserDashboardQuery.graphql.h"

namespace VellomarAPI {

const std::string& UserDashboardQuery::operationDocument() {
  static const std::string document = renderOperationDocument<UserDashboardQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(UserDashboardQuery)
