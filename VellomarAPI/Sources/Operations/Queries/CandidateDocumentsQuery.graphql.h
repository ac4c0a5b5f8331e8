#pragma once

#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Queries/RecordDocumentsSelection.h"

namespace VellomarAPI {

// One page of the documents attached to a candidate.
class CandidateDocumentsQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "CandidateDocuments";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct CandidateDetail
        : RecordDocumentsSelection<Objects::CandidateDetail, Objects::CandidateAttachment> {
      using RecordDocumentsSelection::RecordDocumentsSelection;
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (CandidateDetail, candidateDetail, {"id", "id"}))
  };

  VELLOMAR_VARIABLES(CandidateDocumentsQuery,
                     (Long, id, "Long!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(CandidateDocumentsQuery)
