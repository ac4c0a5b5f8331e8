/*
 * Checks the job detail answer against the concepts of `Job` and its parts, and defines what `Job`
 * needs outside its templates. `Job::from` calls `jobType` while reading an answer; `searchRecord`
 * later flattens the finished job into search key fields.
 */
#include "VellomarMobile/Models/Jobs/Job.h"

#include "Platform/Foundation/Coding.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

// The job detail answer and each of its parts are read as they are.
using JobDetailSelection = VellomarAPI::JobDetailQuery::Data::JobDetail;
// The parts are checked separately because `JobProtocol` merely requires accessors such as
// `salary()` to exist, whatever they return.
static_assert(JobProtocol<JobDetailSelection>);
static_assert(JobSalaryProtocol<JobDetailSelection::Salary>);
static_assert(JobFeeProtocol<JobDetailSelection::Fee>);
static_assert(JobDurationProtocol<JobDetailSelection::Duration>);
static_assert(JobDurationProtocol<JobDetailSelection::Start::RelativeDuration>);
static_assert(JobStartProtocol<JobDetailSelection::Start>);
static_assert(JobWorkShiftProtocol<JobDetailSelection::WorkShift>);
static_assert(JobQualifierProtocol<JobDetailSelection::Compliance>);
static_assert(JobSkillTagsProtocol<JobDetailSelection::SkillTags>);
static_assert(JobCategoryProtocol<JobDetailSelection::Category>);
static_assert(JobLocationProtocol<JobDetailSelection::Location>);
static_assert(JobStageProtocol<JobDetailSelection::Stage>);
static_assert(
    JobInterviewEvaluationTemplateProtocol<JobDetailSelection::InterviewEvaluationTemplate>);

// Stricter than `toSchemaEnum`, which falls back to the first case for an unknown text.
VellomarAPI::JobTypeEnum job_detail::jobType(const GraphQLEnum<VellomarAPI::JobTypeEnum>& value) {
  if (auto known = fromRawValue<VellomarAPI::JobTypeEnum>(value.rawValue())) return *known;
  throw DecodingError::dataCorrupted(
      {}, "Cannot initialize JobTypeEnum from invalid value " + value.rawValue());
}

SearchJob Job::searchRecord() const {
  // Must come first: it sets the whole struct, so the assignments below add to or replace the
  // contact's fields.
  SearchRecordKeyFields fields =
      projectedContact ? projectedContact->personKeyFields() : SearchRecordKeyFields{};
  if (projectedContact) {
    fields.city = projectedContact->city;
    fields.state = projectedContact->state;
    fields.country = projectedContact->country;
  }
  fields.jobTitle = title;
  // Set after the contact's fields, so the company's avatar replaces any already there.
  if (projectedCompany) {
    fields.companyName = projectedCompany->name;
    fields.avatarUrl = projectedCompany->avatarUrl;
  }
  return SearchJob::make(id, jobStatus, fields);
}

Job Job::placeholder(std::int64_t id) {
  Job job;
  job.id = id;
  // Same as the member's default, but stated so that the placeholder does not depend on it.
  job.jobTypeEnum = VellomarAPI::JobTypeEnum::contingent;
  return job;
}
