#include "VellomarAPI/Sources/Operations/Queries/QuickSearchContactsQuery.graphql.h"

namespace VellomarAPI {

const std::string& QuickSearchContactsQuery::operationDocument() {
  static const std::string document = renderOperationDocument<QuickSearchContactsQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(QuickSearchContactsQuery)
