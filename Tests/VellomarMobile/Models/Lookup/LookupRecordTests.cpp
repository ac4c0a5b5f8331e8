#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByKeywordQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidatesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompaniesByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactsByNameQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobsByTitleQuery.graphql.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Lookup/CompaniesByName.h"
#include "VellomarMobile/Models/Lookup/ContactsByName.h"
#include "VellomarMobile/Models/Lookup/JobsByTitle.h"

namespace {

using operationtests::read;
using operationtests::standInData;

const Address leeds{.id = "a1",
                    .lines = {"1 Park Row"},
                    .city = "Leeds",
                    .state = "",
                    .country = "United Kingdom",
                    .countryCode = "GB"};
const ContactCompany northwind{
    .id = 4002, .name = "Northwind", .avatarUrl = "n.png", .address = leeds};
const ContactCompany homeless{.id = 4003, .name = "Brightwave", .avatarUrl = "b.png"};
const CompanyContact hannahContact{.id = 3001,
                                   .salutation = "Ms",
                                   .firstName = "Hannah",
                                   .lastName = "Clarke",
                                   .email = "h@example.com"};
const Status open{"Open", true};

// The place a task-side record ends up with.
struct Place {
  std::string companyName, city, state, country;
  friend bool operator==(const Place&, const Place&) = default;
};

TEST(LookupRecordTest, MissingPartsBecomeEmptyTextsOnTheTaskSide) {
  struct ContactRow {
    std::optional<ContactCompany> company;
    Place place;
  };
  for (const ContactRow& row :
       {ContactRow{northwind, {"Northwind", "Leeds", "", "United Kingdom"}},
        ContactRow{homeless, {"Brightwave", "", "", ""}}, ContactRow{std::nullopt, {}}}) {
    SCOPED_TRACE(testing::Message() << "company \"" << row.place.companyName << "\"");
    const ContactItem item{
        .id = 3002, .firstName = "Ann", .lastName = "Lee", .role = "CFO", .company = row.company};
    const TaskContact contact = item.taskContact();
    EXPECT_EQ((Place{contact.companyName, contact.city, contact.state, contact.country}),
              row.place);
    EXPECT_EQ(contact.salutation, "");
    EXPECT_EQ(contact.role, "CFO");
    EXPECT_FALSE(contact.contactStatus);
  }

  struct JobRow {
    std::optional<ContactCompany> company;
    std::optional<CompanyContact> contact;
    std::optional<Status> status;
    Place place;
    std::string contactName, avatarUrl;
  };
  for (const JobRow& row :
       {JobRow{northwind,
               hannahContact,
               open,
               {"Northwind", "Leeds", "", "United Kingdom"},
               "HannahClarke",
               "n.png"},
        JobRow{homeless, std::nullopt, std::nullopt, {"Brightwave", "", "", ""}, "", "b.png"},
        JobRow{std::nullopt, hannahContact, open, {}, "HannahClarke", ""}}) {
    SCOPED_TRACE(testing::Message() << "company \"" << row.place.companyName << "\", contact \""
                                    << row.contactName << "\"");
    const JobItem item{.id = 5001,
                       .title = "Engineer",
                       .company = row.company,
                       .contact = row.contact,
                       .jobStatus = row.status};
    const TaskJob job = item.taskJob();
    EXPECT_EQ((Place{job.companyName, job.city, job.state, job.country}), row.place);
    EXPECT_EQ(job.contactFirstName + job.contactLastName, row.contactName);
    EXPECT_EQ(job.contactSalutation, row.contact ? "Ms" : "");
    EXPECT_EQ(job.companyAvatarUrl, row.avatarUrl);
    EXPECT_EQ(job.jobStatus, row.status);
    EXPECT_EQ(job.type, TaskRecordType::job);
  }

  for (const std::optional<Address>& address : {std::optional(leeds), std::optional<Address>()}) {
    const CompanyItem item{
        .id = 4002, .name = "Northwind", .avatarUrl = "n.png", .address = address};
    const TaskCompany company = item.taskCompany();
    const Place expected = address ? Place{"Northwind", "Leeds", "", "United Kingdom"}
                                   : Place{"Northwind", "", "", ""};
    EXPECT_EQ((Place{company.name, company.city, company.state, company.country}), expected);
    EXPECT_FALSE(company.companyStatus);
  }

  for (const std::optional<Address>& address : {std::optional(leeds), std::optional<Address>()}) {
    const CandidateItem item{.id = 2001,
                             .salutation = "Mr",
                             .firstName = "Daniel",
                             .role = "Engineer",
                             .employerName = "Quantum Ledger",
                             .candidateStatus = address ? std::optional(open) : std::nullopt,
                             .address = address};
    const TaskCandidate candidate = item.taskCandidate();
    const Place expected = address ? Place{"Quantum Ledger", "Leeds", "", "United Kingdom"}
                                   : Place{"Quantum Ledger", "", "", ""};
    EXPECT_EQ((Place{candidate.employerName, candidate.city, candidate.state, candidate.country}),
              expected);
    EXPECT_EQ(candidate.candidateStatus, item.candidateStatus);
    EXPECT_EQ(candidate.role, "Engineer");
    EXPECT_EQ(candidate.salutation, "Mr");
  }
}

TEST(LookupRecordTest, PagesAreReadFromTheLookupAnswers) {
  const CandidatesByName candidates = CandidatesByName::from(
      read<VellomarAPI::CandidatesByNameQuery>(standInData("CandidatesByName")).candidatesByName());
  const CandidateItem* bare = nullptr;
  for (const CandidateItem& item : candidates.items) {
    if (item.id == 2003) bare = &item;
  }
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->address || bare->candidateStatus);
  EXPECT_EQ(bare->city(), "");
  EXPECT_EQ(candidates.items.front().address->lines.size(), 3u);
  // The keyword lookup gives the same items for the same candidates.
  const CandidatesByName byKeyword = CandidatesByName::from(
      read<VellomarAPI::CandidatesByKeywordQuery>(standInData("CandidatesByKeyword"))
          .candidatesByKeyword());
  EXPECT_EQ(byKeyword.items.front(), candidates.items.front());

