#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Queries/RecordDetailSelections.h"

namespace VellomarAPI {

// One contact record, whole, for the contact's details.
class ContactDetailQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "ContactDetail";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct ContactDetail : SelectionSet {
      // The person the contact reports to.
      struct ReportsTo : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::ContactReportsTo,
                            (Long, id),
                            (std::string, firstName),
                            (std::string, lastName))
      };
      struct ProjectedCompany
          : RecordSelections::LinkedCompanySelection<
                ProjectedCompany,
                RecordSelections::NameLastStatusSelection<Objects::CompanyStatus>> {
        using LinkedCompanySelection::LinkedCompanySelection;
      };
      // The candidate record of the same person.
      struct ProjectedCandidate : SelectionSet {
        struct CandidateStatus : RecordSelections::StatusSelection<Objects::CandidateStatus> {
          using StatusSelection::StatusSelection;
        };
        VELLOMAR_SELECTIONS(Objects::Candidate,
                            (Long, id),
                            (std::string, firstName),
                            (std::string, lastName),
                            (std::string, salutation),
                            (std::string, avatarUrl),
                            (std::string, role),
                            (std::string, employerName),
                            (std::string, city),
                            (std::string, state),
                            (std::string, country),
                            (std::optional<CandidateStatus>, candidateStatus))
      };
      struct ContactStatus : RecordSelections::StatusSelection<Objects::ContactStatus> {
        using StatusSelection::StatusSelection;
      };
      struct Address : RecordSelections::AddressSelection {
        using AddressSelection::AddressSelection;
      };
      struct Social : RecordSelections::SocialSelection {
        using SocialSelection::SocialSelection;
      };
      struct Owner : RecordSelections::PersonSelection<Objects::Recruiter> {
        using PersonSelection::PersonSelection;
      };
      struct Recruiter : RecordSelections::PersonSelection<Objects::Recruiter> {
        using PersonSelection::PersonSelection;
      };
      struct Folder : RecordSelections::FolderSelection {
        using FolderSelection::FolderSelection;
      };
      struct CustomField : RecordSelections::CustomFieldSelection<CustomField> {
        using CustomFieldSelection::CustomFieldSelection;
      };
      VELLOMAR_SELECTIONS(Objects::ContactDetail,
                          (Long, id),
                          (std::string, salutation),
                          (std::string, firstName),
                          (std::string, lastName),
                          (std::string, role),
                          (std::string, email),
                          (std::optional<std::vector<std::string>>, otherEmails),
                          (std::string, avatarUrl),
                          (bool, isInvitedToHiringManager),
                          (std::optional<ReportsTo>, reportsTo),
                          (std::optional<ProjectedCompany>, projectedCompany),
                          (std::optional<ProjectedCandidate>, projectedCandidate),
                          (std::optional<ContactStatus>, contactStatus),
                          (std::string, mobile),
                          (std::string, phone),
                          (std::optional<Address>, address),
                          (std::optional<Social>, social),
                          (std::optional<Owner>, owner),
                          (std::optional<std::vector<Recruiter>>, recruiters),
                          (std::optional<std::vector<Folder>>, folders),
                          (std::string, summary),
                          (std::optional<std::vector<CustomField>>, customFields))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (ContactDetail, contactDetail, {"id", "id"}))
  };

  VELLOMAR_VARIABLES(ContactDetailQuery, (Long, id, "Long!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(ContactDetailQuery)
