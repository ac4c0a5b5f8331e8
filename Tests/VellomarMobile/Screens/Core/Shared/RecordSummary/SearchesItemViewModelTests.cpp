// The result card: its texts by kind, its conversions, its contact rules
// and its identity.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarMobile/Screens/Core/Home/Searches/SearchesTestRoot.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"

namespace {

using VellomarAPI::SearchRecordType;

// Inherits the test root, so each test has its own root and calls its helpers directly. The card()
// helper gives null for a kind the app does not know.
class SearchesItemTest : public testing::Test, protected SearchesTestRoot {
 protected:
  std::shared_ptr<SearchesItemViewModel> card(const SearchRecord& record) {
    return root->createSearchesItemViewModel(record, false, nullptr);
  }
};

TEST_F(SearchesItemTest, ComposesItsTextsByKindOnce) {
  struct Case {
    // The kind is raw text, not an enum value, which lets a test also ask for one the app does not
    // know.
    const char* kind;
    std::string given, family, jobTitle, company, city, country;
    std::optional<std::string> initials;
    std::string title, subtitle, detail;
  };
  // People are titled by name, with job title and company below; a company is titled by its name
  // and a job by its job title, with the person below. Blank parts take their separator with them:
  // a contact without job title or city reads "Acme" and "Australia". Companies and jobs have no
  // initials at all, which is nullopt and not an empty string.
  const Case cases[] = {
      {"CANDIDATE", "Ann", "Lee", "Nurse", "Acme", "Perth", "Australia", "AL", "Ann Lee",
       "Nurse \u2022 Acme", "Perth, Australia"},
      {"CONTACT", "Ann", "Lee", "", "Acme", "", "Australia", "AL", "Ann Lee", "Acme", "Australia"},
      {"COMPANY", "", "", "Buyer", "Acme", "", "", std::nullopt, "Acme", "Buyer", ""},
      {"JOB", "Ann", "Lee", "Chef", "", "Perth", "", std::nullopt, "Chef", "Ann Lee", "Perth"},
      {"JOB", "", "", "", "", "", "", std::nullopt, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind + (" " + c.title));
    SearchRecord record = searchesHit(c.kind, 5, c.given, c.family);
    record.jobTitle = c.jobTitle;
    record.companyName = c.company;
    record.city = c.city;
    record.country = c.country;
    auto item = card(record);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->cardInitials.get(), c.initials);
    EXPECT_EQ(item->cardTitle.get(), c.title);
    EXPECT_EQ(item->cardSubtitle.get(), c.subtitle);
    EXPECT_EQ(item->cardDetail.get(), c.detail);
  }
  // Later changes of the fields do not recompose the texts.
  auto item = card(searchesHit("CANDIDATE", 5));
  // The title was composed when the card was made and stays "Ann Lee", while fullName() reads the
  // fields anew and gives "Bea Lee".
  item->givenName = "Bea";
  EXPECT_EQ(item->cardTitle.get(), "Ann Lee");
  EXPECT_EQ(item->fullName(), "Bea Lee");
  // A kind the app does not know has no card.
  EXPECT_EQ(card(searchesHit("OPPORTUNITY", 5)), nullptr);
}

