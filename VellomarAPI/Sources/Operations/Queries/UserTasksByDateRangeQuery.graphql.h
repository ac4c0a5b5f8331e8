#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/UserTaskSelection.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskSort.h"

namespace VellomarAPI {

// One page of the signed-in user's tasks between two instants, optionally
// with the overdue and the completed ones, with the number of tasks in each
// section (open and completed).
class UserTasksByDateRangeQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "UserTasksByDateRange";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct UserTasksByDateRange : SelectionSet {
      using Item = UserTaskSelection<UserTasksByDateRange>;
      struct Section : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::UserTaskSection, (bool, value), (int, count))
      };
      VELLOMAR_SELECTIONS(Objects::UserTaskList,
                          (std::vector<Item>, items),
                          (std::vector<Section>, sections),
                          (int, offset),
                          (int, limit),
                          (int, total))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query,
                             (UserTasksByDateRange,
                              userTasksByDateRange,
                              {"start", "start"},
                              {"end", "end"},
                              {"overdue", "overdue"},
                              {"includeCompleted", "includeCompleted"},
                              {"includeOverdue", "includeOverdue"},
                              {"order", "order"},
                              {"offset", "offset"},
                              {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(UserTasksByDateRangeQuery,
                     (DateTime, start, "DateTime!"),
                     (DateTime, end, "DateTime!"),
                     (DateTime, overdue, "DateTime!"),
                     (bool, includeCompleted, "Boolean!"),
                     (bool, includeOverdue, "Boolean!"),
                     (GraphQLEnum<UserTaskSort>, order, "UserTaskSort!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(UserTasksByDateRangeQuery)
