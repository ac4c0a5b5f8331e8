#include <gtest/gtest.h>

#include <functional>

#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"

namespace {

using nlohmann::json;
using VellomarAPI::InterviewTypeEnum;

InterviewsByDateRange interviewsFromStandIn(const std::function<void(json&)>& change = {}) {
  json data = operationtests::standInData("UserInterviewsByDateRange");
  // With no edit given, the function is empty and calling it would throw.
  if (change) change(data["userInterviewsByDateRange"]);
  return InterviewsByDateRange::from(
      operationtests::read<VellomarAPI::UserInterviewsByDateRangeQuery>(data)
          .userInterviewsByDateRange());
}

TEST(InterviewsByDateRangeTest, BuiltFromTheInterviewsAnswer) {
  const InterviewsByDateRange page = interviewsFromStandIn();
  ASSERT_EQ(page.items.size(), 4u);
  EXPECT_EQ(page.total, 4);
  EXPECT_EQ(page.limit, 10);

  // Two days ago, without a company.
  const InterviewItem& earlier = page.items[0];
  EXPECT_EQ(earlier.id, 9504);
  EXPECT_FALSE(earlier.company);
  ASSERT_TRUE(earlier.job);
  // The text is parsed to an instant, so the check does not depend on how a date is displayed.
  EXPECT_EQ(earlier.startAt, toIsoDate("2026-05-13T16:00:00.000Z"));

  // With a company whose primary contact names it, and a contact interviewer.
  const InterviewItem& today = page.items[1];
  ASSERT_TRUE(today.company && today.company->primaryContact);
  EXPECT_EQ(today.company->primaryContact->id, 3001);
  // The company's given name is passed on from its primary contact.
  EXPECT_EQ(today.company->givenName(), today.company->primaryContact->firstName);
  ASSERT_EQ(today.interviewers.size(), 2u);
  EXPECT_EQ(today.interviewers[0].userId, 101);
  // The first interviewer has a user id and no contact; the second is described by a contact.
  EXPECT_FALSE(today.interviewers[0].contact);
  ASSERT_TRUE(today.interviewers[1].contact);
  EXPECT_TRUE(today.interviewers[1].contact->address);

  EXPECT_EQ(page.items[2].interviewType, InterviewTypeEnum::external);
  // A contact may lack an address, unlike the one on the previous interview.
  EXPECT_FALSE(page.items[2].interviewers[0].contact->address);
  EXPECT_FALSE(page.items[3].job);
}

TEST(InterviewsByDateRangeTest, InterviewersCompareEveryField) {
  const InterviewsByDateRange page = interviewsFromStandIn();
  const Interviewer& contact = page.items[1].interviewers[1];
  Interviewer moved = contact;
  // The change sits two levels down, in the address of the contact, so the comparison has to reach
  // into nested parts.
  moved.contact->address->lines.push_back("Floor 2");
  EXPECT_NE(moved, contact);
  Interviewer withoutContact = contact;
  withoutContact.contact.reset();
  EXPECT_NE(withoutContact, contact);
  Interviewer zero{.firstName = "Ann"};
  // An id of 0 is a value and differs from having no id, so userId must stay optional.
  zero.userId = 0;
  EXPECT_NE(zero, (Interviewer{.firstName = "Ann"}));
  EXPECT_EQ((Interviewer{.firstName = "Ann"}), (Interviewer{.firstName = "Ann"}));
}

TEST(InterviewsByDateRangeTest, AnUnknownTypeIsInternalAndAnEmptyPageKeepsItsNumbers) {
  // The third interview is external in the unedited answer, so an internal type after the edit can
  // come only from the fallback for an unknown value.
  const InterviewsByDateRange page = interviewsFromStandIn(
      [](json& answer) { answer["items"][2]["interviewTypeEnum"] = "PANEL"; });
  EXPECT_EQ(page.items[2].interviewType, InterviewTypeEnum::internal);

  const InterviewsByDateRange empty = interviewsFromStandIn([](json& answer) {
    answer["items"] = json::array();
    // The total disagrees with the empty list on purpose: it must be copied from the answer, not
    // counted.
    answer["total"] = 3;
  });
  EXPECT_TRUE(empty.items.empty());
  EXPECT_EQ(empty.total, 3);
}

TEST(InterviewItemTest, PlaceholderAndTypeNames) {
  const InterviewItem first = InterviewItem::placeholder(1);
  const InterviewItem second = InterviewItem::placeholder(2);
  EXPECT_EQ(second.id, 2);
  EXPECT_EQ(first.jobTitle, "job type");
  // The sample's location repeats its company's city, so the two have to be changed together.
  EXPECT_EQ(first.location, first.company->city);
  EXPECT_FALSE(first.job);
  EXPECT_TRUE(first.interviewers.empty());
  // Samples with different ids share the same contact name; the id does not enter the text.
  EXPECT_EQ(first.company->contactFullName(), second.company->contactFullName());
  EXPECT_EQ(first.candidate.candidateStatus, (Status{"status name", true}));

  // The table is a named local, so it is still alive when the type's name is looked up on the next
  // line.
  TranslationTable table(R"("interviewtype-external" = "External";)");
  EXPECT_EQ(formattedType(InterviewTypeEnum::external), "External");
}

}  // namespace
