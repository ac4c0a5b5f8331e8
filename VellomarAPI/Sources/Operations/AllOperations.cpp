/*
 * Collects the module's queries and mutations into one list of name, type and document text. Each
 * operation class supplies these as static members, entry() copies them into an OperationDocument,
 * and allOperations() calls it once per class. The text itself stays with the operation class, and
 * the list holds views of it. The list is kept by hand: a new operation needs both its include and
 * its line here, and leaving out the line still compiles.
 */
#include "VellomarAPI/Sources/Operations/AllOperations.h"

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
#include "VellomarAPI/Sources/Operations/Queries/CurrentUserQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/FilteredCalendarByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobsByTitleQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchAllQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchCandidatesQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchCompaniesQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchContactsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchJobsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserDashboardQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTaskQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserTasksByDateRangeQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UsersQuery.graphql.h"

namespace VellomarAPI {

namespace {

// Reads the static members of Operation, so no instance or variables are needed. The document is
// stored as a string_view, so operationDocument() must return a reference to a string that
// outlives the entry. The function-local statics in the mutations do, as they last until the
// program ends; a string returned by value would leave the view dangling.
template <GraphQLOperationClass Operation>
OperationDocument entry() {
  // The order follows the fields of OperationDocument. Name and document are both string views, so
  // swapping them would still compile.
  return {Operation::operationName, Operation::operationType, Operation::operationDocument()};
}

}  // namespace

// Builds a new vector on each call, but a mutation's text is rendered only the first time its
// operationDocument() runs. For AddUserTaskMutation the entry carries the name "AddUserTask", and
// later calls return a view of the same static string.
std::vector<OperationDocument> allOperations() {
  return {
      entry<CurrentUserQuery>(),
      entry<UsersQuery>(),
      entry<CandidatesByKeywordQuery>(),
      entry<UserDashboardQuery>(),
      entry<CandidatesByNameQuery>(),
      entry<ContactsByNameQuery>(),
      entry<CompaniesByNameQuery>(),
      entry<JobsByTitleQuery>(),
      entry<QuickSearchAllQuery>(),
      entry<QuickSearchCandidatesQuery>(),
      entry<QuickSearchCompaniesQuery>(),
      entry<QuickSearchContactsQuery>(),
      entry<QuickSearchJobsQuery>(),
      entry<UserTasksByDateRangeQuery>(),
      entry<UserTaskQuery>(),
      entry<UserInterviewsByDateRangeQuery>(),
      entry<FilteredCalendarByDateRangeQuery>(),
      entry<AddUserTaskMutation>(),
      entry<UpdateUserTaskMutation>(),
      entry<UpdateUserTaskCompletionMutation>(),
      entry<DeleteUserTaskMutation>(),
      entry<CandidateDetailQuery>(),
      entry<CandidateDocumentsQuery>(),
      entry<ContactDetailQuery>(),
      entry<ContactDocumentsQuery>(),
      entry<CompanyDetailQuery>(),
      entry<CompanyDocumentsQuery>(),
      entry<JobDetailQuery>(),
      entry<JobDocumentsQuery>(),
  };
}

}  // namespace VellomarAPI
