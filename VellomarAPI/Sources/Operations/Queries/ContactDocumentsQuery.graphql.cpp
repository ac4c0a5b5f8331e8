#include "VellomarAPI/Sources/Operations/Queries/ContactDocumentsQuery.graphql.h"

namespace VellomarAPI {

const std::string& ContactDocumentsQuery::operationDocument() {
  static const std::string document = renderOperationDocument<ContactDocumentsQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(ContactDocumentsQuery)
