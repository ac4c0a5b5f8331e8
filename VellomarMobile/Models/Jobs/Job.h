#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarMobile/Models/Companies/ProjectedCompany.h"
#include "VellomarMobile/Models/Contacts/ProjectedContact.h"
#include "VellomarMobile/Models/Jobs/JobCategory.h"
#include "VellomarMobile/Models/Jobs/JobDuration.h"
#include "VellomarMobile/Models/Jobs/JobEnums.h"
#include "VellomarMobile/Models/Jobs/JobFee.h"
#include "VellomarMobile/Models/Jobs/JobInterviewEvaluationTemplate.h"
#include "VellomarMobile/Models/Jobs/JobLocation.h"
#include "VellomarMobile/Models/Jobs/JobNamedEntry.h"
#include "VellomarMobile/Models/Jobs/JobQualifier.h"
#include "VellomarMobile/Models/Jobs/JobSalary.h"
#include "VellomarMobile/Models/Jobs/JobSkillTags.h"
#include "VellomarMobile/Models/Jobs/JobStart.h"
#include "VellomarMobile/Models/Jobs/JobWorkShift.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Models/Shared/CustomField.h"
#include "VellomarMobile/Models/Shared/Folder.h"
#include "VellomarMobile/Models/Shared/Owner.h"
#include "VellomarMobile/Models/Shared/RecordLists.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"
#include "VellomarMobile/Models/Shared/Status.h"
#include "VellomarMobile/Models/User/WorkType.h"

// What a record of the service must offer to be read as a job; the end date
// is the service's date-time text. The job detail query's selection set
// offers it as it is; its nested selection sets offer the protocols of the
// job's parts.
template <class Source>
concept JobProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.title() } -> std::convertible_to<std::string>;
  { source.description() } -> std::convertible_to<std::string>;
  { source.jobTypeEnum() } -> std::convertible_to<GraphQLEnum<VellomarAPI::JobTypeEnum>>;
  source.stage();
  { source.numberOfJobs() } -> std::convertible_to<std::int64_t>;
  { source.source() } -> std::convertible_to<std::string>;
  { source.matchingCandidateCount() } -> std::convertible_to<std::int64_t>;
  source.projectedOwner();
  source.projectedRecruiters();
  source.workType();
  source.projectedContact();
  source.projectedOtherContacts();
  source.projectedCompany();
  source.compliance();
  source.customFields();
  source.salary();
  source.skillTags();
  source.duration();
  source.workShift();
  source.fee();
  source.start();
  { source.endDate() } -> std::convertible_to<std::optional<std::string>>;
  source.category();
  source.location();
  source.folders();
  { source.workflowId() } -> std::convertible_to<std::int64_t>;
  source.workplaceAddress();
  source.interviewEvaluationTemplate();
  source.jobStatus();
};

namespace job_detail {

// The job type of the wire value. Throws DecodingError for a value this
// app does not know: no type would be right to show, so the answer is
// refused like any unreadable one.
VellomarAPI::JobTypeEnum jobType(const GraphQLEnum<VellomarAPI::JobTypeEnum>& value);

}  // namespace job_detail

// One job's details as the service gave them: texts, job type and counts,
// the people and the company linked to it, and the parts that describe its
// pay, fee, timing, shift, compliance, skills, classification and interview
// evaluation. Texts are kept as they arrived (possibly empty); a part or
// list the service left out is absent, an empty list stays empty.
//
// Coded with one key per field, named as the field, in field order; the 22
// optional fields are written only when present and read back as none when
// missing or null, the 8 others are required. Dates take the coder's date
// form.
struct Job {
  std::int64_t id = 0;
  std::string title{};
  std::string description{};
  VellomarAPI::JobTypeEnum jobTypeEnum = VellomarAPI::JobTypeEnum::contingent;
  std::optional<JobStage> stage{};
  // The positions to fill.
  std::int64_t numberOfJobs = 0;
  std::string source{};
  std::int64_t matchingCandidateCount = 0;
  std::optional<Owner> owner{};
  std::optional<std::vector<Recruiter>> recruiters{};
  std::optional<WorkType> workType{};
  std::optional<ProjectedCompany> projectedCompany{};
  // The job's primary contact; the others are in `projectedOtherContacts`.
  std::optional<ProjectedContact> projectedContact{};
  std::optional<std::vector<ProjectedContact>> projectedOtherContacts{};
  std::optional<JobQualifier> compliance{};
  std::optional<std::vector<CustomField>> customFields{};
  std::optional<JobSalary> salary{};
  std::optional<JobSkillTags> skillTags{};
  std::optional<JobDuration> duration{};
  std::optional<JobWorkShift> workShift{};
  std::optional<JobFee> fee{};
  std::optional<JobStart> start{};
  std::optional<Date> endDate{};
  std::optional<JobCategory> category{};
  std::optional<JobLocation> location{};
  std::optional<std::vector<Folder>> folders{};
  std::int64_t workflowId = 0;
  std::optional<Address> workplaceAddress{};
  std::optional<JobInterviewEvaluationTemplate> interviewEvaluationTemplate{};
  std::optional<Status> jobStatus{};

