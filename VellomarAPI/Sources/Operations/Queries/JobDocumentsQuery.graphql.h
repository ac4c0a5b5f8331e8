#pragma once

#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Queries/RecordDocumentsSelection.h"

namespace VellomarAPI {

// One page of the documents attached to a job.
class JobDocumentsQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "JobDocuments";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct JobDetail : RecordDocumentsSelection<Objects::JobDetail, Objects::JobAttachment> {
      using RecordDocumentsSelection::RecordDocumentsSelection;
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (JobDetail, jobDetail, {"id", "id"}))
  };

  VELLOMAR_VARIABLES(JobDocumentsQuery,
                     (Long, id, "Long!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(JobDocumentsQuery)
