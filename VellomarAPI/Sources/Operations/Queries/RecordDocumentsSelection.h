#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"

namespace VellomarAPI {

// The record of a documents query, over the record's object `Record`: one
// page of its attachments (objects `Attachment`), each with its creator. The
// page's offset and size are the query's variables `offset` and `limit`.
template <const GraphQLObjectType& Record, const GraphQLObjectType& Attachment>
struct RecordDocumentsSelection : SelectionSet {
  struct ProjectedAttachment : SelectionSet {
    struct CreatedBy : SelectionSet {
      VELLOMAR_SELECTIONS(Objects::UpdatedBy,
                          (std::string, lastName),
                          (std::string, firstName),
                          (std::string, avatarUrl))
    };
    VELLOMAR_SELECTIONS(Attachment,
                        (Long, id),
                        (std::string, category),
                        (std::string, fileName),
                        (std::string, fileType),
                        (std::string, fileUrl),
                        (std::optional<std::string>, expiresAt),
                        (std::string, createdAt),
                        (CreatedBy, createdBy))
  };
  VELLOMAR_SELECTIONS(Record,
                      (std::optional<std::vector<ProjectedAttachment>>,
                       projectedAttachments,
                       {"offset", "offset"},
                       {"limit", "limit"}))
};

}  // namespace VellomarAPI
