/*
 * Checks how display lines are put together from a record's parts: job, location, name, salutation
 * and company lines. Formattable accepts plain structs that provide the parts as fields or as
 * methods, and concepts decide which lines a type qualifies for. Place, Contact and Worded cover
 * fields, renamed parts and a record with its own wording. The common rule is that an empty part
 * disappears together with its separator.
 */
#include <gtest/gtest.h>

#include <string>

#include "VellomarMobile/Foundation/Formattable.h"

namespace {

// A record that stores its parts under the parts' own names.
struct Place {
  std::string city{};
  std::string state{};
  std::string country{};
};

// A record that answers the name parts from fields of other names, and has
// job, company, location and salutation fields of its own.
struct Contact {
  std::string firstName{};
  std::string lastName{};
  std::string jobTitle{};
  std::string companyName{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::string salutation{};

  // Methods stand in for the fields givenName and familyName, so a record can keep its own field
  // names and still count as a person.
  std::string givenName() const { return firstName; }
  std::string familyName() const { return lastName; }
};

// A record that words its contact line itself.
struct Worded {
  std::string givenName = "Ada";
  std::string jobTitle = "Analyst";
  std::string contactJob() const { return "custom"; }
};

static_assert(FormattablePerson<Contact> && FormattableJob<Contact> &&
              FormattableLocation<Contact> && FormattableCompanyLocation<Contact> &&
              FormattableSalutation<Contact>);
// Place has no name or company parts, so the concepts must turn it down for those lines while
// accepting its location.
static_assert(FormattableLocation<Place> && !FormattablePerson<Place> &&
              !FormattableCompanyLocation<Place>);
static_assert(!FormattableFilter<Contact>);

TEST(Formattable, JobLine) {
  // The bullet appears only when both parts have text. Emptiness means length zero, without
  // trimming.
  const struct {
    const char* jobTitle;
    const char* companyName;
    const char* employment;
  } cases[] = {
      {"Recruiter", "Vellomar", "Recruiter \u2022 Vellomar"},
      {"Recruiter", "", "Recruiter"},
      {"", "Vellomar", "Vellomar"},
      {"", "", ""},
      {" ", "", " "},  // a part of blanks is not empty
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.jobTitle << "\", \"" << c.companyName << '"');
    const Contact contact{.jobTitle = c.jobTitle, .companyName = c.companyName};
    EXPECT_EQ(Formattable::employment(contact), c.employment);
  }
}

TEST(Formattable, LocationLines) {
  const Place full{"Sydney", "NSW", "Australia"};
  EXPECT_EQ(Formattable::cityStateCountry(full), "Sydney, NSW, Australia");
  EXPECT_EQ(Formattable::cityState(full), "Sydney, NSW");
  EXPECT_EQ(Formattable::cityCountry(full), "Sydney, Australia");
  // The missing state takes its comma along, leaving one separator between city and country.
  EXPECT_EQ(Formattable::cityStateCountry(Place{"Sydney", "", "Australia"}), "Sydney, Australia");
  EXPECT_EQ(Formattable::cityStateCountry(Place{"", "", "Australia"}), "Australia");
  EXPECT_EQ(Formattable::cityStateCountry(Place{}), "");
}

TEST(Formattable, CompanyLocationEndsItsBulletWithANoBreakSpace) {
  Contact contact{.companyName = "Vellomar"};
  EXPECT_EQ(Formattable::companyLocation(contact), "Vellomar");
  contact.city = "Perth";
  contact.country = "Australia";
  // An ordinary space stands before the bullet and U+00A0 after it, so a line break cannot part
  // the bullet from the location. The job line has ordinary spaces on both sides.
  EXPECT_EQ(Formattable::companyLocation(contact), "Vellomar \u2022\u00A0Perth, Australia");
  EXPECT_EQ(Formattable::companyLocation(Contact{.city = "Perth"}), "Perth");
}

TEST(Formattable, NameLines) {
  const Contact contact{.firstName = "Ada",
                        .lastName = "Lovelace",
                        .jobTitle = "Analyst",
                        .companyName = "Engines Ltd",
                        .salutation = "Dr"};
  EXPECT_EQ(Formattable::fullName(contact), "Ada Lovelace");
  EXPECT_EQ(Formattable::initials(contact), "AL");
  EXPECT_EQ(Formattable::contactJob(contact), "Ada Lovelace \u2022 Analyst");
  EXPECT_EQ(Formattable::companyContact(contact), "Engines Ltd \u2022 Ada Lovelace");
  EXPECT_EQ(Formattable::salutationName(contact), "Dr Ada Lovelace");
  // An empty salutation leaves no leading space.
  EXPECT_EQ(Formattable::salutationName(Contact{.firstName = "Ada", .lastName = "Lovelace"}),
            "Ada Lovelace");
  // The record's own contactJob is used in place of a line made from its givenName and jobTitle.
  EXPECT_EQ(Formattable::contactJob(Worded{}), "custom");
}

TEST(Formattable, NamesFromPartialParts) {
  EXPECT_EQ(Formattable::fullName(Contact{.lastName = "Lovelace"}), "Lovelace");
  EXPECT_EQ(Formattable::initials(Contact{.lastName = "Lovelace"}), "L");
  EXPECT_EQ(Formattable::fullName(Contact{}), "");
  EXPECT_EQ(Formattable::salutationName(Contact{}), "");
  // An absent part is treated like an empty one, so the result is an empty string and no stray
  // space.
  EXPECT_EQ(PersonFormatter::fullName(std::nullopt, std::nullopt), "");
  EXPECT_EQ(PersonFormatter::fullName("Ada", std::nullopt), "Ada");
}

// Names in a CJK script are written family name first, without a space.
TEST(Formattable, NamesInCJKScripts) {
  const Contact contact{.firstName = "太郎", .lastName = "山田"};
  EXPECT_EQ(Formattable::fullName(contact), "山田太郎");
  // Initials follow the same family-first order and take whole characters: each of these is three
  // bytes in UTF-8, so cutting by byte would break them.
  EXPECT_EQ(Formattable::initials(contact), "山太");
  // The arguments stay given name first, then family name; only the output is turned round. Hangul
  // follows the same rule.
  EXPECT_EQ(PersonFormatter::fullName("민준", "김"), "김민준");
}

}  // namespace
