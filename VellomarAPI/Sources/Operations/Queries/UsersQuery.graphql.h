#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"

namespace VellomarAPI {

// One page of the organisation's users: the people a task can be assigned to.
class UsersQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "Users";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct UserList : SelectionSet {
      struct Item : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::User,
                            (Long, id),
                            (std::string, firstName),
                            (std::string, lastName),
                            (std::string, avatarUrl),
                            (std::string, role),
                            (std::string, city),
                            (std::string, state),
                            (std::string, country),
                            (std::string, mobile),
                            (std::string, phone),
                            (std::string, mentionName))
      };
      VELLOMAR_SELECTIONS(
          Objects::UserList, (std::vector<Item>, items), (int, offset), (int, limit), (int, total))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query,
                             (UserList, userList, {"offset", "offset"}, {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(UsersQuery, (int, offset, "Int!"), (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(UsersQuery)
