#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Schema/Enums/OrganizationRole.h"
#include "VellomarAPI/Sources/Schema/Enums/PlacementTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/SalaryRateTypeEnum.h"

namespace VellomarAPI {

// Everything the app keeps about the signed-in user, in one request: the
// profile, the dashboard numbers and the organisation's reference lists.
//
// Revenue and placements both begin at `monthStart`; revenue ends at
// `monthEnd` (the start of the month's last day), placements at
// `nextMonthStart`. Interviews count the day from `today` to `nextDay`.
class CurrentUserQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "CurrentUser";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct CurrentUser : SelectionSet {
      struct User : SelectionSet {
        struct Dashboard : SelectionSet {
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
          VELLOMAR_SELECTIONS(Objects::Dashboard,
                              (RevenueByDateRange,
                               revenueByDateRange,
                               {"start", "monthStart"},
                               {"end", "monthEnd"}),
                              (InterviewsByDateRange,
                               interviewsByDateRange,
                               {"start", "today"},
                               {"end", "nextDay"}),
                              (OpenJobs, openJobs),
                              (PlacementsByDateRange,
                               placementsByDateRange,
                               {"start", "monthStart"},
                               {"end", "nextMonthStart"}),
                              (PendingRequisitions, pendingRequisitions))
        };
        VELLOMAR_SELECTIONS(Objects::User,
                            (Long, id),
                            (std::string, firstName),
                            (std::string, lastName),
                            (std::string, mobile),
                            (std::string, phone),
                            (std::string, city),
                            (std::string, state),
                            (std::string, country),
                            (std::string, countryCode),
                            (std::string, mentionName),
                            (std::string, email),
                            (std::string, avatarUrl),
                            (std::string, employerName),
                            (std::string, role),
                            (std::string, culture),
                            (std::string, currencyCode),
                            (std::string, timeZone),
                            (std::string, organizationType),
                            (GraphQLEnum<OrganizationRole>, organizationRole),
                            (bool, isMetric),
                            (bool, isAdmin),
                            (bool, isTestUser),
                            (Dashboard, dashboard))
      };
      struct SupportCenter : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::SupportCenter,
                            (std::string, center),
                            (std::string, flag),
                            (std::string, phone))
      };
      struct WorkType : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::WorkType,
                            (std::string, name),
                            (GraphQLEnum<SalaryRateTypeEnum>, salaryRateTypeEnum),
                            (GraphQLEnum<PlacementTypeEnum>, placementTypeEnum))
      };
      struct Workflow : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::Workflow, (Long, id), (std::string, name))
      };
      // The document categories of each kind of record.
      struct CandidateAttachmentCategory : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::CandidateAttachmentCategory, (std::string, category))
      };
      struct ContactAttachmentCategory : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::ContactAttachmentCategory, (std::string, category))
      };
      struct CompanyAttachmentCategory : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::CompanyAttachmentCategory, (std::string, category))
      };
      struct JobAttachmentCategory : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::JobAttachmentCategory, (std::string, category))
      };
      struct JobApplicationAttachmentCategory : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::JobApplicationAttachmentCategory, (std::string, category))
      };
      struct PlacementAttachmentCategory : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::PlacementAttachmentCategory, (std::string, category))
      };
      VELLOMAR_SELECTIONS(Objects::CurrentUser,
                          (User, user),
                          (std::vector<SupportCenter>, supportCenters),
                          (std::vector<WorkType>, workTypes),
                          (std::vector<Workflow>, workflows),
                          (std::vector<CandidateAttachmentCategory>, candidateAttachmentCategories),
                          (std::vector<ContactAttachmentCategory>, contactAttachmentCategories),
                          (std::vector<CompanyAttachmentCategory>, companyAttachmentCategories),
                          (std::vector<JobAttachmentCategory>, jobAttachmentCategories),
                          (std::vector<JobApplicationAttachmentCategory>,
                           jobApplicationAttachmentCategories),
                          (std::vector<PlacementAttachmentCategory>, placementAttachmentCategories))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (CurrentUser, currentUser))
  };

  VELLOMAR_VARIABLES(CurrentUserQuery,
                     (DateTime, today, "DateTime!"),
                     (DateTime, nextDay, "DateTime!"),
                     (DateTime, monthStart, "DateTime!"),
                     (DateTime, monthEnd, "DateTime!"),
                     (DateTime, nextMonthStart, "DateTime!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(CurrentUserQuery)
