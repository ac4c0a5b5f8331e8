#include "VellomarAPI/Sources/Operations/Queries/CurrentUserQuery.graphql.h"

namespace VellomarAPI {

const std::string& CurrentUserQuery::operationDocument() {
  static const std::string document = renderOperationDocument<CurrentUserQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(CurrentUserQuery)
