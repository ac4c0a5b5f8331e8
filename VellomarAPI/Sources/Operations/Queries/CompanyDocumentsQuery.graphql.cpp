#include "VellomarAPI/Sources/Operations/Queries/CompanyDocumentsQuery.graphql.h"

namespace VellomarAPI {

const std::string& CompanyDocumentsQuery::operationDocument() {
  static const std::string document = renderOperationDocument<CompanyDocumentsQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(CompanyDocumentsQuery)