  const ContactsByName contacts = ContactsByName::from(
      read<VellomarAPI::ContactsByNameQuery>(standInData("ContactsByName")).contactsByName());
  for (const ContactItem& item : contacts.items) {
    if (item.id == 3005) {
      EXPECT_EQ(item.taskContact().companyName, "");
    }
    if (item.id == 3001) {
      EXPECT_EQ(item.taskContact().city, "London");
    }
  }

  const CompaniesByName companies = CompaniesByName::from(
      read<VellomarAPI::CompaniesByNameQuery>(standInData("CompaniesByName")).companiesByName());
  ASSERT_EQ(companies.items.size(), 1u);
  EXPECT_EQ(companies.total, 1);
  EXPECT_EQ(companies.items[0].taskCompany().city, "Birmingham");

  const JobsByTitle jobs = JobsByTitle::from(
      read<VellomarAPI::JobsByTitleQuery>(standInData("JobsByTitle")).jobsByTitle());
  for (const JobItem& item : jobs.items) {
    if (item.id == 5004) {
      EXPECT_EQ(item.taskJob().contactFirstName, "");
    }
    if (item.id == 5001) {
      EXPECT_EQ(item.contact->id, 3001);
    }
  }
}

TEST(LookupRecordTest, CandidateItemsCompareEveryField) {
  CandidateItem item{.id = 2001, .firstName = "Daniel", .address = leeds};
  CandidateItem otherLine = item;
  otherLine.address->lines.push_back("Floor 2");
  EXPECT_NE(item, otherLine);
  CandidateItem withStatus = item;
  withStatus.candidateStatus = open;
  EXPECT_NE(item, withStatus);
  EXPECT_EQ(item, (CandidateItem{.id = 2001, .firstName = "Daniel", .address = leeds}));
}

TEST(LookupRecordTest, CodedFormsOfTheCompanyAndItsContact) {
  EXPECT_EQ(JSONEncoder().encodeToString(homeless),
            R"({"id":4003,"name":"Brightwave","avatarUrl":"b.png"})");
  EXPECT_EQ(JSONDecoder().decode<ContactCompany>(JSONEncoder().encodeToString(northwind)),
            northwind);
  EXPECT_EQ(JSONDecoder().decode<ContactCompany>(
                R"({"id":4003,"name":"Brightwave","avatarUrl":"b.png","address":null})"),
            homeless);
  EXPECT_THROW(JSONDecoder().decode<ContactCompany>(R"({"id":4003,"name":"Brightwave"})"),
               DecodingError);

  const CompanyContact decoded =
      JSONDecoder().decode<CompanyContact>(JSONEncoder().encodeToString(hannahContact));
  EXPECT_EQ(decoded.email, "h@example.com");
  EXPECT_EQ(decoded.lastName, "Clarke");
  const std::string full =
      R"({"id":1,"salutation":"","firstName":"","lastName":"","email":"","role":"",)"
      R"("mobile":"","phone":"","avatarUrl":"","extra":true})";
  EXPECT_NO_THROW(JSONDecoder().decode<CompanyContact>(full));
  std::string noMobile = full;
  noMobile.replace(noMobile.find(R"("mobile":"",)"), 12, "");
  EXPECT_THROW(JSONDecoder().decode<CompanyContact>(noMobile), DecodingError);
  std::string nullEmail = full;
  nullEmail.replace(nullEmail.find(R"("email":"")"), 10, R"("email":null)");
  EXPECT_THROW(JSONDecoder().decode<CompanyContact>(nullEmail), DecodingError);
}

}  // namespace
