#include "VellomarAPI/Sources/Operations/Queries/UsersQuery.graphql.h"

namespace VellomarAPI {

const std::string& UsersQuery::operationDocument() {
  static const std::string document = renderOperationDocument<UsersQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(UsersQuery)
