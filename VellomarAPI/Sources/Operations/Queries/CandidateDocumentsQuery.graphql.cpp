#include "VellomarAPI/Sources/Operations/Queries/CandidateDocumentsQuery.graphql.h"

namespace VellomarAPI {

const std::string& CandidateDocumentsQuery::operationDocument() {
  static const std::string document = renderOperationDocument<CandidateDocumentsQuery>();
  return document;
}

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA(CandidateDocumentsQuery)