TEST_F(SearchesItemTest, TurnsBackIntoItsRecordItsKeysAndTaskRecords) {
  SearchRecord record = searchesHit("JOB", -42, "Hal", "Ray");
  record.jobTitle = "Chef";
  record.companyName = "Acme";
  record.email = "hal@example.com";
  record.mobile = "0400";
  record.status = "Open";
  record.isStatusActive = true;
  record.applicationCount = 3;
  record.newApplicationCount = 1;
  record.estimatedFee = 1200.5;
  record.currencyCode = "AUD";
  record.avatarUrl = "https://example.com/a.png";
  auto item = card(record);
  // Kind, hyphen and id are joined, so the id -42 brings its own minus sign and gives two hyphens.
  EXPECT_EQ(item->id(), "job--42");
  // Comparing the encoded text covers all encoded fields at once, so one lost on the way through
  // the card fails here.
  EXPECT_EQ(JSONEncoder().encodeToString(item->all()), JSONEncoder().encodeToString(record));
  // The number is the count of all applications, 3, not the 1 that is new.
  EXPECT_EQ(item->jobStatus(), "Open (3)");
  // A job is never contacted from its card, though it has the means.
  EXPECT_FALSE(item->isContactAvailable());
  EXPECT_EQ(item->selectorName(), "Chef");

  const SearchJob key = item->job();
  EXPECT_EQ(key.id, -42);
  EXPECT_EQ(key.firstName, "Hal");
  EXPECT_EQ(key.status, "Open");
  EXPECT_TRUE(key.isStatusActive);
  auto back = root->createSearchesItemViewModel(key);
  EXPECT_FALSE(back->isSearchAll.get());
  // The key carries no application counts, so a card made from it starts both at zero. Going
  // through a key therefore loses data that all() keeps.
  EXPECT_EQ(back->applicationCount + back->newApplicationCount, 0);
  EXPECT_EQ(back->job(), key);

  const TaskPrimaryRecord primary = root->createTaskPrimaryRecord(*item);
  ASSERT_TRUE(primary.job);
  // Exactly one of the four slots is filled, chosen by the card's kind.
  EXPECT_FALSE(primary.candidate || primary.contact || primary.company);
  EXPECT_EQ(primary.job->title, "Chef");
  EXPECT_EQ(primary.job->companyAvatarUrl, "https://example.com/a.png");
  EXPECT_EQ(primary.job->jobStatus, (Status{"Open", true}));
}

TEST_F(SearchesItemTest, ReachesAPersonByMobileElsePhoneAndByMail) {
  SearchRecord record = searchesHit("CANDIDATE", 1);
  record.phone = "08 9000";
  auto candidate = card(record);
  EXPECT_EQ(candidate->contactNumber(), "08 9000");
  // Calls fall back from the missing mobile to the phone number, but text messages do not, so this
  // stays empty while the candidate can still be contacted.
  EXPECT_EQ(candidate->smsNumber(), "");
  EXPECT_TRUE(candidate->isContactAvailable());
  const UUID screen;
  const auto method =
      candidate->getContactMethodItem(screen, ContactOption::phone, ContactOption::gmail);
  EXPECT_EQ(method.name, "Ann Lee");
  EXPECT_EQ(method.contactNumber, "08 9000");
  EXPECT_EQ(method.screenId, screen);

  SearchRecord mailOnly = searchesHit("CONTACT", 2);
  mailOnly.email = "ann@example.com";
  // An email address alone is enough, without any number.
  EXPECT_TRUE(card(mailOnly)->isContactAvailable());
  EXPECT_FALSE(card(searchesHit("COMPANY", 3))->isContactAvailable());
}

TEST_F(SearchesItemTest, TwoCardsOfOneRecordAreTwoCards) {
  auto first = card(searchesHit("CONTACT", 7));
  auto second = card(searchesHit("CONTACT", 7));
  EXPECT_EQ(first->id(), second->id());
  // Equality is that of the object, not of the record: the ids match, yet the cards differ, and
  // ListItemRef follows the same rule. Code that looks for the same record must compare id().
  EXPECT_FALSE(*first == *second);
  EXPECT_TRUE(*first == *first);
  EXPECT_FALSE(ListItemRef<SearchesItemViewModel>(first) ==
               ListItemRef<SearchesItemViewModel>(second));
  // Only the third button offers anything: create a task.
  const auto actions = first->searchMenuActions();
  EXPECT_TRUE(actions.at(CardMenuActionIndex::first).empty());
  EXPECT_EQ(actions.at(CardMenuActionIndex::third),
            std::vector<CardMenuAction>{CardMenuAction::createTask});
}

}  // namespace
