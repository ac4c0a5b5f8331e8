#pragma once

#include <string>
#include <string_view>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"

namespace VellomarAPI {

// The dashboard figures of one user on their own. The app reads the same
// figures through the current-user query and never sends this one.
class UserDashboardQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "UserDashboard";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct UserDashboard : SelectionSet {
      struct RevenueByDateRange : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::DashboardAmount, (double, amount))
      };
      struct InterviewsByDateRange : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::DashboardQuantity, (int, quantity))
      };
      struct OpenJobs : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::DashboardQuantity, (int, quantity))
      };
      struct PlacementsByDateRange : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::DashboardQuantity, (int, quantity))
      };
      struct PendingRequisitions : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::DashboardQuantity, (int, quantity))
      };
      VELLOMAR_SELECTIONS(
          Objects::Dashboard,
          (RevenueByDateRange, revenueByDateRange, {"start", "monthStart"}, {"end", "monthEnd"}),
          (InterviewsByDateRange, interviewsByDateRange, {"start", "dayStart"}, {"end", "dayEnd"}),
          (OpenJobs, openJobs),
          (PlacementsByDateRange,
           placementsByDateRange,
           {"start", "monthStart"},
           {"end", "monthEnd"}),
          (PendingRequisitions, pendingRequisitions))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (UserDashboard, userDashboard, {"userId", "userId"}))
  };

  VELLOMAR_VARIABLES(UserDashboardQuery,
                     (Long, userId, "Long!"),
                     (DateTime, dayStart, "DateTime!"),
                     (DateTime, dayEnd, "DateTime!"),
                     (DateTime, monthStart, "DateTime!"),
                     (DateTime, monthEnd, "DateTime!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(UserDashboardQuery)
