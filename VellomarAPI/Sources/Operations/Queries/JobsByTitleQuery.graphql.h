#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/AddressSelection.h"
#include "VellomarAPI/Sources/Operations/Selections/StatusSelection.h"

namespace VellomarAPI {

// One page of the jobs whose title matches a text, each with its company and
// contact person, for attaching them to a task.
class JobsByTitleQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "JobsByTitle";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct JobsByTitle : SelectionSet {
      struct Item : SelectionSet {
        struct Company : SelectionSet {
          using Address = AddressSelection<Company>;
          VELLOMAR_SELECTIONS(Objects::ContactCompany,
                              (Long, id),
                              (std::string, name),
                              (std::string, avatarUrl),
                              (std::optional<Address>, address))
        };
        struct Contact : SelectionSet {
          VELLOMAR_SELECTIONS(Objects::CompanyContact,
                              (Long, id),
                              (std::string, salutation),
                              (std::string, firstName),
                              (std::string, lastName),
                              (std::string, email),
                              (std::string, role),
                              (std::string, mobile),
                              (std::string, phone),
                              (std::string, avatarUrl))
        };
        using JobStatus = StatusSelection<Objects::JobStatus, Item>;
        VELLOMAR_SELECTIONS(Objects::Job,
                            (Long, id),
                            (std::string, title),
                            (std::string, description),
                            (std::optional<Company>, company),
                            (std::optional<Contact>, contact),
                            (std::optional<JobStatus>, jobStatus))
      };
      VELLOMAR_SELECTIONS(
          Objects::JobList, (std::vector<Item>, items), (int, offset), (int, limit), (int, total))
    };
    VELLOMAR_ROOT_SELECTIONS(
        Objects::Query,
        (JobsByTitle, jobsByTitle, {"title", "title"}, {"offset", "offset"}, {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(JobsByTitleQuery,
                     (std::string, title, "String!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(JobsByTitleQuery)
