#include "VellomarAPI/Sources/Operations/Queries/CandidatesByNameQuery.graphql.h"

namespace VellomarAPI {

const std::string& CandidatesByNameQuery::operationDocument() {
  static const std::string document = renderOperationDocument<CandidatesByNameQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(CandidatesByNameQuery)
