#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Mutations/AddUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/DeleteUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByKeywordQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompaniesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactsByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CurrentUserQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/FilteredCalendarByDateRangeQuery.graphql.h"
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

namespace {

using namespace VellomarAPI;
using operationtests::read;
using operationtests::standInData;
using json = nlohmann::json;
using Strings = std::vector<std::string>;

// Keeps the order and any duplicates of the list, so comparing the result with a literal vector
// checks the count, the ids and their order at once.
template <class Element>
std::vector<Long> idsOf(const std::vector<Element>& elements) {
  std::vector<Long> ids;
  for (const auto& element : elements) ids.push_back(element.id());
  return ids;
}

// Looks a record up by id, so a test does not depend on where the record stands in the page. The
// first match wins and is returned by value, so it may outlive the list. An unknown id throws,
// which GoogleTest reports as a failure of the running test, naming the id.
template <class Element>
Element withId(const std::vector<Element>& elements, Long id) {
  auto found = std::find_if(elements.begin(), elements.end(),
                            [&](const Element& element) { return element.id() == id; });
  if (found == elements.end()) throw std::runtime_error("no element " + std::to_string(id));
  return *found;
}

TEST(OperationReadingTests, ReadsTheCurrentUser) {
  auto currentUser = read<CurrentUserQuery>(standInData("CurrentUser")).currentUser();

  auto user = currentUser.user();
  EXPECT_EQ(user.id(), 101);
  EXPECT_EQ(user.lastName(), "Bennett");
  // The accessor gives a wrapper that can also hold a text outside the enum, as the unlisted-value
  // test shows. It compares directly with a listed enumerator.
  EXPECT_EQ(user.organizationRole(), OrganizationRole::agency);
  EXPECT_TRUE(user.isMetric());
  EXPECT_FALSE(user.isAdmin());
  auto dashboard = user.dashboard();
  // Amounts are floating point and compared with a tolerance of a few units in the last place; the
  // quantities below are whole numbers and must match exactly.
  EXPECT_DOUBLE_EQ(dashboard.revenueByDateRange().amount(), 17500.0);
  EXPECT_EQ(dashboard.interviewsByDateRange().quantity(), 2);
  EXPECT_EQ(dashboard.openJobs().quantity(), 2);
  EXPECT_EQ(dashboard.placementsByDateRange().quantity(), 1);
  EXPECT_EQ(dashboard.pendingRequisitions().quantity(), 1);

  EXPECT_EQ(currentUser.supportCenters().size(), 3u);
  EXPECT_EQ(currentUser.workTypes()[1].salaryRateTypeEnum(), SalaryRateTypeEnum::day);
  EXPECT_EQ(currentUser.workTypes()[1].placementTypeEnum(), PlacementTypeEnum::contract);
  EXPECT_EQ(currentUser.workflows()[0].id(), 1);
  // Gathered into one vector so that a single comparison covers number, text and order, and a
  // failure prints both lists in full.
  Strings categories;
  for (const auto& category : currentUser.placementAttachmentCategories()) {
    categories.push_back(category.category());
  }
  // The parentheses around the literal are needed: the preprocessor does not treat braces as
  // grouping, so the comma between the two strings would otherwise split the macro's arguments.
  EXPECT_EQ(categories, (Strings{"Contract", "Timesheet"}));
  EXPECT_EQ(currentUser.jobApplicationAttachmentCategories().size(), 1u);
}

TEST(OperationReadingTests, ReadsUsersAndLookupPages) {
  auto users = read<UsersQuery>(standInData("Users")).userList();
  EXPECT_EQ(idsOf(users.items()), (std::vector<Long>{101, 102, 103}));
  // The page starts at 0 and holds three of five users, so total has to come from the answer's own
  // field and not from the number of items.
  EXPECT_EQ(users.offset(), 0);
  EXPECT_EQ(users.limit(), 3);
  EXPECT_EQ(users.total(), 5);
  EXPECT_EQ(users.items()[0].mentionName(), "olivia.bennett");

  auto byKeyword =
      read<CandidatesByKeywordQuery>(standInData("CandidatesByKeyword")).candidatesByKeyword();
  EXPECT_EQ(idsOf(byKeyword.items()), (std::vector<Long>{2001, 2002, 2006}));

  // A candidate without status and address reads every other field.
  auto candidates =
      read<CandidatesByNameQuery>(standInData("CandidatesByName")).candidatesByName().items();
  auto bare = withId(candidates, 2003);
  EXPECT_FALSE(bare.candidateStatus().has_value());
  EXPECT_FALSE(bare.address().has_value());
  EXPECT_FALSE(bare.lastName().empty());
  auto daniel = withId(candidates, 2001);
  // Candidate 2001 is the counterpart of 2003 above: the same optional members are filled, so both
  // outcomes of a nullable object are read from one answer.
  EXPECT_EQ(daniel.candidateStatus()->name(), "Active");
  EXPECT_TRUE(daniel.candidateStatus()->isActive());
  EXPECT_EQ(daniel.address()->lines().size(), 3u);
  EXPECT_EQ(daniel.address()->postalCode(), "E8 1JN");

  auto contacts = read<ContactsByNameQuery>(standInData("ContactsByName")).contactsByName().items();
  // Contact 3005 has no company and 3001 has one, so the optional is seen both empty and filled.
  EXPECT_FALSE(withId(contacts, 3005).company().has_value());
  auto company = withId(contacts, 3001).company();
  // ASSERT leaves the test when the company is absent; going on would dereference an empty
  // optional, which is undefined behavior.
  ASSERT_TRUE(company.has_value());
  EXPECT_EQ(company->id(), 4001);
  EXPECT_EQ(company->address()->city(), "London");

  auto companies = read<CompaniesByNameQuery>(standInData("CompaniesByName")).companiesByName();
  EXPECT_EQ(companies.total(), 1);
  EXPECT_EQ(companies.items()[0].address()->city(), "Birmingham");
  EXPECT_EQ(companies.items()[0].companyStatus()->name(), "Client");

  auto jobs = read<JobsByTitleQuery>(standInData("JobsByTitle")).jobsByTitle().items();
  // A job may lack its contact: 5004 reads as an empty optional, while 5001 below leads on to
  // contact 3001.
  EXPECT_FALSE(withId(jobs, 5004).contact().has_value());
  auto job = withId(jobs, 5001);
  EXPECT_EQ(job.contact()->id(), 3001);
  EXPECT_EQ(job.company()->address()->countryCode(), "GB");
  EXPECT_FALSE(job.description().empty());
  EXPECT_TRUE(job.jobStatus().has_value());
}

TEST(OperationReadingTests, ReadsEveryQuickSearch) {
  auto all = read<QuickSearchAllQuery>(standInData("QuickSearchAll")).quickSearchAll();
  // Fatal on a wrong size, because the lines below index items 0 and 1 and an index past the end
  // of a vector is undefined.
  ASSERT_EQ(all.items().size(), 2u);
  // One result list mixes record types, so the type is read per item: the first hit is a
  // candidate, the second a contact.
  EXPECT_EQ(all.items()[0].entityType(), SearchRecordType::candidate);
  EXPECT_EQ(all.items()[1].entityType(), SearchRecordType::contact);
  EXPECT_EQ(all.items()[1].entityId(), 3003);
  EXPECT_EQ(all.total(), 2);

  auto jobs = read<QuickSearchJobsQuery>(standInData("QuickSearchJobs")).quickSearchJobs().items();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_DOUBLE_EQ(jobs[0].estimatedFee(), 17500.0);
  EXPECT_EQ(jobs[1].newApplicationCount(), 1);

  // A generic lambda, since each search has a page type of its own and they share only the
  // accessor names. The dereference requires a listed entity type in every item.
  auto kindsOf = [](const auto& page) {
    std::vector<SearchRecordType> kinds;
    for (const auto& item : page.items()) kinds.push_back(*item.entityType().value());
    return kinds;
  };
  using Kinds = std::vector<SearchRecordType>;
  // Kinds(2, candidate) is a vector of two candidates, so this one comparison checks both that
  // there are two hits and that neither is of another kind. The company and contact searches below
  // work the same way.
  EXPECT_EQ(kindsOf(read<QuickSearchCandidatesQuery>(standInData("QuickSearchCandidates"))
                        .quickSearchCandidates()),
            Kinds(2, SearchRecordType::candidate));
  EXPECT_EQ(kindsOf(read<QuickSearchCompaniesQuery>(standInData("QuickSearchCompanies"))
                        .quickSearchCompanies()),
            Kinds(2, SearchRecordType::company));
  EXPECT_EQ(
      kindsOf(
          read<QuickSearchContactsQuery>(standInData("QuickSearchContacts")).quickSearchContacts()),
      Kinds(2, SearchRecordType::contact));
}

TEST(OperationReadingTests, ReadsTasksWithTheirLinkedRecords) {
  auto page =
      read<UserTasksByDateRangeQuery>(standInData("UserTasksByDateRange")).userTasksByDateRange();
  EXPECT_EQ(page.total(), 10);
  ASSERT_EQ(page.sections().size(), 2u);
  EXPECT_FALSE(page.sections()[0].value());
  // The section counts add up to the page's total: 8 + 2 = 10.
  EXPECT_EQ(page.sections()[0].count(), 8);
  EXPECT_EQ(page.sections()[1].count(), 2);
  auto tasks = page.items();

  // Task 9004 has its nullable members unset. Its assignees are read without an optional around
  // them, because that list is always part of a task that passed the check.
  auto plain = withId(tasks, 9004);
  EXPECT_FALSE(plain.priority().has_value());
  EXPECT_FALSE(plain.primaryRecord().has_value());
  EXPECT_FALSE(plain.companies().has_value());
  EXPECT_FALSE(plain.completedAt().has_value());
  EXPECT_EQ(plain.assignees().size(), 3u);
  EXPECT_TRUE(plain.activity().has_value());

  // An empty list is present and empty; a null list is absent.
  auto completed = withId(tasks, 9003);
  // Fatal, because the next line reaches through the optional.
  ASSERT_TRUE(completed.companies().has_value());
  EXPECT_TRUE(completed.companies()->empty());
  EXPECT_EQ(completed.candidates()->size(), 2u);
  EXPECT_TRUE(completed.isCompleted());
  EXPECT_TRUE(completed.completedAt().has_value());
  // A primary record has a separate optional member for each kind of record, so the reader asks
  // for the kind it expects; here that is the job.
  EXPECT_EQ(completed.primaryRecord()->job()->companyId(), 4002);

  // Two primary members at once; the attached contact carries the company's id.
  auto lunch = withId(tasks, 9008);
  auto primary = *lunch.primaryRecord();
  EXPECT_EQ(primary.company()->id(), 4003);
  EXPECT_EQ(primary.contact()->companyName(), "Brightwave Health");
  EXPECT_FALSE(primary.job().has_value());
  EXPECT_EQ((*lunch.contacts())[0].companyId(), 4003);
  EXPECT_EQ((*lunch.opportunities())[0].name(), "Brightwave clinical expansion");
  // Comparing the optional itself with an enumerator also fails when the priority is absent, so no
  // has_value check is needed first.
  EXPECT_EQ(lunch.priority(), UserTaskPriority::medium);
  EXPECT_EQ(lunch.updatedBy().userId(), 101);

  auto overdue = withId(tasks, 9001);
  EXPECT_EQ(overdue.priority(), UserTaskPriority::high);
  EXPECT_TRUE((*overdue.applications())[0].jobApplicationStatus().has_value());

  // The single-task query has its own generated types and selections, so reading task 9008 through
  // the page above says nothing about this path. The same task is read again here to cover it.
  auto single = read<UserTaskQuery>(standInData("UserTask")).userTask();
  EXPECT_EQ(single.id(), 9008);
  EXPECT_EQ(single.primaryRecord()->contact()->companyName(), "Brightwave Health");
  EXPECT_EQ((*single.contacts())[0].companyAvatarUrl(), "");
  EXPECT_FALSE(single.jobs().has_value());
  EXPECT_EQ(single.reminderMinutes(), 120);

  // The mutation's result object wraps the task in a nullable value, so there are two steps:
  // value() gives an optional, and the task is reached through it.
  auto updated =
      read<UpdateUserTaskMutation>(standInData("UpdateUserTask")).updateUserTask().value();
  ASSERT_TRUE(updated.has_value());
  EXPECT_EQ(updated->id(), 9008);
  EXPECT_EQ(idsOf(updated->assignees()), (std::vector<Long>{101, 102}));
  // The braces make a list holding the one id 5001. With parentheses it would be a vector of 5001
  // zeros.
  EXPECT_EQ(idsOf(*updated->jobs()), std::vector<Long>{5001});
  EXPECT_EQ(idsOf(*updated->placements()), std::vector<Long>{7001});
  EXPECT_EQ((*updated->placements())[0].placementStatus()->name(), "Placed");
  EXPECT_EQ((*updated->applications())[0].jobApplicationStatus()->name(), "Reference check");
  EXPECT_EQ((*updated->applications())[0].candidateId(), 2002);
  EXPECT_EQ(updated->primaryRecord()->contact()->id(), 3003);
}

TEST(OperationReadingTests, ReadsInterviewsAndCalendarDays) {
  auto page = read<UserInterviewsByDateRangeQuery>(standInData("UserInterviewsByDateRange"))
                  .userInterviewsByDateRange();
  EXPECT_EQ(page.total(), 4);
  auto interviews = page.items();
  // Interviews may lack a company or a job; 9504 and 9503 each show one of the two gaps, and 9501
  // below has its company filled.
  EXPECT_FALSE(withId(interviews, 9504).company().has_value());
  EXPECT_FALSE(withId(interviews, 9503).job().has_value());

  auto interview = withId(interviews, 9501);
  EXPECT_EQ(interview.interviewTypeEnum(), InterviewTypeEnum::internal);
  EXPECT_TRUE(interview.company()->primaryContact()->social().has_value());
  // Fatal, because both interviewers are indexed below.
  ASSERT_EQ(interview.interviewers().size(), 2u);
  // The two interviewers are told apart by which id is set: the first has userId 101 and no
  // contactId, the second has contactId 3001 and no userId.
  auto user = interview.interviewers()[0];
  EXPECT_EQ(user.userId(), 101);
  EXPECT_FALSE(user.contactId().has_value());
  auto contact = interview.interviewers()[1];
  EXPECT_FALSE(contact.userId().has_value());
  EXPECT_EQ(contact.contactId(), 3001);
  EXPECT_EQ(contact.contact()->address()->lines().size(), 3u);
  // Interview 9502 has a primary contact without social data, the opposite of 9501 above, so the
  // nullable object is covered both ways several levels down.
  EXPECT_FALSE(withId(interviews, 9502).company()->primaryContact()->social().has_value());

  auto days = read<FilteredCalendarByDateRangeQuery>(standInData("FilteredCalendarByDateRange"))
                  .filteredCalendarByDateRange();
  ASSERT_EQ(days.items().size(), 3u);
  // Both dates are compared as the text of the answer, so any reformatting or time zone shift on
  // the way would show here.
  EXPECT_EQ(days.items()[0].date(), "2026-05-14T00:00:00.000Z");
  EXPECT_EQ(days.items()[0].localDate(), "2026-05-14");
  EXPECT_TRUE(days.items()[0].hasEvents());
}

TEST(OperationReadingTests, ReadsDashboardAndMutationAnswers) {
  auto dashboard = read<UserDashboardQuery>(standInData("UserDashboard")).userDashboard();
  EXPECT_DOUBLE_EQ(dashboard.revenueByDateRange().amount(), 17500.0);
  EXPECT_EQ(dashboard.placementsByDateRange().quantity(), 1);

  // The new task's id is reached through the optional value, as in the update mutation.
  EXPECT_EQ(read<AddUserTaskMutation>(standInData("AddUserTask")).addUserTask().value()->id(),
            9014);
  auto completion = read<UpdateUserTaskCompletionMutation>(standInData("UpdateUserTaskCompletion"))
                        .updateUserTaskCompletion()
                        .value();
  EXPECT_EQ(completion->id(), 9004);
  EXPECT_TRUE(completion->isCompleted());
  EXPECT_TRUE(
      read<DeleteUserTaskMutation>(standInData("DeleteUserTask")).deleteUserTask().isDeleted());

  // Ids beyond 32 bits, and negative ones, read back unchanged.
  for (Long id : {Long{5'000'000'000}, Long{-7}}) {
    // Each pass loads a fresh answer and replaces just the id. 5,000,000,000 is above
    // 4,294,967,296 (2^32), so a detour through 32 bits would come back as 705,032,704. read also
    // writes the data out as text and parses it again, so the id has to survive that way too.
    json answer = standInData("UpdateUserTaskCompletion");
    answer["updateUserTaskCompletion"]["value"]["id"] = id;
    EXPECT_EQ(
        read<UpdateUserTaskCompletionMutation>(answer).updateUserTaskCompletion().value()->id(),
        id);
  }

  // A null task is an answer too.
  json noTask = {{"__typename", "UpdateResultOfUserTask"}, {"value", nullptr}};
  // The braced pair becomes a JSON object with the single member addUserTask. EXPECT_FALSE on the
  // optional asks whether a task is present, so the test passes only if the null was accepted by
  // the check and then read as absent.
  EXPECT_FALSE(read<AddUserTaskMutation>({{"addUserTask", noTask}}).addUserTask().value());
  EXPECT_FALSE(read<UpdateUserTaskMutation>({{"updateUserTask", noTask}}).updateUserTask().value());
  EXPECT_FALSE(read<UpdateUserTaskCompletionMutation>({{"updateUserTaskCompletion", noTask}})
                   .updateUserTaskCompletion()
                   .value());
  // A refused deletion is an ordinary answer and must not throw. The stored answer has true, so
  // the false one is built by hand.
  json notDeleted = {{"deleteUserTask", {{"__typename", "DeletionResult"}, {"isDeleted", false}}}};
  EXPECT_FALSE(read<DeleteUserTaskMutation>(notDeleted).deleteUserTask().isDeleted());
}

// A text outside the enum has to pass the check and stay readable through rawValue, so a value
// this client does not list cannot fail a whole answer. It is tried in a list item, in an optional
// field and in a nested object.
TEST(OperationReadingTests, UnlistedEnumValuesKeepTheirText) {
  json search = standInData("QuickSearchAll");
  search["quickSearchAll"]["items"][0]["entityType"] = "PLACEMENT";
  auto hits = read<QuickSearchAllQuery>(search).quickSearchAll().items();
  EXPECT_TRUE(hits[0].entityType().isUnknown());
  EXPECT_EQ(hits[0].entityType().rawValue(), "PLACEMENT");
  // The neighboring hit keeps its listed type: the unlisted text affects only its own field.
  EXPECT_EQ(hits[1].entityType(), SearchRecordType::contact);

  json tasks = standInData("UserTasksByDateRange");
  tasks["userTasksByDateRange"]["items"][0]["priority"] = "URGENT";
  auto priority =
      read<UserTasksByDateRangeQuery>(tasks).userTasksByDateRange().items()[0].priority();
  EXPECT_EQ(priority->rawValue(), "URGENT");

  json user = standInData("CurrentUser");
  user["currentUser"]["user"]["organizationRole"] = "FRANCHISE";
  EXPECT_EQ(read<CurrentUserQuery>(user).currentUser().user().organizationRole().rawValue(),
            "FRANCHISE");
}

// The client's check runs before any view exists: one fault anywhere fails
// the whole answer, and the error names the path of the offending value.
TEST(OperationReadingTests, BrokenAnswersFailNamingThePath) {
  // The ways a field is broken. Dropping the key must give missingValue, null must give nullValue,
  // and a value of the wrong JSON type, whether text or number, must give couldNotConvert.
  enum class Fault { missing, null, text, number };
  struct Case {
    std::string operation;
    // A pointer to an instance of the selectionSetSchema template. All instances share this
    // signature, so operations with different Data types fit in one table.
    const SelectionSetSchema& (*selections)();
    // Where to break the stored answer, as a JSON Pointer: a slash before each step, with list
    // positions as plain numbers.
    std::string pointer;
    Fault fault;
    GraphQLExecutionError::Reason reason;
    // The same place as the error spells it, joined by dots with no leading one:
    // /userList/items/2/mentionName is expected as userList.items.2.mentionName.
    std::string path;
  };
  using Reason = GraphQLExecutionError::Reason;
  // Null and missing are different faults. A nullable field may be null but its key must still be
  // there: a task's activity is an optional, yet dropping the key fails with missingValue, and so
  // does dropping value from the addUserTask result. The null cases therefore use fields that may
  // not be null.
  const std::vector<Case> cases = {
      {"CurrentUser", &selectionSetSchema<CurrentUserQuery::Data>, "/currentUser/user/dashboard",
       Fault::null, Reason::nullValue, "currentUser.user.dashboard"},
      {"CurrentUser", &selectionSetSchema<CurrentUserQuery::Data>, "/currentUser/workflows/1/id",
       Fault::text, Reason::couldNotConvert, "currentUser.workflows.1.id"},
      {"Users", &selectionSetSchema<UsersQuery::Data>, "/userList/items/2/mentionName",
       Fault::missing, Reason::missingValue, "userList.items.2.mentionName"},
      {"CandidatesByKeyword", &selectionSetSchema<CandidatesByKeywordQuery::Data>,
       "/candidatesByKeyword/items/0/id", Fault::text, Reason::couldNotConvert,
       "candidatesByKeyword.items.0.id"},
      {"UserDashboard", &selectionSetSchema<UserDashboardQuery::Data>,
       "/userDashboard/openJobs/quantity", Fault::null, Reason::nullValue,
       "userDashboard.openJobs.quantity"},
      {"CandidatesByName", &selectionSetSchema<CandidatesByNameQuery::Data>,
       "/candidatesByName/items/0/address/lines", Fault::missing, Reason::missingValue,
       "candidatesByName.items.0.address.lines"},
      {"ContactsByName", &selectionSetSchema<ContactsByNameQuery::Data>,
       "/contactsByName/items/0/company/id", Fault::text, Reason::couldNotConvert,
       "contactsByName.items.0.company.id"},
      {"CompaniesByName", &selectionSetSchema<CompaniesByNameQuery::Data>,
       "/companiesByName/items/0/address/postalCode", Fault::null, Reason::nullValue,
       "companiesByName.items.0.address.postalCode"},
      {"JobsByTitle", &selectionSetSchema<JobsByTitleQuery::Data>,
       "/jobsByTitle/items/1/description", Fault::null, Reason::nullValue,
       "jobsByTitle.items.1.description"},
      {"JobsByTitle", &selectionSetSchema<JobsByTitleQuery::Data>, "/jobsByTitle/items/0/id",
       Fault::text, Reason::couldNotConvert, "jobsByTitle.items.0.id"},
      {"QuickSearchAll", &selectionSetSchema<QuickSearchAllQuery::Data>,
       "/quickSearchAll/items/1/entityId", Fault::text, Reason::couldNotConvert,
       "quickSearchAll.items.1.entityId"},
      {"QuickSearchAll", &selectionSetSchema<QuickSearchAllQuery::Data>,
       "/quickSearchAll/items/0/entityType", Fault::number, Reason::couldNotConvert,
       "quickSearchAll.items.0.entityType"},
      {"QuickSearchJobs", &selectionSetSchema<QuickSearchJobsQuery::Data>, "/quickSearchJobs/total",
       Fault::missing, Reason::missingValue, "quickSearchJobs.total"},
      {"UserTasksByDateRange", &selectionSetSchema<UserTasksByDateRangeQuery::Data>,
       "/userTasksByDateRange/items/8/primaryRecord/job/companyId", Fault::missing,
       Reason::missingValue, "userTasksByDateRange.items.8.primaryRecord.job.companyId"},
      {"UserTasksByDateRange", &selectionSetSchema<UserTasksByDateRangeQuery::Data>,
       "/userTasksByDateRange/items/5/contacts/0/companyId", Fault::text, Reason::couldNotConvert,
       "userTasksByDateRange.items.5.contacts.0.companyId"},
      {"UserTasksByDateRange", &selectionSetSchema<UserTasksByDateRangeQuery::Data>,
       "/userTasksByDateRange/items/0/activity", Fault::missing, Reason::missingValue,
       "userTasksByDateRange.items.0.activity"},
      {"UserTask", &selectionSetSchema<UserTaskQuery::Data>, "/userTask/assignees", Fault::null,
       Reason::nullValue, "userTask.assignees"},
      {"UserInterviewsByDateRange", &selectionSetSchema<UserInterviewsByDateRangeQuery::Data>,
       "/userInterviewsByDateRange/items/0/candidate", Fault::null, Reason::nullValue,
       "userInterviewsByDateRange.items.0.candidate"},
      {"UserInterviewsByDateRange", &selectionSetSchema<UserInterviewsByDateRangeQuery::Data>,
       "/userInterviewsByDateRange/items/1/interviewers/1/contact/address/lines", Fault::missing,
       Reason::missingValue,
       "userInterviewsByDateRange.items.1.interviewers.1.contact.address.lines"},
      {"FilteredCalendarByDateRange", &selectionSetSchema<FilteredCalendarByDateRangeQuery::Data>,
       "/filteredCalendarByDateRange/items/2/date", Fault::missing, Reason::missingValue,
       "filteredCalendarByDateRange.items.2.date"},
      {"AddUserTask", &selectionSetSchema<AddUserTaskMutation::Data>, "/addUserTask/value/id",
       Fault::text, Reason::couldNotConvert, "addUserTask.value.id"},
      {"AddUserTask", &selectionSetSchema<AddUserTaskMutation::Data>, "/addUserTask/value",
       Fault::missing, Reason::missingValue, "addUserTask.value"},
      {"UpdateUserTask", &selectionSetSchema<UpdateUserTaskMutation::Data>,
       "/updateUserTask/value/updatedBy", Fault::null, Reason::nullValue,
       "updateUserTask.value.updatedBy"},
      {"UpdateUserTask", &selectionSetSchema<UpdateUserTaskMutation::Data>,
       "/updateUserTask/value/placements/0/candidateId", Fault::text, Reason::couldNotConvert,
       "updateUserTask.value.placements.0.candidateId"},
      {"UpdateUserTaskCompletion", &selectionSetSchema<UpdateUserTaskCompletionMutation::Data>,
       "/updateUserTaskCompletion/value/isCompleted", Fault::missing, Reason::missingValue,
       "updateUserTaskCompletion.value.isCompleted"},
      {"DeleteUserTask", &selectionSetSchema<DeleteUserTaskMutation::Data>,
       "/deleteUserTask/isDeleted", Fault::text, Reason::couldNotConvert,
       "deleteUserTask.isDeleted"},
  };
  for (const Case& c : cases) {
    // Adds the operation and the pointer to every failure in this pass; without it, failures from
    // different cases would show the same source line and little else.
    SCOPED_TRACE(c.operation + " " + c.pointer);
    // Loaded anew for each case, so that one case's fault cannot be met by the next.
    json data = standInData(c.operation);
    const json::json_pointer pointer(c.pointer);
    // Writing through a JSON pointer creates members that are not there, so a pointer that no
    // longer fits the stored answer would add a field instead of breaking one. Being fatal, this
    // also ends the remaining cases.
    ASSERT_TRUE(data.contains(pointer)) << "the stand-in answer has the field";
    switch (c.fault) {
      case Fault::missing:
        // Erasing works on the containing object: for /userList/items/2/mentionName the parent is
        // /userList/items/2 and back() is mentionName. The last step must therefore be a member
        // name, not a list position.
        data[pointer.parent_pointer()].erase(pointer.back());
        break;
      case Fault::null:
        data[pointer] = nullptr;
        break;
      case Fault::text:
        // dump writes the value as JSON text, which is then stored as a string: the number 2001
        // becomes "2001" and true becomes "true". The check must refuse even text that looks like
        // the right value.
        data[pointer] = data[pointer].dump();
        break;
      case Fault::number:
        // A number where the enum's text belongs. Unlike an unlisted text, this is not tolerated.
        data[pointer] = 1;
        break;
    }
    try {
      // Runs the check alone. An exception of another type is not caught below and fails the test
      // by itself.
      GraphQLExecutor::execute(c.selections(), data);
      // Reached only if nothing was thrown. It records the failure without leaving the loop, so
      // the other cases still run.
      ADD_FAILURE() << "the broken answer was read";
    } catch (const GraphQLExecutionError& error) {
      EXPECT_EQ(error.reason(), c.reason);
      EXPECT_EQ(error.pathString(), c.path);
      // The message is checked as well as the structured path, so that a log line alone tells
      // where the answer broke.
      EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
    }
  }
}

TEST(OperationReadingTests, ViewsAreEqualByTheirData) {
  using Item = UserTasksByDateRangeQuery::Data::UserTasksByDateRange::Item;
  json answer = standInData("UserTasksByDateRange");
  // The two items come from separate loads and reads, so they can be equal only by content, not by
  // sharing storage.
  auto first = read<UserTasksByDateRangeQuery>(answer).userTasksByDateRange().items()[0];
  auto again = read<UserTasksByDateRangeQuery>(standInData("UserTasksByDateRange"))
                   .userTasksByDateRange()
                   .items()[0];
  EXPECT_EQ(first, again);
  // Equal views must hash alike, or unordered containers would keep duplicates and miss lookups.
  EXPECT_EQ(std::hash<Item>()(first), std::hash<Item>()(again));

  // Edits a copy, so that answer stays as loaded for the next variation.
  json emptied = answer;
  emptied["userTasksByDateRange"]["items"][0]["companies"] = json::array();
  EXPECT_NE(read<UserTasksByDateRangeQuery>(emptied).userTasksByDateRange().items()[0], first)
      << "an empty list is not a null one";

  json renamed = answer;
  // The type name of a nested object counts toward equality too. The changed name passes the
  // check, so it is the comparison that tells the items apart.
  renamed["userTasksByDateRange"]["items"][0]["assignees"][0]["__typename"] = "Person";
  EXPECT_NE(read<UserTasksByDateRangeQuery>(renamed).userTasksByDateRange().items()[0], first);
}

// A view reads the members it has at the first read, in one pass: data that
// was not checked (members missing, members not selected, keys that sort
// around the selected ones) reads as a look-up per field would.
TEST(OperationReadingTests, ViewsOverUncheckedDataReadTheMembersThere) {
  using Assignee = UserTasksByDateRangeQuery::Data::UserTasksByDateRange::Item::Assignee;
  // The JSON library keeps object keys in byte order, and the odd keys are placed to upset a pass
  // over sorted keys: Zulu sorts before the lowercase names, ~ after them, avatarUrlsOld just
  // after avatarUrl, and lastNam just before lastName. A near miss must neither be taken for the
  // field nor make the pass skip a later one.
  const Assignee partial(DataDict(json{{"Zulu", 1},
                                       {"avatarUrlsOld", "no"},
                                       {"firstName", "Ada"},
                                       {"id", 7},
                                       {"lastNam", "no"},
                                       {"~", "no"}}));
  EXPECT_EQ(partial.lastName(), "");
  EXPECT_EQ(partial.firstName(), "Ada");
  EXPECT_EQ(partial.id(), 7);
  EXPECT_EQ(partial.avatarUrl(), "");
  EXPECT_EQ(partial.typeName(), "");

  // A copy reads the same; a view given other data reads that data.
  const Assignee copy = partial;
  EXPECT_EQ(copy.firstName(), "Ada");
  Assignee given = partial;
  // Reads once before the assignment, so that the view already holds members from its old data
  // when it is given the new.
  EXPECT_EQ(given.id(), 7);
  given = Assignee(DataDict(json{{"firstName", "Grace"}, {"lastName", "Hopper"}}));
  EXPECT_EQ(given.firstName(), "Grace");
  EXPECT_EQ(given.lastName(), "Hopper");
  // The new data has no id, so the result is 0. A 7 here would mean that the members read earlier
  // had survived the assignment.
  EXPECT_EQ(given.id(), 0);

  // An array has no members to find, so the fields read as if they were all absent, without
  // throwing.
  const Assignee notAnObject(DataDict(json::array({1, 2})));
  EXPECT_EQ(notAnObject.id(), 0);
  EXPECT_EQ(notAnObject.firstName(), "");
}

}  // namespace
