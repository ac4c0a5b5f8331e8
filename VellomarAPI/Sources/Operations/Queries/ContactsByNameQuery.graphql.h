#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/AddressSelection.h"
#include "VellomarAPI/Sources/Operations/Selections/StatusSelection.h"

namespace VellomarAPI {

// One page of the contacts whose name matches a text, each with its company,
// for attaching them to a task.
class ContactsByNameQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "ContactsByName";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct ContactsByName : SelectionSet {
      struct Item : SelectionSet {
        struct Company : SelectionSet {
          using Address = AddressSelection<Company>;
          VELLOMAR_SELECTIONS(Objects::ContactCompany,
                              (Long, id),
                              (std::string, name),
                              (std::string, avatarUrl),
                              (std::optional<Address>, address))
        };
        using ContactStatus = StatusSelection<Objects::ContactStatus, Item>;
        VELLOMAR_SELECTIONS(Objects::Contact,
                            (Long, id),
                            (std::string, firstName),
                            (std::string, lastName),
                            (std::string, avatarUrl),
                            (std::string, role),
                            (std::optional<Company>, company),
                            (std::optional<ContactStatus>, contactStatus))
      };
      VELLOMAR_SELECTIONS(Objects::ContactList,
                          (std::vector<Item>, items),
                          (int, offset),
                          (int, limit),
                          (int, total))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query,
                             (ContactsByName,
                              contactsByName,
                              {"name", "name"},
                              {"offset", "offset"},
                              {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(ContactsByNameQuery,
                     (std::string, name, "String!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(ContactsByNameQuery)
