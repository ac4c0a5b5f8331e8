#include "VellomarAPI/Sources/Operations/Queries/ContactsByNameQuery.graphql.h"

namespace VellomarAPI {

const std::string& ContactsByNameQuery::operationDocument() {
  static const std::string document = renderOperationDocument<ContactsByNameQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(ContactsByNameQuery)
