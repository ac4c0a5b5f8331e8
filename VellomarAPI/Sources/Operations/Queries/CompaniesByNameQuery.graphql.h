#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/AddressSelection.h"
#include "VellomarAPI/Sources/Operations/Selections/StatusSelection.h"

namespace VellomarAPI {

// One page of the companies whose name matches a text, for attaching them to
// a task.
class CompaniesByNameQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "CompaniesByName";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct CompaniesByName : SelectionSet {
      struct Item : SelectionSet {
        using Address = AddressSelection<Item>;
        using CompanyStatus = StatusSelection<Objects::CompanyStatus, Item>;
        VELLOMAR_SELECTIONS(Objects::Company,
                            (Long, id),
                            (std::string, name),
                            (std::string, avatarUrl),
                            (std::optional<Address>, address),
                            (std::optional<CompanyStatus>, companyStatus))
      };
      VELLOMAR_SELECTIONS(Objects::CompanyList,
                          (std::vector<Item>, items),
                          (int, offset),
                          (int, limit),
                          (int, total))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query,
                             (CompaniesByName,
                              companiesByName,
                              {"name", "name"},
                              {"offset", "offset"},
                              {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(CompaniesByNameQuery,
                     (std::string, name, "String!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(CompaniesByNameQuery)
