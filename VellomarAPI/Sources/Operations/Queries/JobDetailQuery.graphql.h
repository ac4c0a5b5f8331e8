#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Queries/RecordDetailSelections.h"
#include "VellomarAPI/Sources/Schema/Enums/FeeRateTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/JobDurationUnitEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/JobTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/SalaryRateTypeEnum.h"

namespace VellomarAPI::RecordSelections {

// A period and its unit: a job's duration, and the relative duration of its
// start.
struct JobDurationSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Objects::JobDuration,
                      (int, period),
                      (std::optional<GraphQLEnum<JobDurationUnitEnum>>, unitEnum))
};

}  // namespace VellomarAPI::RecordSelections

namespace VellomarAPI {

// One job record, whole, for the job's details.
class JobDetailQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "JobDetail";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct JobDetail : SelectionSet {
      struct WorkType : RecordSelections::WorkTypeSelection {
        using WorkTypeSelection::WorkTypeSelection;
      };
      struct WorkplaceAddress : RecordSelections::AddressSelection {
        using AddressSelection::AddressSelection;
      };
      struct Stage : RecordSelections::NamedEntrySelection<Objects::JobStage> {
        using NamedEntrySelection::NamedEntrySelection;
      };
      struct SkillTags : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::JobSkillTags,
                            (std::vector<std::string>, tags),
                            (bool, matchAll))
      };
      struct ProjectedContact : RecordSelections::LinkedContactSelection<ProjectedContact> {
        using LinkedContactSelection::LinkedContactSelection;
      };
      struct ProjectedOtherContact
          : RecordSelections::LinkedContactSelection<ProjectedOtherContact> {
        using LinkedContactSelection::LinkedContactSelection;
      };
      struct ProjectedCompany : RecordSelections::LinkedCompanySelection<
                                    ProjectedCompany,
                                    RecordSelections::StatusSelection<Objects::CompanyStatus>> {
        using LinkedCompanySelection::LinkedCompanySelection;
      };
      struct Salary : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::JobSalary,
                            (GraphQLEnum<SalaryRateTypeEnum>, ratePerEnum),
                            (double, rateLow),
                            (double, rateHigh),
                            (std::string, currencyCode),
                            (double, timePerWeek))
      };
      struct Fee : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::JobFee,
                            (GraphQLEnum<FeeRateTypeEnum>, rateTypeEnum),
                            (double, rate),
                            (double, estimatedTotal),
                            (std::string, currencyCode))
      };
      struct Start : SelectionSet {
        struct RelativeDuration : RecordSelections::JobDurationSelection {
          using JobDurationSelection::JobDurationSelection;
        };
        VELLOMAR_SELECTIONS(Objects::JobStart,
                            (bool, isImmediate),
                            (std::optional<RelativeDuration>, relativeDuration),
                            (std::string, startDate))
      };
      struct Duration : RecordSelections::JobDurationSelection {
        using JobDurationSelection::JobDurationSelection;
      };
      struct WorkShift : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::JobWorkShift,
                            (std::optional<std::string>, startTime),
                            (std::optional<std::string>, formattedStartTime),
                            (std::optional<std::string>, endTime),
                            (std::optional<std::string>, formattedEndTime),
                            (std::optional<std::vector<std::string>>, weekDays),
                            (std::optional<std::vector<int>>, numberedWeekDays))
      };
      struct Category : SelectionSet {
        struct Subcategory : RecordSelections::NamedEntrySelection<Objects::JobSubcategory> {
          using NamedEntrySelection::NamedEntrySelection;
        };
        VELLOMAR_SELECTIONS(Objects::JobCategory,
                            (Long, id),
                            (std::string, name),
                            (std::optional<Subcategory>, subcategory))
      };
      struct Location : SelectionSet {
        struct Area : RecordSelections::NamedEntrySelection<Objects::JobArea> {
          using NamedEntrySelection::NamedEntrySelection;
        };
        VELLOMAR_SELECTIONS(Objects::JobLocation,
                            (Long, id),
                            (std::string, name),
                            (std::optional<Area>, area))
      };
      // What a candidate must bring to the job: attachments and custom-field
      // values.
      struct Compliance : SelectionSet {
        struct AttachmentQualifier : SelectionSet {
          VELLOMAR_SELECTIONS(Objects::JobAttachmentQualifier,
                              (std::string, name),
                              (bool, isMandatory))
        };
        struct CustomFieldQualifier : SelectionSet {
          VELLOMAR_SELECTIONS(Objects::JobCustomFieldQualifier,
                              (Long, id),
                              (std::string, name),
                              (std::optional<std::vector<std::string>>, requiredValues),
                              (bool, isMandatory))
        };
        VELLOMAR_SELECTIONS(Objects::JobQualifier,
                            (std::optional<std::vector<AttachmentQualifier>>, attachmentQualifiers),
                            (std::optional<std::vector<CustomFieldQualifier>>,
                             customFieldQualifiers))
      };
      struct CustomField : RecordSelections::CustomFieldSelection<CustomField> {
        using CustomFieldSelection::CustomFieldSelection;
      };
      struct ProjectedOwner : RecordSelections::PersonSelection<Objects::Recruiter> {
        using PersonSelection::PersonSelection;
      };
      struct ProjectedRecruiter : RecordSelections::PersonSelection<Objects::Recruiter> {
        using PersonSelection::PersonSelection;
      };
      struct Folder : RecordSelections::OwnedFolderSelection<Folder> {
        using OwnedFolderSelection::OwnedFolderSelection;
      };
      struct InterviewEvaluationTemplate : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::JobInterviewEvaluationTemplate,
                            (std::string, templateId),
                            (std::string, name),
                            (bool, isUserTemplate))
      };
      struct JobStatus : RecordSelections::StatusSelection<Objects::JobStatus> {
        using StatusSelection::StatusSelection;
      };
      VELLOMAR_SELECTIONS(Objects::JobDetail,
                          (Long, id),
                          (std::string, title),
                          (std::string, description),
                          (Long, workflowId),
                          (std::optional<WorkType>, workType),
                          (std::optional<WorkplaceAddress>, workplaceAddress),
                          (std::optional<Stage>, stage),
                          (GraphQLEnum<JobTypeEnum>, jobTypeEnum),
                          (int, numberOfJobs),
                          (std::string, source),
                          (std::optional<SkillTags>, skillTags),
                          (int, matchingCandidateCount),
                          (std::optional<ProjectedContact>, projectedContact),
                          (std::optional<std::vector<ProjectedOtherContact>>,
                           projectedOtherContacts),
                          (std::optional<ProjectedCompany>, projectedCompany),
                          (std::optional<Salary>, salary),
                          (std::optional<Fee>, fee),
                          (std::optional<Start>, start),
                          (std::optional<std::string>, endDate),
                          (std::optional<Duration>, duration),
                          (std::optional<WorkShift>, workShift),
                          (std::optional<Category>, category),
                          (std::optional<Location>, location),
                          (std::optional<Compliance>, compliance),
                          (std::optional<std::vector<CustomField>>, customFields),
                          (std::optional<ProjectedOwner>, projectedOwner),
                          (std::optional<std::vector<ProjectedRecruiter>>, projectedRecruiters),
                          (std::optional<std::vector<Folder>>, folders),
                          (std::optional<InterviewEvaluationTemplate>, interviewEvaluationTemplate),
                          (std::optional<JobStatus>, jobStatus))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (JobDetail, jobDetail, {"id", "id"}))
  };

  VELLOMAR_VARIABLES(JobDetailQuery, (Long, id, "Long!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(JobDetailQuery)