  // The end date is read with `optionalServiceDate`. Throws DecodingError
  // for a job type this app does not know, or when a date that must be
  // there (of the start or a folder) is not a date-time (see
  // `serviceDate`): the answer is refused like any unreadable one.
  template <JobProtocol Source>
  static Job from(const Source& source) {
    using RecordLists::mapEach;
    Job job;
    job.id = source.id();
    job.title = source.title();
    job.description = source.description();
    job.jobTypeEnum = job_detail::jobType(source.jobTypeEnum());
    job.stage = JobStage::from(source.stage());
    job.numberOfJobs = source.numberOfJobs();
    job.source = source.source();
    job.matchingCandidateCount = source.matchingCandidateCount();
    job.owner = Owner::from(source.projectedOwner());
    job.recruiters = mapEach<Recruiter>(source.projectedRecruiters());
    job.workType = WorkType::from(source.workType());
    job.projectedCompany = ProjectedCompany::from(source.projectedCompany());
    job.projectedContact = ProjectedContact::from(source.projectedContact());
    job.projectedOtherContacts = mapEach<ProjectedContact>(source.projectedOtherContacts());
    job.compliance = JobQualifier::from(source.compliance());
    job.customFields = mapEach<CustomField>(source.customFields());
    job.salary = JobSalary::from(source.salary());
    job.skillTags = JobSkillTags::from(source.skillTags());
    job.duration = JobDuration::from(source.duration());
    job.workShift = JobWorkShift::from(source.workShift());
    job.fee = JobFee::from(source.fee());
    job.start = JobStart::from(source.start());
    job.endDate = optionalServiceDate(std::optional<std::string>(source.endDate()));
    job.category = JobCategory::from(source.category());
    job.location = JobLocation::from(source.location());
    job.folders = mapEach<Folder>(source.folders());
    job.workflowId = source.workflowId();
    job.workplaceAddress = Address::from(source.workplaceAddress());
    job.interviewEvaluationTemplate =
        JobInterviewEvaluationTemplate::from(source.interviewEvaluationTemplate());
    job.jobStatus = Status::from(source.jobStatus());
    return job;
  }

  // The job's key: kind job, the job's title and status, its company's name
  // and logo, and its primary contact's names, contact data and place (the
  // contact's, never the company's or the workplace's); empty texts for a
  // missing contact or company.
  SearchJob searchRecord() const;

  // A job with the id and nothing else: empty texts, zero counts, the
  // contingent job type and every part absent.
  static Job placeholder(std::int64_t id = 1);

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Job::id},
                      CodingKey{"title", &Job::title},
                      CodingKey{"description", &Job::description},
                      CodingKey{"jobTypeEnum", &Job::jobTypeEnum},
                      CodingKey{"stage", &Job::stage},
                      CodingKey{"numberOfJobs", &Job::numberOfJobs},
                      CodingKey{"source", &Job::source},
                      CodingKey{"matchingCandidateCount", &Job::matchingCandidateCount},
                      CodingKey{"owner", &Job::owner},
                      CodingKey{"recruiters", &Job::recruiters},
                      CodingKey{"workType", &Job::workType},
                      CodingKey{"projectedCompany", &Job::projectedCompany},
                      CodingKey{"projectedContact", &Job::projectedContact},
                      CodingKey{"projectedOtherContacts", &Job::projectedOtherContacts},
                      CodingKey{"compliance", &Job::compliance},
                      CodingKey{"customFields", &Job::customFields},
                      CodingKey{"salary", &Job::salary},
                      CodingKey{"skillTags", &Job::skillTags},
                      CodingKey{"duration", &Job::duration},
                      CodingKey{"workShift", &Job::workShift},
                      CodingKey{"fee", &Job::fee},
                      CodingKey{"start", &Job::start},
                      CodingKey{"endDate", &Job::endDate},
                      CodingKey{"category", &Job::category},
                      CodingKey{"location", &Job::location},
                      CodingKey{"folders", &Job::folders},
                      CodingKey{"workflowId", &Job::workflowId},
                      CodingKey{"workplaceAddress", &Job::workplaceAddress},
                      CodingKey{"interviewEvaluationTemplate", &Job::interviewEvaluationTemplate},
                      CodingKey{"jobStatus", &Job::jobStatus}};
  }
};
