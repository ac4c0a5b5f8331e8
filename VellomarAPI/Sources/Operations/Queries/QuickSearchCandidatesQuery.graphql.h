#pragma once

#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/SearchRecordListSelection.h"

namespace VellomarAPI {

// One page of the quick search of candidates.
class QuickSearchCandidatesQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "QuickSearchCandidates";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    using QuickSearchCandidates = SearchRecordListSelection<Data>;
    VELLOMAR_ROOT_SELECTIONS(Objects::Query,
                             (QuickSearchCandidates,
                              quickSearchCandidates,
                              {"searchText", "searchText"},
                              {"offset", "offset"},
                              {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(QuickSearchCandidatesQuery,
                     (std::string, searchText, "String!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(QuickSearchCandidatesQuery)
