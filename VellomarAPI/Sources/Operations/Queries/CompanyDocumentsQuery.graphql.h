#pragma once

#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Queries/RecordDocumentsSelection.h"

namespace VellomarAPI {

// One page of the documents attached to a company.
class CompanyDocumentsQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "CompanyDocuments";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct CompanyDetail
        : RecordDocumentsSelection<Objects::CompanyDetail, Objects::CompanyAttachment> {
      using RecordDocumentsSelection::RecordDocumentsSelection;
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (CompanyDetail, companyDetail, {"id", "id"}))
  };

  VELLOMAR_VARIABLES(CompanyDocumentsQuery,
                     (Long, id, "Long!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(CompanyDocumentsQuery)
