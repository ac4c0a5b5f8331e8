#include "VellomarAPI/Sources/Operations/Queries/CompaniesByNameQuery.graphql.h"

namespace VellomarAPI {

const std::string& CompaniesByNameQuery::operationDocument() {
  static const std::string document = renderOperationDocument<CompaniesByNameQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(CompaniesByNameQuery)
