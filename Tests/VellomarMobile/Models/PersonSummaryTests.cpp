/*
 * Exercises the three person records, Owner, Recruiter and CreatedBy, from three sides: building
 * them from a query-shaped source, passing them to the shared name formatter, and coding them as
 * JSON. One fake source type feeds the from() function of all three records, since their selection
 * protocols accept the same shape. The coding tests compare whole texts and then drop single keys,
 * so both the spelling and the presence of the keys are fixed. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Shared/CreatedBy.h"
#include "VellomarMobile/Models/Shared/Owner.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"

namespace {

// The shape of the owner and recruiter selection sets.
struct FakePerson {
  // This default is visible in a result: the build test sets only the names of one source and
  // expects an owner with id 7.
  std::int64_t identifier = 7;
  std::string first = "Ada";
  std::string last = "Lovelace";
  std::string avatar{};

  std::int64_t id() const { return identifier; }
  std::string firstName() const { return first; }
  std::string lastName() const { return last; }
  std::string avatarUrl() const { return avatar; }
};

// Checked while compiling, so a protocol change that FakePerson no longer meets stops the build
// instead of failing a test. The CreatedBy protocol accepts the type too, although CreatedBy
// itself keeps no id.
static_assert(OwnerProtocol<FakePerson> && RecruiterProtocol<FakePerson> &&
              CreatedByProtocol<FakePerson>);
// One shape, yet an owner is not taken for a recruiter.
static_assert(!std::is_convertible_v<Owner, Recruiter>);

TEST(PersonSummaryTest, BuiltFromQueryResultsUnchanged) {
  // The padded lower-case first name and the empty avatar would expose any trimming, capitalising
  // or filling in by from().
  const FakePerson source{.identifier = 12, .first = " ada ", .last = "de Morgan", .avatar = ""};

  const Owner owner = Owner::from(source);
  EXPECT_EQ(owner, (Owner{12, " ada ", "de Morgan", ""}));
  EXPECT_EQ(owner.givenName(), " ada ");
  EXPECT_EQ(owner.familyName(), "de Morgan");
  EXPECT_EQ(Recruiter::from(source), (Recruiter{12, " ada ", "de Morgan", ""}));
  EXPECT_EQ(CreatedBy::from(source), (CreatedBy{" ada ", "de Morgan", ""}));

  // An empty source gives an empty result, not a record with blank fields.
  EXPECT_FALSE(Owner::from(std::optional<FakePerson>()));
  EXPECT_FALSE(Recruiter::from(std::optional<FakePerson>()));
  EXPECT_FALSE(CreatedBy::from(std::optional<FakePerson>()));
  // A source that is present but blank still gives a record. Comparing the optional with a plain
  // Owner also fails if the optional is empty.
  EXPECT_EQ(Owner::from(std::optional(FakePerson{.first = "", .last = ""})),
            (Owner{7, "", "", ""}));
}

TEST(PersonSummaryTest, NamesDependOnFirstAndLastNameOnly) {
  const Owner owner{1, "Grace", "Hopper", "https://img.example.com/1"};
  const Owner otherOwner{2, "Grace", "Hopper", ""};
  const Recruiter recruiter{3, "Grace", "Hopper", ""};
  const CreatedBy creator{"Grace", "Hopper", ""};

  // The two owners differ in id and avatar, so equal texts show that neither takes part.
  EXPECT_EQ(Formattable::fullName(owner), Formattable::fullName(otherOwner));
  EXPECT_EQ(Formattable::initials(owner), Formattable::initials(otherOwner));
  EXPECT_EQ(Formattable::fullName(recruiter), Formattable::fullName(owner));
  EXPECT_EQ(Formattable::initials(creator), Formattable::initials(owner));
  // Holds the names as plain data members, whereas Owner offers givenName() and familyName() as
  // functions; the formatter has to accept both forms.
  struct Person {
    std::string givenName, familyName;
  };
  EXPECT_EQ(Formattable::fullName(creator), Formattable::fullName(Person{"Grace", "Hopper"}));
}

TEST(PersonSummaryTest, CodedFormsUseTheFieldKeysAndRequireEveryKey) {
  const JSONEncoder encoder;
  const JSONDecoder decoder;

  const Owner owner{5, "Ada", "Lovelace", "a.png"};
  const std::string ownerText = encoder.encodeToString(owner);
  // The full text is compared, so a renamed or reordered key fails here even when encoder and
  // decoder still agree with each other.
  EXPECT_EQ(ownerText, R"({"id":5,"firstName":"Ada","lastName":"Lovelace","avatarUrl":"a.png"})");
  EXPECT_EQ(decoder.decode<Owner>(ownerText), owner);
  EXPECT_THROW(decoder.decode<Owner>(R"({"firstName":"Ada","lastName":"L","avatarUrl":""})"),
               DecodingError);

  const Recruiter recruiter{6, "Ada", "Lovelace", ""};
  EXPECT_EQ(decoder.decode<Recruiter>(encoder.encodeToString(recruiter)), recruiter);
  EXPECT_EQ(encoder.encodeToString(recruiter),
            R"({"id":6,"firstName":"Ada","lastName":"Lovelace","avatarUrl":""})");
  // An empty avatarUrl is a valid value, as the recruiter above shows, but leaving the key out is
  // an error.
  EXPECT_THROW(decoder.decode<Recruiter>(R"({"id":6,"firstName":"Ada","lastName":"L"})"),
               DecodingError);

  const CreatedBy creator{"Ada", "Lovelace", ""};
  EXPECT_EQ(encoder.encodeToString(creator),
            R"({"firstName":"Ada","lastName":"Lovelace","avatarUrl":""})");
  EXPECT_EQ(decoder.decode<CreatedBy>(encoder.encodeToString(creator)), creator);
  EXPECT_THROW(decoder.decode<CreatedBy>(R"({"firstName":"Ada","lastName":"Lovelace"})"),
               DecodingError);
  // A null is refused as well: avatarUrl is a required string, not an optional one.
  EXPECT_THROW(
      decoder.decode<CreatedBy>(R"({"firstName":"Ada","lastName":"Lovelace","avatarUrl":null})"),
      DecodingError);
}

TEST(PersonSummaryTest, RecruiterListIsCodedUnderData) {
  const JSONEncoder encoder;
  const JSONDecoder decoder;
  const Recruiters recruiters{{{1, "Ada", "Lovelace", ""}, {2, "Grace", "Hopper", ""}}};

  EXPECT_EQ(decoder.decode<Recruiters>(encoder.encodeToString(recruiters)), recruiters);
  // An empty list is a valid value, while a missing data key is an error and is not read as an
  // empty list.
  EXPECT_TRUE(decoder.decode<Recruiters>(R"({"data":[]})").data.empty());
  EXPECT_THROW(decoder.decode<Recruiters>("{}"), DecodingError);
}

}  // namespace
