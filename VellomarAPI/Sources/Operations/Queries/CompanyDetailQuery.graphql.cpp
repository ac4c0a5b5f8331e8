#include "VellomarAPI/Sources/Operations/Queries/CompanyDetailQuery.graphql.h"

namespace VellomarAPI {

const std::string& CompanyDetailQuery::operationDocument() {
  static const std::string document = renderOperationDocument<CompanyDetailQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(CompanyDetailQuery)
