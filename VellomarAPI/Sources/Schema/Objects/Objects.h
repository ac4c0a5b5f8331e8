/*
 * Defines a compile-time constant for each object type and gathers their addresses in the array
 * named all. A constant pairs a typename with the interfaces the type implements, if any, so the
 * interface arrays come first, then the types, then the list. The list has 103 entries for 103
 * constants, but the two are kept separately: a new type needs both a constant and an entry, and
 * without the entry a walk over the list would miss it. The constants are inline, so each has one
 * address across the program and pointers to them can be compared.
 */
#pragma once

#include <span>

#include "Platform/GraphQL/GraphQLSchema.h"
#include "VellomarAPI/Sources/Schema/Interfaces/Interfaces.h"

// The schema's object types, one constant each, named after its typename.
namespace VellomarAPI::Objects {

// Address refers to this array, so the array must be declared before it. It holds a pointer to the
// shared IAddress constant, not a copy, and a second interface for Address would be one more
// element here.
inline constexpr const GraphQLInterfaceType* addressInterfaces[] = {&Interfaces::IAddress};
// A separate array, as each type is given the full set of interfaces it implements.
inline constexpr const GraphQLInterfaceType* socialInterfaces[] = {&Interfaces::ISocial};

// The second argument lists the implemented interfaces. Address and Social are the two types that
// pass one; the rest give their typename alone.
inline constexpr GraphQLObjectType Address{"Address", addressInterfaces};
// The string is the name that GraphQL uses for the type, and GraphQL names are case-sensitive, so
// it must agree with the schema letter for letter. The C++ name beside it repeats it but is not
// tied to it by the compiler.
inline constexpr GraphQLObjectType Availability{"Availability"};
inline constexpr GraphQLObjectType CalendarDay{"CalendarDay"};
inline constexpr GraphQLObjectType CalendarDayList{"CalendarDayList"};
inline constexpr GraphQLObjectType Candidate{"Candidate"};
inline constexpr GraphQLObjectType CandidateAttachment{"CandidateAttachment"};
inline constexpr GraphQLObjectType CandidateAttachmentCategory{"CandidateAttachmentCategory"};
inline constexpr GraphQLObjectType CandidateDetail{"CandidateDetail"};
inline constexpr GraphQLObjectType CandidateList{"CandidateList"};
inline constexpr GraphQLObjectType CandidatePreference{"CandidatePreference"};
inline constexpr GraphQLObjectType CandidateStatus{"CandidateStatus"};
inline constexpr GraphQLObjectType CareerUpdate{"CareerUpdate"};
inline constexpr GraphQLObjectType Company{"Company"};
inline constexpr GraphQLObjectType CompanyAttachment{"CompanyAttachment"};
inline constexpr GraphQLObjectType CompanyAttachmentCategory{"CompanyAttachmentCategory"};
// Not the same type as ContactCompany further down: the two names differ only in word order, so
// check which one is meant before using either.
inline constexpr GraphQLObjectType CompanyContact{"CompanyContact"};
inline constexpr GraphQLObjectType CompanyDetail{"CompanyDetail"};
inline constexpr GraphQLObjectType CompanyList{"CompanyList"};
inline constexpr GraphQLObjectType CompanyStatus{"CompanyStatus"};
inline constexpr GraphQLObjectType Contact{"Contact"};
inline constexpr GraphQLObjectType ContactAttachment{"ContactAttachment"};
inline constexpr GraphQLObjectType ContactAttachmentCategory{"ContactAttachmentCategory"};
inline constexpr GraphQLObjectType ContactCompany{"ContactCompany"};
inline constexpr GraphQLObjectType ContactDetail{"ContactDetail"};
inline constexpr GraphQLObjectType ContactList{"ContactList"};
inline constexpr GraphQLObjectType ContactReportsTo{"ContactReportsTo"};
inline constexpr GraphQLObjectType ContactStatus{"ContactStatus"};
inline constexpr GraphQLObjectType CurrentUser{"CurrentUser"};
inline constexpr GraphQLObjectType CustomField{"CustomField"};
inline constexpr GraphQLObjectType CustomFieldValue{"CustomFieldValue"};
inline constexpr GraphQLObjectType Dashboard{"Dashboard"};
inline constexpr GraphQLObjectType DashboardAmount{"DashboardAmount"};
inline constexpr GraphQLObjectType DashboardQuantity{"DashboardQuantity"};
inline constexpr GraphQLObjectType DeletionResult{"DeletionResult"};
inline constexpr GraphQLObjectType Education{"Education"};
inline constexpr GraphQLObjectType EmergencyContact{"EmergencyContact"};
inline constexpr GraphQLObjectType EmploymentType{"EmploymentType"};
inline constexpr GraphQLObjectType Folder{"Folder"};
inline constexpr GraphQLObjectType IdealEmployment{"IdealEmployment"};
inline constexpr GraphQLObjectType Interview{"Interview"};
inline constexpr GraphQLObjectType InterviewCandidate{"InterviewCandidate"};
inline constexpr GraphQLObjectType InterviewCompany{"InterviewCompany"};
inline constexpr GraphQLObjectType InterviewContact{"InterviewContact"};
inline constexpr GraphQLObjectType InterviewJob{"InterviewJob"};
inline constexpr GraphQLObjectType InterviewList{"InterviewList"};
// Follows InterviewList because the order goes by character code, where capitals come before small
// letters: after the shared "Interview", "L" (76) sorts before "e" (101).
inline constexpr GraphQLObjectType Interviewer{"Interviewer"};
inline constexpr GraphQLObjectType Job{"Job"};
// Three typenames here mention applications: this one, JobApplicationStatus and
// UserTaskApplication. There is no plain JobApplication constant to refer to.
inline constexpr GraphQLObjectType JobApplicationAttachmentCategory{
    "JobApplicationAttachmentCategory"};
inline constexpr GraphQLObjectType JobApplicationStatus{"JobApplicationStatus"};
inline constexpr GraphQLObjectType JobArea{"JobArea"};
inline constexpr GraphQLObjectType JobAttachment{"JobAttachment"};
inline constexpr GraphQLObjectType JobAttachmentCategory{"JobAttachmentCategory"};
inline constexpr GraphQLObjectType JobAttachmentQualifier{"JobAttachmentQualifier"};
inline constexpr GraphQLObjectType JobCategory{"JobCategory"};
inline constexpr GraphQLObjectType JobCustomFieldQualifier{"JobCustomFieldQualifier"};
inline constexpr GraphQLObjectType JobDetail{"JobDetail"};
inline constexpr GraphQLObjectType JobDuration{"JobDuration"};
inline constexpr GraphQLObjectType JobFee{"JobFee"};
inline constexpr GraphQLObjectType JobInterviewEvaluationTemplate{"JobInterviewEvaluationTemplate"};
inline constexpr GraphQLObjectType JobList{"JobList"};
inline constexpr GraphQLObjectType JobLocation{"JobLocation"};
inline constexpr GraphQLObjectType JobQualifier{"JobQualifier"};
inline constexpr GraphQLObjectType JobSalary{"JobSalary"};
inline constexpr GraphQLObjectType JobSkillTags{"JobSkillTags"};
inline constexpr GraphQLObjectType JobStage{"JobStage"};
inline constexpr GraphQLObjectType JobStart{"JobStart"};
inline constexpr GraphQLObjectType JobStatus{"JobStatus"};
inline constexpr GraphQLObjectType JobSubcategory{"JobSubcategory"};
inline constexpr GraphQLObjectType JobWorkShift{"JobWorkShift"};
// Mutation and Query carry GraphQL's default names for the root types, under which write and read
// operations start. They are listed with the ordinary types because root types are object types
// too.
inline constexpr GraphQLObjectType Mutation{"Mutation"};
inline constexpr GraphQLObjectType PlacementAttachmentCategory{"PlacementAttachmentCategory"};
inline constexpr GraphQLObjectType PlacementStatus{"PlacementStatus"};
inline constexpr GraphQLObjectType Query{"Query"};
inline constexpr GraphQLObjectType Recruiter{"Recruiter"};
inline constexpr GraphQLObjectType Salary{"Salary"};
inline constexpr GraphQLObjectType SalaryRange{"SalaryRange"};
inline constexpr GraphQLObjectType SearchRecord{"SearchRecord"};
inline constexpr GraphQLObjectType SearchRecordList{"SearchRecordList"};
inline constexpr GraphQLObjectType Skill{"Skill"};
inline constexpr GraphQLObjectType SkillCategory{"SkillCategory"};
inline constexpr GraphQLObjectType SkillSubcategory{"SkillSubcategory"};
// The other type with an interface; without the second argument the constant would no longer say
// that Social implements ISocial.
inline constexpr GraphQLObjectType Social{"Social", socialInterfaces};
inline constexpr GraphQLObjectType Suitability{"Suitability"};
inline constexpr GraphQLObjectType SupportCenter{"SupportCenter"};
// Comes before UpdatedBy, as the capital "R" after "Update" sorts ahead of the small "d".
inline constexpr GraphQLObjectType UpdateResultOfUserTask{"UpdateResultOfUserTask"};
inline constexpr GraphQLObjectType UpdatedBy{"UpdatedBy"};
inline constexpr GraphQLObjectType User{"User"};
inline constexpr GraphQLObjectType UserList{"UserList"};
// The types from here to UserTaskSection belong to the output side of the schema. The input
// classes, such as UserTaskInput, are a different kind of GraphQL type and have no constants here,
// so adding an input field does not call for a change to these constants.
inline constexpr GraphQLObjectType UserTask{"UserTask"};
inline constexpr GraphQLObjectType UserTaskActivity{"UserTaskActivity"};
inline constexpr GraphQLObjectType UserTaskApplication{"UserTaskApplication"};
inline constexpr GraphQLObjectType UserTaskAssignee{"UserTaskAssignee"};
inline constexpr GraphQLObjectType UserTaskCandidate{"UserTaskCandidate"};
inline constexpr GraphQLObjectType UserTaskCompany{"UserTaskCompany"};
inline constexpr GraphQLObjectType UserTaskContact{"UserTaskContact"};
inline constexpr GraphQLObjectType UserTaskJob{"UserTaskJob"};
inline constexpr GraphQLObjectType UserTaskList{"UserTaskList"};
inline constexpr GraphQLObjectType UserTaskOpportunity{"UserTaskOpportunity"};
inline constexpr GraphQLObjectType UserTaskPlacement{"UserTaskPlacement"};
// Close in name to UserTaskPrimaryRecordInput but not interchangeable with it: GraphQL does not
// let an object type serve as an input.
inline constexpr GraphQLObjectType UserTaskPrimaryRecord{"UserTaskPrimaryRecord"};
inline constexpr GraphQLObjectType UserTaskSection{"UserTaskSection"};
inline constexpr GraphQLObjectType WorkType{"WorkType"};
// Last in the order, since the "T" in WorkType sorts before the "f" here. A type added anywhere
// above or below must take the matching place in the list that follows as well, to keep both in
// typename order.
inline constexpr GraphQLObjectType Workflow{"Workflow"};

// Every object type, in typename order.
inline constexpr const GraphQLObjectType* all[] = {
    &Address,
    &Availability,
    &CalendarDay,
    &CalendarDayList,
    &Candidate,
    &CandidateAttachment,
    &CandidateAttachmentCategory,
    &CandidateDetail,
    &CandidateList,
    &CandidatePreference,
    &CandidateStatus,
    &CareerUpdate,
    &Company,
    &CompanyAttachment,
    &CompanyAttachmentCategory,
    &CompanyContact,
    &CompanyDetail,
    &CompanyList,
    &CompanyStatus,
    &Contact,
    &ContactAttachment,
    &ContactAttachmentCategory,
    &ContactCompany,
    &ContactDetail,
    &ContactList,
    &ContactReportsTo,
    &ContactStatus,
    &CurrentUser,
    &CustomField,
    &CustomFieldValue,
    &Dashboard,
    &DashboardAmount,
    &DashboardQuantity,
    &DeletionResult,
    &Education,
    &EmergencyContact,
    &EmploymentType,
    &Folder,
    &IdealEmployment,
    &Interview,
    &InterviewCandidate,
    &InterviewCompany,
    &InterviewContact,
    &InterviewJob,
    &InterviewList,
    &Interviewer,
    &Job,
    &JobApplicationAttachmentCategory,
    &JobApplicationStatus,
    &JobArea,
    &JobAttachment,
    &JobAttachmentCategory,
    &JobAttachmentQualifier,
    &JobCategory,
    &JobCustomFieldQualifier,
    &JobDetail,
    &JobDuration,
    &JobFee,
    &JobInterviewEvaluationTemplate,
    &JobList,
    &JobLocation,
    &JobQualifier,
    &JobSalary,
    &JobSkillTags,
    &JobStage,
    &JobStart,
    &JobStatus,
    &JobSubcategory,
    &JobWorkShift,
    &Mutation,
    &PlacementAttachmentCategory,
    &PlacementStatus,
    &Query,
    &Recruiter,
    &Salary,
    &SalaryRange,
    &SearchRecord,
    &SearchRecordList,
    &Skill,
    &SkillCategory,
    &SkillSubcategory,
    &Social,
    &Suitability,
    &SupportCenter,
    &UpdateResultOfUserTask,
    &UpdatedBy,
    &User,
    &UserList,
    &UserTask,
    &UserTaskActivity,
    &UserTaskApplication,
    &UserTaskAssignee,
    &UserTaskCandidate,
    &UserTaskCompany,
    &UserTaskContact,
    &UserTaskJob,
    &UserTaskList,
    &UserTaskOpportunity,
    &UserTaskPlacement,
    &UserTaskPrimaryRecord,
    &UserTaskSection,
    &WorkType,
    &Workflow,
};

}  // namespace VellomarAPI::Objects
