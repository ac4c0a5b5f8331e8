/*
 * Checks the small value types that a task is made of: linked records, the primary record,
 * assignees, reminders, priorities, activities and filters. The constants below are shared by the
 * tests, which copy one before changing it. Most checks follow a value into what the screens show,
 * as a picker row or an avatar, or into the JSON input sent to the service. Labels come from
 * string tables, so a test that reads them keeps a TranslationTable alive while it does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAssigneeInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedCandidateInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedCompanyInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedContactInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedJobInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskPrimaryRecordInput.h"
#include "VellomarMobile/Models/Tasks/AnyTaskRecord.h"
#include "VellomarMobile/Models/Tasks/TaskActivity.h"
#include "VellomarMobile/Models/Tasks/TaskAssignee.h"
#include "VellomarMobile/Models/Tasks/TaskFilter.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Models/Tasks/TaskPriority.h"
#include "VellomarMobile/Models/Tasks/TaskReminder.h"
#include "VellomarMobile/Models/User/User.h"
#include "VellomarMobile/Models/User/UserItem.h"

namespace {

using nlohmann::json;
using VellomarAPI::UserTaskPriority;
using VellomarAPI::UserTaskSort;

// The empty city is deliberate test data: the location text has to skip it without leaving a stray
// comma.
const TaskCompany atlas{.id = 4001,
                        .name = "Atlas Digital",
                        .avatarUrl = "https://a/4001.png",
                        .city = "",
                        .state = "Greater London",
                        .country = "United Kingdom"};
const TaskContact hannah{.id = 3001,
                         .salutation = "Ms",
                         .firstName = "Hannah",
                         .lastName = "Clarke",
                         .avatarUrl = "https://a/3001.png",
                         .role = "Head of Engineering",
                         .companyName = "Atlas Digital",
                         .city = "London"};
const TaskJob engineer{.id = 5001,
                       .title = "Senior Software Engineer",
                       .contactSalutation = "Ms",
                       .contactFirstName = "Hannah",
                       .contactLastName = "Clarke",
                       .companyName = "Atlas Digital",
                       .companyAvatarUrl = "https://a/4001.png",
                       .city = "London"};
const TaskPlacement placement{.id = 7001,
                              .title = "Data Analyst",
                              .candidateId = 2002,
                              .firstName = "Sofia",
                              .lastName = "Marquez",
                              .avatarUrl = "https://a/2002.png",
                              .companyId = 4002,
                              .companyName = "Northwind",
                              .city = "Leeds"};
// With an empty role and an employer name, this candidate exercises the fallback of the role text.
const TaskCandidate daniel{.id = 2001,
                           .firstName = "Daniel",
                           .lastName = "Okafor",
                           .role = "",
                           .country = "United Kingdom",
                           .employerName = "Quantum Ledger"};
const TaskApplication application{.id = 6001,
                                  .title = "Data Analyst",
                                  .firstName = "Sofia",
                                  .lastName = "Marquez",
                                  .companyName = "",
                                  .city = "Leeds"};
// Just an id and a name are set, so the other members of its picker row are expected to keep their
// defaults.
const TaskOpportunity programme{.id = 8002, .name = "Graduate programme"};

TEST(TaskRecordTypeTest, KindsLabelsAndStyles) {
  // Four of the seven kinds are offered as items; application, placement and opportunity exist as
  // kinds but are left out of this list.
  EXPECT_EQ(taskRecordTypeItems(),
            (std::vector<TaskRecordType>{TaskRecordType::candidate, TaskRecordType::company,
                                         TaskRecordType::contact, TaskRecordType::job}));
  EXPECT_EQ(allCases<TaskRecordType>().size(), 7u);
  EXPECT_EQ(allCases<TaskRecordType>().back(), TaskRecordType::opportunity);
  EXPECT_EQ(fromRawValue<TaskRecordType>("JOB"), TaskRecordType::job);
  // Raw values are matched with their case: "JOB" is a kind, while "job" and the empty string give
  // no value.
  EXPECT_FALSE(fromRawValue<TaskRecordType>("job"));
  EXPECT_FALSE(fromRawValue<TaskRecordType>(""));

  // The plural and the singular label have separate keys, with the hyphens in different places.
  // Each must match exactly for its text to be found.
  TranslationTable table(R"("taskattached-record-type-opportunities" = "Opportunities";
"taskattachedrecord-type-opportunity" = "Opportunity";)");
  EXPECT_EQ(name(TaskRecordType::opportunity), "Opportunities");
  EXPECT_EQ(displayType(TaskRecordType::opportunity), "Opportunity");
  EXPECT_EQ(icon(TaskRecordType::application), "icon_attached_record_type_application");
  for (TaskRecordType type : allCases<TaskRecordType>()) {
    // A job counts as company-like because its picture is that of its company; the other five
    // kinds are drawn as persons.
    const bool isCompanyLike = type == TaskRecordType::company || type == TaskRecordType::job;
    EXPECT_EQ(avatarStyle(type), isCompanyLike ? AvatarStyle::company : AvatarStyle::person);
  }
}

TEST(TaskLinkedRecordTest, PickerRowsAndAvatarsOfEachKind) {
  const SelectableItem company = atlas.selectableItem();
  EXPECT_EQ(company.name, "Atlas Digital");
  // Built from state and country, as the city is empty.
  EXPECT_EQ(company.location, "Greater London, United Kingdom");
  EXPECT_EQ(company.avatarStyle, AvatarStyle::company);
  EXPECT_EQ(company.initials, "");

  const SelectableItem contact = hannah.selectableItem();
  // The salutation "Ms" is not part of the name, and the initials HC come from first and last name
  // alone.
  EXPECT_EQ(contact.name, "Hannah Clarke");
  EXPECT_EQ(contact.initials, "HC");
  EXPECT_EQ(contact.role, "Head of Engineering");
  // A contact's location line shows the company, although the contact also has a city.
  EXPECT_EQ(contact.location, "Atlas Digital");

  const SelectableItem job = engineer.selectableItem();
  EXPECT_EQ(job.name, "Senior Software Engineer");
  EXPECT_EQ(job.avatarUrl, "https://a/4001.png");
  EXPECT_EQ(job.avatarStyle, AvatarStyle::company);
  // The space before the bullet is an ordinary one and the space after it is non-breaking, so a
  // line break can fall before the bullet but not between it and the city.
  EXPECT_EQ(job.location, "Atlas Digital \u2022\u00A0London");
  EXPECT_EQ(job.contactName, "Hannah Clarke");
  // Without a company name the bullet goes too, and the city stands alone.
  TaskJob unnamed = engineer;
  unnamed.companyName = "";
  EXPECT_EQ(unnamed.selectableItem().location, "London");

  const SelectableItem opportunity = programme.selectableItem();
  // Comparing the whole row also proves that location, role, contact and avatar members stay at
  // their defaults.
  EXPECT_EQ(opportunity, (SelectableItem{.id = 8002, .name = "Graduate programme"}));
  EXPECT_EQ(programme.avatarConfiguration(),
            (AvatarConfiguration{.url = "", .initials = "", .style = AvatarStyle::person}));

  const SelectableItem placed = placement.selectableItem();
  EXPECT_EQ(placed.name, "Data Analyst");
  // The picker row carries no initials, while the placement's own avatar two lines below has SM
  // for Sofia Marquez.
  EXPECT_EQ(placed.initials, "");
  EXPECT_EQ(placed.avatarStyle, AvatarStyle::person);
  EXPECT_EQ(placement.avatarConfiguration().initials, "SM");

  const SelectableItem candidate = daniel.selectableItem();
  // The role is empty, so the employer's name takes its place.
  EXPECT_EQ(candidate.role, "Quantum Ledger");
  EXPECT_EQ(candidate.location, "United Kingdom");
  EXPECT_EQ(daniel.avatarConfiguration(),
            (AvatarConfiguration{.url = "", .initials = "DO", .style = AvatarStyle::person}));

  const SelectableItem applied = application.selectableItem();
  // The row is named after the job title, and the applicant appears as the contact name.
  EXPECT_EQ(applied.name, "Data Analyst");
  EXPECT_EQ(applied.contactName, "Sofia Marquez");
  EXPECT_EQ(applied.location, "Leeds");
  EXPECT_EQ(applied.role, "");

  EXPECT_EQ(engineer.avatarConfiguration(),
            (AvatarConfiguration{
                .url = "https://a/4001.png", .initials = "", .style = AvatarStyle::company}));

  // One record of each kind, in the order that the list of flags below relies on. The first four
  // kinds offer a detail view and the last three do not.
  const std::vector<AnyTaskRecord> records = {{daniel},      {atlas},     {hannah},   {engineer},
                                              {application}, {placement}, {programme}};
  std::vector<bool> detail;
  for (const AnyTaskRecord& record : records) detail.push_back(record.isDetailAvailable());
  EXPECT_EQ(detail, (std::vector<bool>{true, true, true, true, false, false, false}));
  EXPECT_EQ(records[3].type(), TaskRecordType::job);
  EXPECT_EQ(records[3].id(), 5001);
}

TEST(TaskLinkedRecordTest, OnlyTheIdGoesToTheService) {
  TaskCompany renamed = atlas;
  renamed.name = "Atlas";
  // Renaming the company leaves the input unchanged because it holds just the id, yet the two
  // companies still compare as different.
  EXPECT_EQ(renamed.dataInput().jsonValue(), atlas.dataInput().jsonValue());
  EXPECT_EQ(daniel.dataInput().jsonValue(), (json{{"id", 2001}}));
  EXPECT_NE(renamed, atlas);
}

TEST(TaskPrimaryRecordTest, TheInputNamesExactlyTheMembersThatAreSet) {
  // Company and job can be set together, and both questions then answer yes; neither excludes the
  // other.
  const TaskPrimaryRecord both{.company = atlas, .job = engineer};
  EXPECT_TRUE(both.isCompany());
  EXPECT_TRUE(both.isJob());
  EXPECT_EQ(both.dataInput().jsonValue(),
            (json{{"company", {{"id", 4001}}}, {"job", {{"id", 5001}}}}));

  const TaskPrimaryRecord none{};
  EXPECT_FALSE(none.isCompany() || none.isJob());
  // With no member set the input is an empty object, not null and without null members.
  EXPECT_EQ(none.dataInput().jsonValue(), json::object());
  EXPECT_EQ(none, TaskPrimaryRecord{});
  EXPECT_NE(both, (TaskPrimaryRecord{.company = atlas}));
}

TEST(TaskAssigneeTest, EqualWhateverTheAvatarAndDrawnWithoutAStyle) {
  const TaskAssignee olivia{101, "Olivia", "Bennett", ""};
  EXPECT_EQ(olivia, (TaskAssignee{101, "Olivia", "Bennett", "https://a/101.png"}));
  EXPECT_NE(olivia, (TaskAssignee{102, "Olivia", "Bennett", ""}));
  EXPECT_NE(olivia, (TaskAssignee{101, "Olivia", "Benett", ""}));
  // No style is given, so the expected configuration has the default one.
  EXPECT_EQ(olivia.avatarConfiguration(), (AvatarConfiguration{.url = "", .initials = "OB"}));
  EXPECT_EQ(olivia.dataInput().jsonValue(), (json{{"id", 101}}));

  // The signed-in user becomes the assignee of a new task.
  const User user{.id = 101, .firstName = "Olivia", .lastName = "Bennett", .avatarUrl = "u"};
  // Equality ignores the avatar, so this holds although one has "u" and the other an empty string;
  // the next line therefore checks the avatar by itself.
  EXPECT_EQ(UserItem::from(user).taskAssignee(), olivia);
  EXPECT_EQ(UserItem::from(user).taskAssignee().avatarUrl, "u");
  EXPECT_EQ(user.avatarConfiguration(), (AvatarConfiguration{.url = "u", .initials = "OB"}));
}

TEST(TaskReminderTest, MinutesAndNames) {
  // The value -1 is a known reminder meaning none, whereas minutes without a reminder, such as 45
  // or -2, give an empty optional. Callers have to keep the two results apart.
  EXPECT_EQ(taskReminder(-1), TaskReminder::none);
  EXPECT_EQ(taskReminder(0), TaskReminder::min0);
  EXPECT_EQ(taskReminder(60), TaskReminder::hour01);
  for (int minutes : {45, -2, 1440}) EXPECT_FALSE(taskReminder(minutes)) << minutes;
  EXPECT_EQ(value(TaskReminder::none), -1);
  EXPECT_EQ(value(TaskReminder::hour06), 360);
  const std::vector<TaskReminder> all = allTaskReminders();
  // The twelve include none, which comes first, ahead of the real times.
  ASSERT_EQ(all.size(), 12u);
  EXPECT_EQ(all.front(), TaskReminder::none);
  EXPECT_EQ(all.back(), TaskReminder::hour06);

  TranslationTable table(R"("taskreminder-name-30-minutes" = "30 minutes before";)");
  EXPECT_EQ(name(TaskReminder::min30), "30 minutes before");
}

TEST(TaskPriorityTest, Labels) {
  TranslationTable table(R"("taskpriority-name-medium" = "Medium Priority";
"taskpriority-short-name-medium" = "Medium";)");
  EXPECT_EQ(name(UserTaskPriority::medium), "Medium Priority");
  // The formatted text is the long name, not the short one.
  EXPECT_EQ(formatted(UserTaskPriority::medium), name(UserTaskPriority::medium));
  EXPECT_EQ(shortName(UserTaskPriority::medium), "Medium");
  EXPECT_EQ(icon(UserTaskPriority::high), "icon_priority_high");
}

TEST(TaskActivityTest, TextOfTypeAndName) {
  // The type comes first, then a hyphen and a non-breaking space, then the name. With an empty
  // type the separator is dropped as well.
  EXPECT_EQ((TaskActivity{"Phone call", "CALL"}).activityText(), "CALL -\u00A0Phone call");
  EXPECT_EQ((TaskActivity{"Phone call", ""}).activityText(), "Phone call");
  EXPECT_EQ((TaskActivity{"", ""}).activityText(), "");
  // A name of one space is not treated as empty: the separator stays and the space is kept after
  // it.
  EXPECT_EQ((TaskActivity{" ", "CALL"}).activityText(), "CALL -\u00A0 ");
}

TEST(TaskFilterTest, CaptionCountsTheInclusionsAndSortOrdersHaveFixedTitles) {
  // The raw string needs the x delimiter because the text itself contains a closing parenthesis
  // followed by a quote, which would end a plain raw string early.
  TranslationTable table(R"x("list-title-view-filter-count-format" = "Filters (%@)";)x");
  EXPECT_EQ(TaskFilter::defaultValue().filterTitle(), "Filters (1)");
  // Each inclusion flag that is on adds one, so two flags give 2 and none gives 0; the sort order
  // is not counted.
  EXPECT_EQ((TaskFilter{true, true, UserTaskSort::dueDate}).filterTitle(), "Filters (2)");
  EXPECT_EQ((TaskFilter{false, false, UserTaskSort::priority}).filterTitle(), "Filters (0)");
  EXPECT_NE((TaskFilter{true, false, UserTaskSort::priority}), TaskFilter::defaultValue());
  // The table above has no entry for these titles, so they do not depend on it.
  EXPECT_EQ(name(UserTaskSort::dueDate), "Upcoming");
  EXPECT_EQ(name(UserTaskSort::priority), "Priority");
}

}  // namespace
