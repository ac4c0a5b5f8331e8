#pragma once

#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/SearchRecordListSelection.h"

namespace VellomarAPI {

// One page of the quick search of all records: candidates, contacts, companies and jobs at once.
class QuickSearchAllQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "QuickSearchAll";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    using QuickSearchAll = SearchRecordListSelection<Data>;
    VELLOMAR_ROOT_SELECTIONS(Objects::Query,
                             (QuickSearchAll,
                              quickSearchAll,
                              {"searchText", "searchText"},
                              {"offset", "offset"},
                              {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(QuickSearchAllQuery,
                     (std::string, searchText, "String!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(QuickSearchAllQuery)
