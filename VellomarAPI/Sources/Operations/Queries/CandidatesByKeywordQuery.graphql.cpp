#include "VellomarAPI/Sources/Operations/Queries/CandidatesByKeywordQuery.graphql.h"

namespace VellomarAPI {

const std::string& CandidatesByKeywordQuery::operationDocument() {
  static const std::string document = renderOperationDocument<CandidatesByKeywordQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(CandidatesByKeywordQuery)
