#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDetailQuery.graphql.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Contacts/ProjectedContact.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

namespace {

using VellomarAPI::ContactDetailQuery;
using Json = nlohmann::json;

// The stand-in's answer for contact 3003 (Grace Liu of Brightwave Health),
// read strictly as the client reads it, after `change` has edited its
// "contactDetail".
Contact contactFromStandIn(const std::function<void(Json&)>& change = {}) {
  Json data = operationtests::standInData("ContactDetail");
  // The default is an empty std::function, which throws when called, so it is tested before the
  // edit is applied.
  if (change) change(data["contactDetail"]);
  return Contact::from(operationtests::read<ContactDetailQuery>(data).contactDetail());
}

using operationtests::keysOf;

TEST(ContactTest, TakesTheCompanyNameFromItsCompanyAndThePlaceFromItsOwnAddress) {
  const Contact contact = contactFromStandIn([](Json& detail) {
    // The company is moved to Bath while the contact's own address stays in Bristol, so a city
    // taken from the company would show up below.
    detail["projectedCompany"]["city"] = "Bath";
    detail["projectedCompany"]["address"]["city"] = "Bath";
    // Each inner pair starts with a string, so the nested braces become a JSON object and not an
    // array.
    detail["reportsTo"] = {{"__typename", "ContactReportsTo"},
                           {"id", 3001},
                           {"firstName", "Hannah"},
                           {"lastName", "Clarke"}};
  });
  EXPECT_EQ(contact.id, 3003);
  EXPECT_EQ(contact.companyName(), "Brightwave Health");
  EXPECT_EQ(contact.city(), "Bristol");
  EXPECT_EQ(Formattable::employment(contact), "Chief People Officer \u2022 Brightwave Health");
  EXPECT_EQ(Formattable::fullName(contact), "Grace Liu");
  ASSERT_TRUE(contact.candidate);
  EXPECT_EQ(contact.candidate->id, 2005);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(contact.candidate->candidateStatus, (Status{"Placed", false}));
  ASSERT_TRUE(contact.reportsTo);
  EXPECT_EQ(Formattable::fullName(*contact.reportsTo), "Hannah Clarke");
  ASSERT_TRUE(contact.otherEmails && contact.recruiters && contact.folders);
  // An empty list differs from an absent one: recruiters is present and holds nothing.
  EXPECT_TRUE(contact.recruiters->empty());

  const SearchContact key = contact.searchRecord();
  EXPECT_EQ(key.id, 3003);
  EXPECT_EQ(key.title(), "Dr Grace Liu");
  EXPECT_EQ(key.jobTitle, "Chief People Officer");
  EXPECT_EQ(key.companyName, "Brightwave Health");
  EXPECT_EQ(key.mobile, "+44 7700 900303");
  // The parts of the place are joined as they stand, so the two equal ones are both kept.
  EXPECT_EQ(key.detail(), "Bristol, Bristol, United Kingdom");
  EXPECT_EQ(key.status, "New lead");
  EXPECT_TRUE(key.isStatusActive);
  EXPECT_EQ(key.resumeUrl, "");
}

TEST(ContactTest, WithoutCompanyAddressOrStatusTheirTextsAreEmpty) {
  const Contact contact = contactFromStandIn([](Json& detail) {
    for (const char* field : {"projectedCompany", "projectedCandidate", "contactStatus", "address",
                              "otherEmails", "recruiters", "customFields", "folders"}) {
      // Null is how the answer says that a part is absent. Each must become an empty optional, and
      // the texts built from it an empty string.
      detail[field] = nullptr;
    }
  });
  EXPECT_FALSE(contact.company || contact.candidate || contact.contactStatus || contact.address ||
               contact.otherEmails || contact.recruiters || contact.customFields ||
               contact.folders);
  EXPECT_EQ(contact.companyName(), "");
  EXPECT_EQ(Formattable::cityStateCountry(contact), "");
  const SearchContact key = contact.searchRecord();
  EXPECT_EQ(key.companyName, "");
  EXPECT_EQ(key.status, "");
  EXPECT_FALSE(key.isStatusActive);

  // A contact without an address has no place, even when its company has one.
  const Contact noAddress = contactFromStandIn([](Json& detail) { detail["address"] = nullptr; });
  ASSERT_TRUE(noAddress.company);
  EXPECT_EQ(noAddress.company->city, "Bristol");
  // The joined text can be empty only if all three parts are, so one check covers them.
  EXPECT_EQ(noAddress.city() + noAddress.state() + noAddress.country(), "");
}

TEST(ContactCodingTest, OptionalPartsAreLeftOutAndRequiredOnesRefused) {
  const Contact contact = contactFromStandIn([](Json& detail) { detail["otherEmails"] = nullptr; });
  const std::string text = JSONEncoder().encodeToString(contact);
  const std::set<std::string> keys = keysOf(text);
  // An optional without a value is left out of the text instead of being written as null. The edit
  // above puts otherEmails among them.
  for (const char* absent : {"owner", "reportsTo", "otherEmails", "social"}) {
    EXPECT_EQ(keys.count(absent), 0u) << absent;
  }
  EXPECT_EQ(keys.count("isInvitedToHiringManager"), 1u);
  // Encoding the decoded contact again must give the same text, which shows that no coded key is
  // lost or reordered on the way.
  EXPECT_EQ(JSONEncoder().encodeToString(JSONDecoder().decode<Contact>(text)), text);
  const Json stored = Json::parse(text);
  // The stored contact also decodes as the nested value of the two wrappers, one holding it under
  // "contactDetail" and the other in a "data" list.
  EXPECT_EQ(JSONDecoder()
                .decode<ContactDetail>(Json{{"contactDetail", stored}}.dump())
                .contactDetail.email,
            contact.email);
  EXPECT_EQ(JSONDecoder().decode<Contacts>(Json{{"data", {stored}}}.dump()).data.size(), 1u);

  Json nullOwner = stored;
  nullOwner["owner"] = nullptr;
  // A null owner reads as none, just like the missing key in the stored text.
  EXPECT_FALSE(JSONDecoder().decode<Contact>(nullOwner.dump()).owner);
  // Each fault is applied to a fresh copy, so a refusal can be traced to that fault alone: a
  // missing key, a null, a wrong type, and two incomplete nested objects.
  const std::function<void(Json&)> faults[] = {
      [](Json& j) { j.erase("summary"); },
      [](Json& j) { j["summary"] = nullptr; },
      [](Json& j) { j["isInvitedToHiringManager"] = "no"; },
      [](Json& j) { j["company"].erase("country"); },
      [](Json& j) {
        // reportsTo may be absent, but once present it must be complete. Without lastName the
        // whole contact is refused.
        j["reportsTo"] = {{"id", 1}, {"firstName", "Hannah"}};
      },
  };
  for (const auto& fault : faults) {
    Json broken = stored;
    fault(broken);
    EXPECT_THROW(JSONDecoder().decode<Contact>(broken.dump()), DecodingError) << broken.dump();
  }
}

TEST(ContactTest, ThePlaceholderIsASampleWithEmptyLists) {
  const Contact contact = Contact::placeholder();
  EXPECT_EQ(contact.id, 1);
  EXPECT_EQ(Contact::placeholder(7).id, 7);
  ASSERT_TRUE(contact.recruiters && contact.customFields && contact.folders);
  // The sample's lists are present but empty, while its people below are absent.
  EXPECT_TRUE(contact.recruiters->empty() && contact.customFields->empty() &&
              contact.folders->empty());
  EXPECT_FALSE(contact.owner || contact.reportsTo);
  EXPECT_EQ(contact.companyName(), "Company");
  EXPECT_EQ(Formattable::cityCountry(contact), "city, country");
  EXPECT_TRUE(contact.contactStatus && contact.contactStatus->isActive);
}

TEST(ContactReportsToTest, BuiltFromTheAnswerAndCodedWithThreeRequiredKeys) {
  // from() accepts a local type with these three accessors, so the conversion can be tested
  // without a query answer.
  struct Source {
    std::int64_t id() const { return 9; }
    std::string firstName() const { return " Ann"; }
    std::string lastName() const { return ""; }
  };
  EXPECT_FALSE(ContactReportsTo::from(std::optional<Source>()));
  const ContactReportsTo person = *ContactReportsTo::from(std::optional<Source>(Source()));
  // The leading space shows that names are copied without trimming.
  EXPECT_EQ(person.givenName(), " Ann");
  EXPECT_EQ(person.familyName(), "");
  const std::string text = JSONEncoder().encodeToString(person);
  // The empty last name is still written, because all three keys are required when decoding.
  EXPECT_EQ(text, R"({"id":9,"firstName":" Ann","lastName":""})");
  EXPECT_EQ(JSONDecoder().decode<ContactReportsTo>(text).firstName, " Ann");
  EXPECT_THROW(JSONDecoder().decode<ContactReportsTo>(R"({"id":9,"firstName":"Ann"})"),
               DecodingError);
}

TEST(ProjectedContactTest, FormatsAsAPersonJobAndPlaceAndComparesEveryField) {
  ProjectedContact contact{.id = 3001,
                           .salutation = "Ms",
                           .firstName = "Hannah",
                           .lastName = "Clarke",
                           .role = "",
                           .employerName = "Atlas Digital",
                           .city = "London",
                           .state = "",
                           .country = "United Kingdom"};
  // An empty role is dropped together with its separator, leaving the employer alone with no
  // bullet.
  EXPECT_EQ(Formattable::employment(contact), "Atlas Digital");
  // The empty state is skipped too, so there is no doubled comma.
  EXPECT_EQ(Formattable::cityStateCountry(contact), "London, United Kingdom");
  ProjectedContact copy = contact;
  EXPECT_EQ(copy, contact);
  copy.avatarUrl = "https://example.com/hannah.png";
  EXPECT_NE(copy, contact);
  // The copy is reset first, so that the mobile number is the one field that differs in the next
  // check.
  copy = contact;
  copy.mobile = "1";
  EXPECT_NE(copy, contact);

  const std::string text = JSONEncoder().encodeToString(contact);
  // Nine fields were set above, so thirteen keys mean that fields left at their defaults are
  // written as well.
  EXPECT_EQ(keysOf(text).size(), 13u);
  EXPECT_EQ(JSONDecoder().decode<ProjectedContact>(text), contact);
  Json object = Json::parse(text);
  object["contactStatus"] = nullptr;
  // A null status reads as no status, which is what the original contact holds.
  EXPECT_EQ(JSONDecoder().decode<ProjectedContact>(object.dump()), contact);
  // The null status left in the object was accepted above, so the refusal comes from the missing
  // employerName.
  object.erase("employerName");
  EXPECT_THROW(JSONDecoder().decode<ProjectedContact>(object.dump()), DecodingError);
}

}  // namespace
