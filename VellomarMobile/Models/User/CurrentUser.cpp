/*
 * Ties the current-user answer to the app's records and picks the document categories for a kind
 * of record. The checks run at compile time only: an answer view that stops offering what a
 * record's `from` reads stops the build here, under that view's name. The lookup then works on the
 * lists that `CurrentUser::from` has filled.
 */
#include "VellomarMobile/Models/User/CurrentUser.h"

#include "VellomarAPI/Sources/Operations/Queries/CurrentUserQuery.graphql.h"

// The current-user answer is read as it is: each of its views stands for the
// record of the same name.
namespace {

using Answer = VellomarAPI::CurrentUserQuery::Data::CurrentUser;
using Dashboard = Answer::User::Dashboard;

static_assert(CurrentUserProtocol<Answer>);
static_assert(UserProtocol<Answer::User>);
static_assert(UserDashboardProtocol<Dashboard>);
static_assert(DashboardRevenueProtocol<Dashboard::RevenueByDateRange>);
static_assert(DashboardQuantityProtocol<Dashboard::InterviewsByDateRange>);
static_assert(DashboardQuantityProtocol<Dashboard::OpenJobs>);
static_assert(DashboardQuantityProtocol<Dashboard::PlacementsByDateRange>);
static_assert(DashboardQuantityProtocol<Dashboard::PendingRequisitions>);
static_assert(SupportCenterProtocol<Answer::SupportCenter>);
static_assert(WorkTypeProtocol<Answer::WorkType>);
static_assert(WorkflowProtocol<Answer::Workflow>);
static_assert(AttachmentCategoryProtocol<Answer::CandidateAttachmentCategory>);
static_assert(AttachmentCategoryProtocol<Answer::ContactAttachmentCategory>);
static_assert(AttachmentCategoryProtocol<Answer::CompanyAttachmentCategory>);
static_assert(AttachmentCategoryProtocol<Answer::JobAttachmentCategory>);
static_assert(AttachmentCategoryProtocol<Answer::JobApplicationAttachmentCategory>);
static_assert(AttachmentCategoryProtocol<Answer::PlacementAttachmentCategory>);

}  // namespace

std::vector<AttachmentCategory> CurrentUser::getAttachmentCategories(
    VellomarAPI::SearchRecordType entityType) const {
  using VellomarAPI::SearchRecordType;
  // The list is returned by value, so a caller may sort or filter its copy without touching the
  // user.
  switch (entityType) {
    case SearchRecordType::contact:
      return contactAttachmentCategories;
    case SearchRecordType::company:
      return companyAttachmentCategories;
    case SearchRecordType::job:
      return jobAttachmentCategories;
    case SearchRecordType::candidate:
      break;
  }
  // Candidates leave the switch to land here, as does a kind without its own case, so a new kind
  // gets the candidate list until it is given one.
  return candidateAttachmentCategories;
}
