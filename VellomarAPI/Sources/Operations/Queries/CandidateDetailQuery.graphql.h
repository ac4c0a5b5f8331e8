#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Queries/RecordDetailSelections.h"
#include "VellomarAPI/Sources/Schema/Enums/SuitabilityEnum.h"

namespace VellomarAPI::RecordSelections {

// An employment type that a candidate wishes for: its work type and salary
// range.
template <class Self>
struct EmploymentTypeSelection : SelectionSet {
  struct WorkType : WorkTypeSelection {
    using WorkTypeSelection::WorkTypeSelection;
  };
  struct SalaryRange : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::SalaryRange,
                        (double, rateLow),
                        (double, rateHigh),
                        (std::string, ratePer),
                        (std::string, currencyCode))
  };
  VELLOMAR_SELECTIONS(Objects::EmploymentType,
                      (std::optional<WorkType>, workType),
                      (std::optional<SalaryRange>, salaryRange))
};

}  // namespace VellomarAPI::RecordSelections

namespace VellomarAPI {

// One candidate record, whole, for the candidate's details.
class CandidateDetailQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "CandidateDetail";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct CandidateDetail : SelectionSet {
      struct CandidateStatus : RecordSelections::StatusSelection<Objects::CandidateStatus> {
        using StatusSelection::StatusSelection;
      };
      struct EmergencyContact : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::EmergencyContact, (std::string, name), (std::string, phone))
      };
      struct Address : RecordSelections::AddressSelection {
        using AddressSelection::AddressSelection;
      };
      struct SkillCategory : SelectionSet {
        struct Subcategory : SelectionSet {
          struct Skill : RecordSelections::NamedEntrySelection<Objects::Skill> {
            using NamedEntrySelection::NamedEntrySelection;
          };
          VELLOMAR_SELECTIONS(Objects::SkillSubcategory,
                              (Long, id),
                              (std::string, name),
                              (std::optional<std::vector<Skill>>, skills))
        };
        VELLOMAR_SELECTIONS(Objects::SkillCategory,
                            (Long, id),
                            (std::string, name),
                            (std::optional<std::vector<Subcategory>>, subcategories))
      };
      struct Social : RecordSelections::SocialSelection {
        using SocialSelection::SocialSelection;
      };
      struct Availability : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::Availability,
                            (bool, isImmediate),
                            (int, period),
                            (std::string, units),
                            (std::optional<std::string>, atDate))
      };
      struct Salary : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::Salary,
                            (double, rate),
                            (std::string, ratePer),
                            (std::string, currencyCode))
      };
      struct Recruiter : RecordSelections::PersonSelection<Objects::Recruiter> {
        using PersonSelection::PersonSelection;
      };
      struct IdealEmployment : SelectionSet {
        struct EmploymentType : RecordSelections::EmploymentTypeSelection<EmploymentType> {
          using EmploymentTypeSelection::EmploymentTypeSelection;
        };
        struct OtherEmploymentType
            : RecordSelections::EmploymentTypeSelection<OtherEmploymentType> {
          using EmploymentTypeSelection::EmploymentTypeSelection;
        };
        VELLOMAR_SELECTIONS(Objects::IdealEmployment,
                            (std::string, role),
                            (std::optional<EmploymentType>, employmentType),
                            (std::optional<std::vector<OtherEmploymentType>>, otherEmploymentTypes))
      };
      struct CustomField : RecordSelections::CustomFieldSelection<CustomField> {
        using CustomFieldSelection::CustomFieldSelection;
      };
      struct ProjectedContact : RecordSelections::LinkedContactSelection<ProjectedContact> {
        using LinkedContactSelection::LinkedContactSelection;
      };
      struct Folder : RecordSelections::OwnedFolderSelection<Folder> {
        using OwnedFolderSelection::OwnedFolderSelection;
      };
      // The candidate's latest career update with the courses taken.
      struct ProjectedCareerUpdate : SelectionSet {
        struct Course : SelectionSet {
          VELLOMAR_SELECTIONS(Objects::Education,
                              (std::string, institution),
                              (std::string, courseTitle),
                              (std::optional<std::string>, completionDate),
                              (std::string, dateType))
        };
        VELLOMAR_SELECTIONS(Objects::CareerUpdate,
                            (std::optional<std::vector<std::string>>, skillTags),
                            (std::string, videoUrl),
                            (std::optional<std::string>, lastInvitedAt),
                            (std::optional<std::vector<Course>>, courses),
                            (std::string, seekingStatus),
                            (std::optional<std::string>, seekingUpdatedAt))
      };
      // The companies marked as preferred or excluded for the candidate.
      struct ProjectedSuitability : SelectionSet {
        struct Preference : SelectionSet {
          struct ProjectedCompany
              : RecordSelections::LinkedCompanySelection<
                    ProjectedCompany,
                    RecordSelections::NameLastStatusSelection<Objects::CompanyStatus>> {
            using LinkedCompanySelection::LinkedCompanySelection;
          };
          VELLOMAR_SELECTIONS(Objects::CandidatePreference,
                              (Long, id),
                              (std::optional<ProjectedCompany>, projectedCompany),
                              (GraphQLEnum<SuitabilityEnum>, suitabilityEnum),
                              (std::string, comments),
                              (std::string, createdByUserName),
                              (std::string, createdAt),
                              (std::string, updatedAt))
        };
        VELLOMAR_SELECTIONS(Objects::Suitability, (std::vector<Preference>, preferences))
      };
      VELLOMAR_SELECTIONS(Objects::CandidateDetail,
                          (Long, id),
                          (std::string, salutation),
                          (std::string, firstName),
                          (std::string, lastName),
                          (std::string, role),
                          (std::string, jobTitle),
                          (std::string, employerName),
                          (std::string, email),
                          (std::optional<std::vector<std::string>>, otherEmails),
                          (std::string, avatarUrl),
                          (std::string, latestResumeUrl),
                          (std::string, source),
                          (std::optional<CandidateStatus>, candidateStatus),
                          (std::string, mobile),
                          (std::string, phone),
                          (EmergencyContact, emergencyContact),
                          (std::string, rating),
                          (std::optional<Address>, address),
                          (std::optional<std::vector<SkillCategory>>, skillCategories),
                          (std::optional<Social>, social),
                          (std::optional<Availability>, availability),
                          (std::optional<std::string>, availableDate),
                          (std::optional<Salary>, salary),
                          (std::optional<std::vector<Recruiter>>, recruiters),
                          (std::optional<IdealEmployment>, idealEmployment),
                          (std::string, workType),
                          (double, currentSalary),
                          (std::string, currentSalaryFrequency),
                          (std::string, summary),
                          (std::optional<std::vector<CustomField>>, customFields),
                          (std::optional<std::string>, dateOfBirth),
                          (bool, isContact),
                          (std::optional<ProjectedContact>, projectedContact),
                          (std::optional<std::vector<Folder>>, folders),
                          (ProjectedCareerUpdate, projectedCareerUpdate),
                          (ProjectedSuitability, projectedSuitability))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (CandidateDetail, candidateDetail, {"id", "id"}))
  };

  VELLOMAR_VARIABLES(CandidateDetailQuery, (Long, id, "Long!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(CandidateDetailQuery)
