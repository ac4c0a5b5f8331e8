#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/AddressSelection.h"
#include "VellomarAPI/Sources/Operations/Selections/StatusSelection.h"

namespace VellomarAPI {

// One page of the candidates that match a list of keywords (a job's skill
// tags), leaving out those of the job itself.
class CandidatesByKeywordQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "CandidatesByKeyword";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct CandidatesByKeyword : SelectionSet {
      struct Item : SelectionSet {
        using CandidateStatus = StatusSelection<Objects::CandidateStatus, Item>;
        using Address = AddressSelection<Item>;
        VELLOMAR_SELECTIONS(Objects::Candidate,
                            (Long, id),
                            (std::string, salutation),
                            (std::string, firstName),
                            (std::string, lastName),
                            (std::string, role),
                            (std::string, employerName),
                            (std::string, avatarUrl),
                            (std::optional<CandidateStatus>, candidateStatus),
                            (std::optional<Address>, address))
      };
      VELLOMAR_SELECTIONS(Objects::CandidateList,
                          (std::vector<Item>, items),
                          (int, offset),
                          (int, limit),
                          (int, total))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query,
                             (CandidatesByKeyword,
                              candidatesByKeyword,
                              {"keywords", "keywords"},
                              {"matchAll", "matchAll"},
                              {"excludingJobId", "excludingJobId"},
                              {"offset", "offset"},
                              {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(CandidatesByKeywordQuery,
                     (std::vector<std::string>, keywords, "[String!]!"),
                     (bool, matchAll, "Boolean!"),
                     (Long, excludingJobId, "Long!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(CandidatesByKeywordQuery)
