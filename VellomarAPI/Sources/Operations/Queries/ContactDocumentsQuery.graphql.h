#pragma once

#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Queries/RecordDocumentsSelection.h"

namespace VellomarAPI {

// One page of the documents attached to a contact.
class ContactDocumentsQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "ContactDocuments";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct ContactDetail
        : RecordDocumentsSelection<Objects::ContactDetail, Objects::ContactAttachment> {
      using RecordDocumentsSelection::RecordDocumentsSelection;
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (ContactDetail, contactDetail, {"id", "id"}))
  };

  VELLOMAR_VARIABLES(ContactDocumentsQuery,
                     (Long, id, "Long!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(ContactDocumentsQuery)
