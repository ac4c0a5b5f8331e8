// The service's answers that the records read as they are: each answer type
// (and each of its parts) is checked against the record's protocol once,
// here, so that the records' sources need neither the operations nor the
// GraphQL layer's headers.

#include "VellomarAPI/Sources/Operations/Mutations/AddUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/DeleteUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidateDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByKeywordQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompaniesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactsByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobsByTitleQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UsersQuery.graphql.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Models/Candidates/ProjectedCandidate.h"
#include "VellomarMobile/Models/Candidates/SkillCategory.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Lookup/CompaniesByName.h"
#include "VellomarMobile/Models/Lookup/ContactsByName.h"
#include "VellomarMobile/Models/Lookup/JobsByTitle.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Models/Tasks/TasksByDateRange.h"
#include "VellomarMobile/Models/User/UserItem.h"
#include "VellomarMobile/Models/User/WorkType.h"

// The candidate detail answer and a contact's linked candidate are read as
// they are.
static_assert(CandidateProtocol<VellomarAPI::CandidateDetailQuery::Data::CandidateDetail>);
static_assert(ProjectedCandidateProtocol<
              VellomarAPI::ContactDetailQuery::Data::ContactDetail::ProjectedCandidate>);

// The four documents answers are read as they are.
static_assert(DocumentsDataProtocol<VellomarAPI::CandidateDocumentsQuery::Data::CandidateDetail>);
static_assert(DocumentsDataProtocol<VellomarAPI::ContactDocumentsQuery::Data::ContactDetail>);
static_assert(DocumentsDataProtocol<VellomarAPI::CompanyDocumentsQuery::Data::CompanyDetail>);
static_assert(DocumentsDataProtocol<VellomarAPI::JobDocumentsQuery::Data::JobDetail>);

// A candidate's skill categories are read as they are.
static_assert(
    SkillCategoryProtocol<VellomarAPI::CandidateDetailQuery::Data::CandidateDetail::SkillCategory>);

// The company detail answer, its terms attachment and every linked company
// and contact of the four detail answers are read as they are.
static_assert(CompanyProtocol<VellomarAPI::CompanyDetailQuery::Data::CompanyDetail>);
static_assert(CompanyAttachmentProtocol<
              VellomarAPI::CompanyDetailQuery::Data::CompanyDetail::ProjectedTermsAttachment>);
static_assert(ProjectedCompanyProtocol<
              VellomarAPI::CompanyDetailQuery::Data::CompanyDetail::ProjectedParentCompany>);
static_assert(ProjectedCompanyProtocol<
              VellomarAPI::CompanyDetailQuery::Data::CompanyDetail::ProjectedSubsidiaryCompany>);
static_assert(ProjectedCompanyProtocol<
              VellomarAPI::ContactDetailQuery::Data::ContactDetail::ProjectedCompany>);
static_assert(
    ProjectedCompanyProtocol<VellomarAPI::JobDetailQuery::Data::JobDetail::ProjectedCompany>);
static_assert(ProjectedCompanyProtocol<VellomarAPI::CandidateDetailQuery::Data::CandidateDetail::
                                           ProjectedSuitability::Preference::ProjectedCompany>);
static_assert(ProjectedContactProtocol<
              VellomarAPI::CompanyDetailQuery::Data::CompanyDetail::ProjectedPrimaryContact>);
static_assert(ProjectedContactProtocol<
              VellomarAPI::CandidateDetailQuery::Data::CandidateDetail::ProjectedContact>);
static_assert(
    ProjectedContactProtocol<VellomarAPI::JobDetailQuery::Data::JobDetail::ProjectedContact>);
static_assert(
    ProjectedContactProtocol<VellomarAPI::JobDetailQuery::Data::JobDetail::ProjectedOtherContact>);

// The contact detail answer and its reports-to person are read as they are.
static_assert(ContactProtocol<VellomarAPI::ContactDetailQuery::Data::ContactDetail>);
static_assert(
    ContactReportsToProtocol<VellomarAPI::ContactDetailQuery::Data::ContactDetail::ReportsTo>);

// The pages of both candidate lookups are read as they are.
static_assert(CandidatesByNameProtocol<VellomarAPI::CandidatesByNameQuery::Data::CandidatesByName>);
static_assert(
    CandidatesByNameProtocol<VellomarAPI::CandidatesByKeywordQuery::Data::CandidatesByKeyword>);

// The company lookup's page is read as it is.
static_assert(CompaniesByNameProtocol<VellomarAPI::CompaniesByNameQuery::Data::CompaniesByName>);

// The contact lookup's page is read as it is.
static_assert(ContactsByNameProtocol<VellomarAPI::ContactsByNameQuery::Data::ContactsByName>);

// The job lookup's page and the interview company's primary contact are read
// as they are.
static_assert(JobsByTitleProtocol<VellomarAPI::JobsByTitleQuery::Data::JobsByTitle>);
static_assert(CompanyContactProtocol<VellomarAPI::UserInterviewsByDateRangeQuery::Data::
                                         UserInterviewsByDateRange::Item::Company::PrimaryContact>);

// The mutations' answers are read as they are.
static_assert(AddUserTaskProtocol<VellomarAPI::AddUserTaskMutation::Data::AddUserTask>);
static_assert(UpdateUserTaskProtocol<VellomarAPI::UpdateUserTaskMutation::Data::UpdateUserTask>);
static_assert(UpdateUserTaskCompletionProtocol<
              VellomarAPI::UpdateUserTaskCompletionMutation::Data::UpdateUserTaskCompletion>);
static_assert(DeleteUserTaskProtocol<VellomarAPI::DeleteUserTaskMutation::Data::DeleteUserTask>);

// The tasks query's page is read as it is.
static_assert(
    TasksByDateRangeProtocol<VellomarAPI::UserTasksByDateRangeQuery::Data::UserTasksByDateRange>);

// A page of the users answer is read as it is.
static_assert(UserListProtocol<VellomarAPI::UsersQuery::Data::UserList>);
static_assert(UserItemProtocol<VellomarAPI::UsersQuery::Data::UserList::Item>);

// The work types of a candidate's wished-for employment and of a job are read
// from their detail answers as they are.
using CandidateEmployment =
    VellomarAPI::CandidateDetailQuery::Data::CandidateDetail::IdealEmployment;
static_assert(WorkTypeProtocol<CandidateEmployment::EmploymentType::WorkType>);
static_assert(WorkTypeProtocol<CandidateEmployment::OtherEmploymentType::WorkType>);
static_assert(WorkTypeProtocol<VellomarAPI::JobDetailQuery::Data::JobDetail::WorkType>);
