#include "VellomarAPI/Sources/Operations/Queries/ContactDetailQuery.graphql.h"

namespace VellomarAPI {

const std::string& ContactDetailQuery::operationDocument() {
  static const std::string document = renderOperationDocument<ContactDetailQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(ContactDetailQuery)
