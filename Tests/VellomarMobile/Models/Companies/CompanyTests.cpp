/*
 * Checks how a Company is built from the service's answer, what its search record takes from it,
 * and how companies and their subsidiaries are encoded and decoded. companyFromStandIn edits the
 * answer before it is read, so its callers use service names such as projectedSubsidiaryCompanies.
 * The coding tests edit the encoded text instead, where the same part is called subsidiaries.
 * Throughout, an absent part, an empty list and a missing required key must stay three different
 * things.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDetailQuery.graphql.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

namespace {

using VellomarAPI::CompanyAttachmentTypeEnum;
using VellomarAPI::CompanyDetailQuery;
using Json = nlohmann::json;

// The stand-in's answer for company 4001 (Atlas Digital), read strictly as
// the client reads it, after `change` has edited its "companyDetail".
Company companyFromStandIn(const std::function<void(Json&)>& change = {}) {
  Json data = operationtests::standInData("CompanyDetail");
  if (change) change(data["companyDetail"]);
  return Company::from(operationtests::read<CompanyDetailQuery>(data).companyDetail());
}

using operationtests::keysOf;

// The keys written even when no optional part is set. The tests compare them as an exact set, so a
// new required field has to be added here, and an absent optional written as null would fail them.
const std::set<std::string> requiredCompanyKeys = {
    "id", "name", "legalName", "avatarUrl", "website", "phone", "fax", "summary", "terms"};

TEST(CompanyTest, TakesTheDetailAnswerAndItsSearchRecordTakesThePrimaryContact) {
  const Company company = companyFromStandIn();
  EXPECT_EQ(company.id, 4001);
  EXPECT_EQ(company.name, "Atlas Digital");
  EXPECT_EQ(company.phone, "+44 20 7946 0400");
  ASSERT_TRUE(company.locations);
  EXPECT_EQ(company.locations->size(), 2u);
  EXPECT_EQ(company.locations->back().name, "Manchester studio");
  ASSERT_TRUE(company.owner);
  EXPECT_EQ(company.owner->firstName, "Olivia");
  ASSERT_TRUE(company.subsidiaries);
  EXPECT_EQ(company.subsidiaries->size(), 1u);
  EXPECT_FALSE(company.parentCompany);
  EXPECT_EQ(Formattable::cityStateCountry(company), "London, Greater London, United Kingdom");

  // The terms document is recognised by its type.
  ASSERT_TRUE(company.termsAttachment);
  EXPECT_EQ(company.termsAttachment->typeEnum, CompanyAttachmentTypeEnum::terms);
  EXPECT_EQ(company.termsAttachment->fileName, "Atlas_Digital_Terms.pdf");
  EXPECT_EQ(company.termsAttachment->category, "Terms of business");

  // The person fields are the primary contact's, the phone too; the logo,
  // place and status are the company's.
  const SearchCompany key = company.searchRecord();
  EXPECT_EQ(key.id, 4001);
  EXPECT_EQ(key.firstName, "Hannah");
  EXPECT_EQ(key.lastName, "Clarke");
  EXPECT_EQ(key.salutation, "Ms");
  EXPECT_EQ(key.jobTitle, "Head of Engineering");
  // The company's own number checked above ends in 0400 and this one in 0301, so the check shows
  // which of the two was taken.
  EXPECT_EQ(key.phone, "+44 20 7946 0301");
  EXPECT_EQ(key.mobile, "+44 7700 900301");
  EXPECT_EQ(key.email, "hannah.clarke@atlas-digital.example");
  EXPECT_EQ(key.companyName, "Atlas Digital");
  EXPECT_EQ(key.avatarUrl, company.avatarUrl);
  EXPECT_EQ(key.resumeUrl, "");
  EXPECT_EQ(key.detail(), "London, Greater London, United Kingdom");
  EXPECT_EQ(key.status, "Client");
  EXPECT_TRUE(key.isStatusActive);
  // The title is the company's name even though the key also carries the contact's first and last
  // name.
  EXPECT_EQ(key.title(), "Atlas Digital");
}

TEST(CompanyTest, MissingPartsStayAbsentAndLeaveTheirTextsEmpty) {
  const Company company = companyFromStandIn([](Json& detail) {
    for (const char* field :
         {"companyStatus", "address", "locations", "social", "owner", "recruiters", "folders",
          "customFields", "projectedSubsidiaryCompanies", "projectedParentCompany",
          "projectedPrimaryContact", "projectedTermsAttachment"}) {
      detail[field] = nullptr;
    }
  });
  // A single part that is still present makes the whole expression true; the failure message then
  // does not say which one.
  EXPECT_FALSE(company.companyStatus || company.address || company.locations || company.social ||
               company.owner || company.recruiters || company.folders || company.customFields ||
               company.subsidiaries || company.parentCompany || company.primaryContact ||
               company.termsAttachment);

  const SearchCompany key = company.searchRecord();
  // The phone is part of this sum: without a primary contact it stays empty and the company's own
  // number does not fill in.
  EXPECT_EQ(key.firstName + key.lastName + key.salutation + key.jobTitle + key.email + key.mobile +
                key.phone,
            "");
  EXPECT_EQ(key.companyName, "Atlas Digital");
  EXPECT_EQ(key.avatarUrl, company.avatarUrl);
  EXPECT_EQ(key.status, "");
  EXPECT_FALSE(key.isStatusActive);

  // Exactly the required keys are written, and read back.
  const std::string text = JSONEncoder().encodeToString(company);
  EXPECT_EQ(keysOf(text), requiredCompanyKeys);
  const Company decoded = JSONDecoder().decode<Company>(text);
  EXPECT_EQ(decoded.terms, company.terms);
  EXPECT_EQ(JSONEncoder().encodeToString(decoded), text);

  // The other locations never stand in for the primary address; empty lists
  // stay empty lists.
  const Company noAddress = companyFromStandIn([](Json& detail) {
    detail["address"] = nullptr;
    detail["projectedSubsidiaryCompanies"] = Json::array();
    detail["recruiters"] = Json::array();
  });
  // Shows that the locations are still there, so the empty place below comes from the missing
  // address alone.
  ASSERT_TRUE(noAddress.locations && !noAddress.locations->empty());
  EXPECT_EQ(Formattable::cityStateCountry(noAddress), "");
  EXPECT_EQ(noAddress.searchRecord().detail(), "");
  ASSERT_TRUE(noAddress.subsidiaries && noAddress.recruiters);
  EXPECT_TRUE(noAddress.subsidiaries->empty() && noAddress.recruiters->empty());
}

// "OTHER" is a value the enum knows and "CONTRACT" is not, yet both end as other. The unknown type
// changes only typeEnum: the attachment itself is kept, not dropped.
TEST(CompanyTest, AnUnknownAttachmentTypeIsNotTakenForTheTerms) {
  const Company other = companyFromStandIn(
      [](Json& detail) { detail["projectedTermsAttachment"]["typeEnum"] = "OTHER"; });
  EXPECT_EQ(other.termsAttachment->typeEnum, CompanyAttachmentTypeEnum::other);
  const Company unknown = companyFromStandIn(
      [](Json& detail) { detail["projectedTermsAttachment"]["typeEnum"] = "CONTRACT"; });
  ASSERT_TRUE(unknown.termsAttachment);
  EXPECT_EQ(unknown.termsAttachment->typeEnum, CompanyAttachmentTypeEnum::other);
}

TEST(CompanyCodingTest, RoundTripsAndRefusesWhatIsMissingOrMistyped) {
  const Company company = companyFromStandIn();
  const std::string text = JSONEncoder().encodeToString(company);
  const Json stored = Json::parse(text);
  // The type is stored in its upper-case form; the lower-case "terms" is among the faults below.
  EXPECT_EQ(stored["termsAttachment"]["typeEnum"], "TERMS");
  EXPECT_EQ(JSONEncoder().encodeToString(JSONDecoder().decode<Company>(text)), text);

  const CompanyDetail envelope =
      JSONDecoder().decode<CompanyDetail>(Json{{"companyDetail", stored}}.dump());
  EXPECT_EQ(envelope.companyDetail.id, 4001);
  // The inner braces make a list with one company, and the outer pair becomes an object with the
  // key "data".
  EXPECT_EQ(JSONDecoder().decode<Companies>(Json{{"data", {stored}}}.dump()).data.size(), 1u);

  // A null is accepted for an optional list and reads as absent, whereas an object in its place is
  // refused below.
  Json nullLocations = stored;
  nullLocations["locations"] = nullptr;
  EXPECT_FALSE(JSONDecoder().decode<Company>(nullLocations.dump()).locations);

  // Each edit breaks one rule: a missing required key, text for a number, an object for a list,
  // and faults inside nested parts. An optional part may be absent, but once present it must be
  // complete. The type is also stricter here than in the service's answer: an unknown text throws
  // instead of becoming other.
  const std::function<void(Json&)> faults[] = {
      [](Json& j) { j.erase("terms"); },
      [](Json& j) { j["id"] = "4001"; },
      [](Json& j) { j["locations"] = Json::object(); },
      [](Json& j) { j["termsAttachment"].erase("category"); },
      [](Json& j) { j["termsAttachment"]["typeEnum"] = "terms"; },
      [](Json& j) { j["subsidiaries"][0].erase("name"); },
  };
  for (const auto& fault : faults) {
    // Every fault starts from a fresh copy of the valid company, so a throw belongs to that fault
    // alone.
    Json broken = stored;
    fault(broken);
    EXPECT_THROW(JSONDecoder().decode<Company>(broken.dump()), DecodingError) << broken.dump();
  }
}

TEST(CompanyTest, APlaceholderHasTheIdAndNothingElse) {
  // Called without an argument, the placeholder gets the id 1.
  EXPECT_EQ(Company::placeholder().id, 1);
  const Company company = Company::placeholder(42);
  EXPECT_EQ(company.id, 42);
  // The exact key set also proves that no optional part is present, as it would add a key.
  EXPECT_EQ(keysOf(JSONEncoder().encodeToString(company)), requiredCompanyKeys);
  EXPECT_EQ(company.name + company.legalName + company.summary + company.terms, "");
}

TEST(ProjectedCompanyTest, EqualityAndCodingFollowEveryField) {
  const Company company = companyFromStandIn();
  ProjectedCompany subsidiary = company.subsidiaries->front();
  // Address and status are set by hand so that both are surely present: the test changes a text
  // inside the address and later removes both.
  subsidiary.address = company.address;
  subsidiary.companyStatus = Status{"Client", true};
  ProjectedCompany changed = subsidiary;
  EXPECT_EQ(changed, subsidiary);
  // One added space in a nested text must make the two unequal, so the comparison has to look
  // inside the address and must not trim.
  changed.address->street += " ";
  EXPECT_NE(changed, subsidiary);
  ProjectedCompany bare = subsidiary;
  bare.companyStatus.reset();
  bare.address.reset();
  EXPECT_NE(bare, subsidiary);
  // City, state and country are fields of their own here and are written even when the address is
  // absent.
  EXPECT_EQ(keysOf(JSONEncoder().encodeToString(bare)),
            (std::set<std::string>{"id", "name", "avatarUrl", "city", "state", "country"}));
  EXPECT_EQ(JSONDecoder().decode<ProjectedCompany>(JSONEncoder().encodeToString(bare)), bare);

  Json object = Json::parse(JSONEncoder().encodeToString(subsidiary));
  object["companyStatus"] = nullptr;
  EXPECT_FALSE(JSONDecoder().decode<ProjectedCompany>(object.dump()).companyStatus);
  // The object has just been decoded with its null status, so the missing name is what makes the
  // next call throw.
  object.erase("name");
  EXPECT_THROW(JSONDecoder().decode<ProjectedCompany>(object.dump()), DecodingError);
}

}  // namespace
