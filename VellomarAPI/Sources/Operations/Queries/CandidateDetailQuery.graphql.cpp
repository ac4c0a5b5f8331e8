#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"

namespace VellomarAPI {

const std::string& CandidateDetailQuery::operationDocument() {
  static const std::string document = renderOperationDocument<CandidateDetailQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(CandidateDetailQuery)
