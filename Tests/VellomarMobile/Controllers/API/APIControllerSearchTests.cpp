#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "Tests/Support/FakeRoot.h"

namespace {

using Json = nlohmann::json;
using VellomarAPI::SearchRecordType;

class APIControllerSearchTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // When the base class skips the test, root_ stays null, and TearDown checks for that.
    if (IsSkipped()) return;
    root_ = std::make_shared<FakeRoot>();
    auto signIn =
        outcomeOf(api()->loginWithPasswordPublisher(standIn().user(), standIn().password()));
    ASSERT_TRUE(signIn.isSuccess());
  }
  void TearDown() override {
    if (root_) root_->tearDown();
    ServiceTest::TearDown();
  }

  std::shared_ptr<APIController> api() { return root_->apiController(); }
  // The variables of every request of the operation, oldest first.
  std::vector<Json> variablesOf(const std::string& operation) {
    std::vector<Json> variables;
    // Entries without an operationName count as an empty name and are passed over. The result may
    // be empty, so callers that use back() must have sent the operation before.
    for (const auto& entry : standIn().requests("/graphql")) {
      if (entry.value("operationName", "") == operation) variables.push_back(entry["variables"]);
    }
    return variables;
  }

  std::shared_ptr<FakeRoot> root_;
};

TEST_F(APIControllerSearchTest, APageOfAllRecordsKeepsTheServicesOrderAndUnknownKinds) {
  auto outcome = outcomeOf(api()->searchAllRecordsPublisher("northwind", 0, 10, true));
  ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
  // The whole object is compared, so an extra variable would fail the test as well as a missing
  // one.
  EXPECT_EQ(variablesOf("QuickSearchAll").back(),
            (Json{{"searchText", "northwind"}, {"offset", 0}, {"limit", 10}}));
  const SearchRecordList& page = outcome.value();
  EXPECT_EQ(page.offset, 0);
  EXPECT_EQ(page.limit, 10);
  // The matches fit into one page of 10, so the total and the number of items must agree.
  EXPECT_EQ(page.total, static_cast<std::int64_t>(page.items.size()));
  ASSERT_GE(page.items.size(), 3u);

  // The stand-in lists candidates, contacts, companies, jobs, then kinds
  // the app does not know.
  const SearchRecord& candidate = page.items.front();
  EXPECT_EQ(candidate.entityType, SearchRecordType::candidate);
  EXPECT_EQ(candidate.entityId, 2003);  // no status and no address
  EXPECT_EQ(candidate.familyName, "O'Connor");
  EXPECT_EQ(candidate.status, "");
  EXPECT_FALSE(candidate.isStatusActive);
  // The joined text is empty only if all three parts are.
  EXPECT_EQ(candidate.city + candidate.state + candidate.country, "");
  const SearchRecord& opportunity = page.items.back();
  EXPECT_EQ(opportunity.entityType.rawValue(), "OPPORTUNITY");
  // A kind outside the known ones keeps its raw text in entityType, while recordType() comes back
  // empty.
  EXPECT_FALSE(opportunity.recordType());
  EXPECT_EQ(opportunity.entityId, 8002);
  EXPECT_EQ(opportunity.jobTitle, "Northwind graduate programme");
  std::vector<std::string> kinds;
  for (const SearchRecord& record : page.items) kinds.push_back(record.entityType.rawValue());
  const std::vector<std::string> order = {"CANDIDATE", "CONTACT", "COMPANY", "JOB", "OPPORTUNITY"};
  // The rank is the position in `order`, and a kind missing from it ranks last. A JOB (3) listed
  // before a COMPANY (2) would break the sorting, while neighbours of the same kind are fine.
  auto rank = [&](const std::string& kind) { return std::find(order.begin(), order.end(), kind); };
  EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end(),
                             [&](const auto& a, const auto& b) { return rank(a) < rank(b); }));
}

TEST_F(APIControllerSearchTest, TheSearchTextTravelsOnlyInTheVariables) {
  auto found = outcomeOf(api()->searchCandidatesAsync("O'Connor", 0, 10, true));
  ASSERT_TRUE(found.isSuccess()) << found.error().what();
  ASSERT_EQ(found.value().items.size(), 1u);
  EXPECT_EQ(found.value().items.front().entityId, 2003);

  // Pasted into the query text, the inner quotes would end a string literal and the parenthesis
  // the argument list. The comparison below shows that the text arrives unchanged as a variable.
  const std::string text = R"(say "hi" $limit) { __typename })";
  auto none = outcomeOf(api()->searchJobsPublisher(text, 20, 5, false));
  ASSERT_TRUE(none.isSuccess()) << none.error().what();
  EXPECT_TRUE(none.value().items.empty());
  // The offset asked for comes back even though the page is empty.
  EXPECT_EQ(none.value().offset, 20);
  EXPECT_EQ(variablesOf("QuickSearchCandidates").back()["searchText"], "O'Connor");
  EXPECT_EQ(variablesOf("QuickSearchJobs").back(),
            (Json{{"searchText", text}, {"offset", 20}, {"limit", 5}}));
}

TEST_F(APIControllerSearchTest, EachKindAsksItsOwnQuickSearch) {
  auto contacts = outcomeOf(api()->searchContactsPublisher("Liu", 0, 10, true));
  auto companies = outcomeOf(api()->searchCompaniesAsync("Bright", 0, 10, true));
  auto jobs = outcomeOf(api()->searchJobsAsync("Data", 0, 10, true));
  auto all = outcomeOf(api()->searchAllRecordsAsync("zzzz-nothing", 0, 10, true));
  for (const auto* page : {&contacts, &companies, &jobs}) {
    ASSERT_TRUE(page->isSuccess());
    ASSERT_FALSE(page->value().items.empty());
  }
  EXPECT_EQ(contacts.value().items.front().entityType, SearchRecordType::contact);
  EXPECT_EQ(companies.value().items.front().entityType, SearchRecordType::company);
  EXPECT_EQ(jobs.value().items.front().entityType, SearchRecordType::job);
  ASSERT_TRUE(all.isSuccess());
  EXPECT_TRUE(all.value().items.empty());
  EXPECT_EQ(all.value().total, 0);
  // The search over all records ran as well, so a count of one shows that it does not go through
  // the operations of the single kinds.
  EXPECT_EQ(variablesOf("QuickSearchContacts").size(), 1u);
  EXPECT_EQ(variablesOf("QuickSearchCompanies").size(), 1u);
}

TEST_F(APIControllerSearchTest, WithoutASessionAQuickSearchFailsWithoutARequest) {
  // SetUp has already signed in, so the session has to be dropped before the search.
  api()->registerDataAPI(std::nullopt);
  standIn().reset();
  auto outcome = outcomeOf(api()->searchAllRecordsPublisher("north", 0, 10, false));
  ASSERT_TRUE(outcome.isFailure());
  EXPECT_EQ(outcome.error().kind(), NetworkError::Case::other);
  EXPECT_TRUE(variablesOf("QuickSearchAll").empty());
}

}  // namespace
