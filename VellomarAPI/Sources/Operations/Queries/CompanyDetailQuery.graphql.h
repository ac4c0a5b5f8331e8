#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Queries/RecordDetailSelections.h"
#include "VellomarAPI/Sources/Schema/Enums/CompanyAttachmentTypeEnum.h"

namespace VellomarAPI {

// One company record, whole, for the company's details.
class CompanyDetailQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "CompanyDetail";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct CompanyDetail : SelectionSet {
      struct CompanyStatus : RecordSelections::StatusSelection<Objects::CompanyStatus> {
        using StatusSelection::StatusSelection;
      };
      struct Location : RecordSelections::AddressSelection {
        using AddressSelection::AddressSelection;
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
      struct ProjectedSubsidiaryCompany
          : RecordSelections::LinkedCompanySelection<
                ProjectedSubsidiaryCompany,
                RecordSelections::NameLastStatusSelection<Objects::CompanyStatus>> {
        using LinkedCompanySelection::LinkedCompanySelection;
      };
      struct ProjectedParentCompany
          : RecordSelections::LinkedCompanySelection<
                ProjectedParentCompany,
                RecordSelections::NameLastStatusSelection<Objects::CompanyStatus>> {
        using LinkedCompanySelection::LinkedCompanySelection;
      };
      struct ProjectedPrimaryContact
          : RecordSelections::LinkedContactSelection<ProjectedPrimaryContact> {
        using LinkedContactSelection::LinkedContactSelection;
      };
      // The company's terms of business as an attachment.
      struct ProjectedTermsAttachment : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::CompanyAttachment,
                            (Long, id),
                            (std::string, fileName),
                            (std::string, fileType),
                            (std::string, fileUrl),
                            (GraphQLEnum<CompanyAttachmentTypeEnum>, typeEnum),
                            (std::string, category))
      };
      VELLOMAR_SELECTIONS(Objects::CompanyDetail,
                          (Long, id),
                          (std::string, name),
                          (std::string, legalName),
                          (std::string, avatarUrl),
                          (std::string, website),
                          (std::optional<CompanyStatus>, companyStatus),
                          (std::string, phone),
                          (std::string, fax),
                          (std::optional<std::vector<Location>>, locations),
                          (std::optional<Address>, address),
                          (std::optional<Social>, social),
                          (std::optional<Owner>, owner),
                          (std::optional<std::vector<Recruiter>>, recruiters),
                          (std::optional<std::vector<Folder>>, folders),
                          (std::string, summary),
                          (std::string, terms),
                          (std::optional<std::vector<CustomField>>, customFields),
                          (std::optional<std::vector<ProjectedSubsidiaryCompany>>,
                           projectedSubsidiaryCompanies),
                          (std::optional<ProjectedParentCompany>, projectedParentCompany),
                          (std::optional<ProjectedPrimaryContact>, projectedPrimaryContact),
                          (std::optional<ProjectedTermsAttachment>, projectedTermsAttachment))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (CompanyDetail, companyDetail, {"id", "id"}))
  };

  VELLOMAR_VARIABLES(CompanyDetailQuery, (Long, id, "Long!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(CompanyDetailQuery)
