/*
 * Covers the records behind search: the per-kind keys with their card texts, the general record
 * they turn into, the list read from the service's answer, the page types and the recent searches.
 * A key is built by make() and coded without its kind, which its C++ type supplies again when
 * searchItem() turns it into a record. The coding tests take a valid text, change one thing at a
 * time and expect a refusal. Unknown kinds are treated in two ways: decoding a stored record
 * refuses them, while reading the service's list keeps their text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarAPI/Sources/Operations/Queries/QuickSearchAllQuery.graphql.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Search/SearchRecordList.h"
#include "VellomarMobile/Models/Search/SearchType.h"

namespace {

using VellomarAPI::QuickSearchAllQuery;
using VellomarAPI::SearchRecordType;
using Json = nlohmann::json;

// Shared by several tests and constant, so a test that needs a variation changes a copy. Fields
// not named here, such as the phone and the résumé address, are left at their defaults.
const SearchJob sampleJob = SearchJob::make(5001, Status{"Open", true},
                                            {.firstName = "Hannah",
                                             .lastName = "Brooks",
                                             .salutation = "Ms",
                                             .jobTitle = "Platform Engineer",
                                             .companyName = "Atlas Freight",
                                             .email = "hannah@atlas.example",
                                             .city = "Leeds",
                                             .country = "United Kingdom"});

TEST(SearchRecordKeyTest, MakesItsCardTextsFromItsFields) {
  const SearchJob& job = sampleJob;
  EXPECT_EQ(job.title(), "Platform Engineer");
  // A job shows the company first and the person second, joined by a bullet; a company's subtitle
  // below joins the person and the job title instead.
  EXPECT_EQ(job.subtitle(), "Atlas Freight \u2022 Hannah Brooks");
  EXPECT_EQ(job.detail(), "Leeds, United Kingdom");
  EXPECT_EQ(job.avatarStyle(), AvatarStyle::company);

  const auto candidate = SearchCandidate::make(
      1, std::nullopt, {.firstName = "Daniel", .lastName = "Okafor", .companyName = "Quantum"});
  EXPECT_EQ(candidate.title(), "Daniel Okafor");
  EXPECT_EQ(candidate.subtitle(), "Quantum");
  // Without a status the key has an empty status text and counts as inactive.
  EXPECT_FALSE(candidate.isStatusActive);
  EXPECT_EQ(candidate.status, "");

  const auto company =
      SearchCompany::make(4, Status{"Interviewing", false},
                          {.firstName = "Ann", .jobTitle = "CFO", .companyName = "Atlas"});
  EXPECT_EQ(company.title(), "Atlas");
  // The last name is not set, and the contact is written as "Ann" with no trailing space before
  // the bullet.
  EXPECT_EQ(company.subtitle(), "Ann \u2022 CFO");
  EXPECT_EQ(company.status, "Interviewing");
  EXPECT_FALSE(company.isStatusActive);

  const SearchJob bare = SearchJob::make(9, std::nullopt);
  // With no fields set, not even a bullet or comma remains, so separators are written only when
  // there are parts to join.
  EXPECT_EQ(bare.title() + bare.subtitle() + bare.detail(), "");
  EXPECT_EQ(SearchContact::placeholder().id, 1);
  EXPECT_TRUE(SearchContact::placeholder().isStatusActive);
  EXPECT_EQ(SearchCandidate::placeholder(3).salutation, "");
}

TEST(SearchRecordKeyTest, RoundTripsItsSixteenKeysAndRefusesOtherSpellings) {
  const std::string text = JSONEncoder().encodeToString(sampleJob);
  const Json json = Json::parse(text);
  EXPECT_EQ(json.size(), 16u);
  // The member called email is coded as emailaddress, all in lower case, while resumeUrl keeps its
  // capital. Both spellings are part of the stored form.
  EXPECT_EQ(json["emailaddress"], "hannah@atlas.example");
  EXPECT_EQ(json["resumeUrl"], "");
  // The kind is not in the text. What it means therefore depends on the type it is decoded as.
  EXPECT_FALSE(json.contains("entityType"));
  EXPECT_EQ(JSONDecoder().decode<SearchJob>(text), sampleJob);
  // The same text read as another kind is a key of that kind.
  EXPECT_EQ(JSONDecoder().decode<SearchContact>(text).searchItem().entityType,
            SearchRecordType::contact);

  // Each of the three objects has a single defect: a key left out, email in place of emailaddress,
  // or resumeurl in place of resumeUrl. The last shows that keys are matched with their case.
  Json noResume = json;
  noResume.erase("resumeUrl");
  Json wrongEmail = json;
  wrongEmail["email"] = wrongEmail["emailaddress"];
  wrongEmail.erase("emailaddress");
  Json lowerResume = json;
  lowerResume["resumeurl"] = lowerResume["resumeUrl"];
  lowerResume.erase("resumeUrl");
  for (const Json& bad : {noResume, wrongEmail, lowerResume}) {
    EXPECT_THROW(JSONDecoder().decode<SearchJob>(bad.dump()), DecodingError) << bad.dump();
  }
  EXPECT_TRUE(JSONDecoder().decode<SearchJobs>(R"({"data":[]})").data.empty());
  EXPECT_THROW(JSONDecoder().decode<SearchJobs>("{}"), DecodingError);

  SearchJob other = sampleJob;
  other.phone = "1";
  EXPECT_NE(other, sampleJob);
}

TEST(SearchRecordKeyTest, TextsCompareAsCanonicallyEquivalentFormsButCaseCounts) {
  // Builds companies that differ only in name and city; the id, status, first name and country are
  // the same for each call.
  const auto company = [](const std::string& name, const std::string& city) {
    return SearchCompany::make(
        2001, Status{"Client", true},
        {.firstName = "Ren\u00E9e", .companyName = name, .city = city, .country = "Espa\u00F1a"});
  };
  const SearchCompany precomposed = company("Caf\u00E9 Lumi\u00E8re", "M\u00E1laga");
  // The same names with combining accents, as another keyboard types them.
  SearchCompany decomposed = company("Cafe\u0301 Lumie\u0300re", "Ma\u0301laga");
  // The helper fills in these two fields in precomposed form, so they are replaced by hand to give
  // every accented field combining marks.
  decomposed.firstName = "Rene\u0301e";
  decomposed.country = "Espan\u0303a";
  // A byte comparison would fail here: in UTF-8 the single character U+00E9 takes two bytes, while
  // e followed by U+0301 takes three.
  EXPECT_EQ(precomposed, decomposed);
  EXPECT_NE(precomposed, company("caf\u00E9 lumi\u00E8re", "M\u00E1laga"));
  // The second space counts, so equality does not collapse white space.
  EXPECT_NE(precomposed, company("Caf\u00E9  Lumi\u00E8re", "M\u00E1laga"));
  // Starts from the copy already shown to be equal, so the id alone causes the difference.
  SearchCompany otherId = decomposed;
  otherId.id = 2002;
  EXPECT_NE(precomposed, otherId);
  SearchCompany inactive = decomposed;
  inactive.isStatusActive = false;
  EXPECT_NE(precomposed, inactive);
}

TEST(SearchRecordTest, AKeyBecomesARecordWithoutCountsOrFee) {
  const SearchRecord record = sampleJob.searchItem();
  EXPECT_EQ(record.entityType, SearchRecordType::job);
  EXPECT_EQ(record.entityId, 5001);
  EXPECT_EQ(record.givenName, "Hannah");
  EXPECT_EQ(record.jobTitle, "Platform Engineer");
  // A key has no counts, fee or currency to pass on, so the record gets zeros and an empty code.
  EXPECT_EQ(record.newApplicationCount + record.applicationCount, 0);
  EXPECT_EQ(record.estimatedFee, 0.0);
  EXPECT_EQ(record.currencyCode, "");
}

TEST(SearchRecordTest, RoundTripsAllItsKeysAndRefusesAnUnknownKind) {
  SearchRecord record = sampleJob.searchItem();
  // This is -(2^53 + 1), which a double cannot hold. Reading it through floating point would give
  // ...992, and the text comparison below would fail.
  record.entityId = -9007199254740993;
  record.estimatedFee = 1234.5;
  record.newApplicationCount = 2;
  const std::string text = JSONEncoder().encodeToString(record);
  Json json = Json::parse(text);
  EXPECT_EQ(json.size(), 21u);
  EXPECT_EQ(json["entityType"], "JOB");
  const SearchRecord decoded = JSONDecoder().decode<SearchRecord>(text);
  EXPECT_EQ(JSONEncoder().encodeToString(decoded), text);

  // Unknown keys are ignored. The extra key stays in the object for the cases that follow, where
  // it does no harm.
  json["extra"] = 1;
  EXPECT_NO_THROW(JSONDecoder().decode<SearchRecord>(json.dump()));
  for (const char* kind : {"job", "OPPORTUNITY"}) {
    json["entityType"] = kind;
    EXPECT_THROW(JSONDecoder().decode<SearchRecord>(json.dump()), DecodingError) << kind;
  }
  // Puts a valid kind back, so that the missing currency code is the only reason for the refusal
  // below.
  json["entityType"] = "COMPANY";
  EXPECT_EQ(JSONDecoder().decode<SearchRecord>(json.dump()).entityType, SearchRecordType::company);
  json.erase("currencyCode");
  // The first element is valid, yet one bad element fails the whole list; it is not skipped.
  EXPECT_THROW(
      JSONDecoder().decode<std::vector<SearchRecord>>("[" + text + "," + json.dump() + "]"),
      DecodingError);
}

TEST(SearchRecordListTest, KeepsTheServicesHitsInOrderWithAnUnknownKindsText) {
  Json data = operationtests::standInData("QuickSearchAll");
  // A reference into data, so the edits below are part of what the query type reads.
  Json& page = data["quickSearchAll"];
  ASSERT_GE(page["items"].size(), 2u);
  page["items"][1]["entityType"] = "OPPORTUNITY";
  // Deliberately less than the number of items, which is at least two: the list has to take over
  // the total it is given and not count for itself.
  page["total"] = 1;
  const SearchRecordList list =
      SearchRecordList::from(operationtests::read<QuickSearchAllQuery>(data).quickSearchAll());
  ASSERT_EQ(list.items.size(), page["items"].size());
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    EXPECT_EQ(list.items[i].entityId, page["items"][i]["entityId"].get<std::int64_t>());
  }
  // The unknown kind stays available as text, while recordType() is empty, so callers have to
  // handle a hit without a known kind.
  EXPECT_EQ(list.items[1].entityType.rawValue(), "OPPORTUNITY");
  EXPECT_FALSE(list.items[1].recordType());
  EXPECT_EQ(list.total, 1);
  EXPECT_EQ(list.limit, page["limit"].get<std::int64_t>());

  const SearchRecordList empty = SearchRecordList::empty();
  EXPECT_TRUE(empty.items.empty());
  EXPECT_EQ(empty.offset + empty.limit + empty.total, 0);
}

TEST(SearchTypeTest, EncodesAsOneTrueMemberAndReadsTheFirstCaseName) {
  EXPECT_EQ(JSONEncoder().encodeToString(SearchType::contacts), R"({"contacts":true})");
  EXPECT_EQ(JSONDecoder().decode<SearchType>(R"({"contacts":true})"), SearchType::contacts);
  // The member's name decides and its value is not consulted: false still reads as jobs. In the
  // next case the unknown member is passed over.
  EXPECT_EQ(JSONDecoder().decode<SearchType>(R"({"jobs":false})"), SearchType::jobs);
  EXPECT_EQ(JSONDecoder().decode<SearchType>(R"({"other":1,"companies":true})"),
            SearchType::companies);
  for (const char* text : {"{}", R"({"Jobs":true})", R"({"job":true})"}) {
    SCOPED_TRACE(text);
    // Caught by hand because the kind and the text of the error are checked, not just its type.
    try {
      JSONDecoder().decode<SearchType>(text);
      ADD_FAILURE();
    } catch (const DecodingError& error) {
      EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
      EXPECT_EQ(error.debugDescription(), "Unabled to decode enum.");
    }
  }
  EXPECT_THROW(JSONDecoder().decode<SearchType>(R"("jobs")"), DecodingError);
}

TEST(SearchTypeTest, NamesThePagesInOrder) {
  TranslationTable table(R"("searchesview-tab-jobs" = "Jobs";
"searchesview-recent" = "Recent %@";
"searchesview-recent-records" = "Recent Records";
"searchesview-search-results" = "Results";)");
  EXPECT_EQ(SearchTypes::allCases().size(), 5u);
  // Positions count from 0, so jobs is the last of the five pages.
  EXPECT_EQ(SearchTypes::index(SearchType::jobs), 4u);
  EXPECT_EQ(SearchTypes::allCases()[2], SearchType::contacts);
  // The tab's own title is put in place of %@. The page for all kinds has no such tab title here
  // and uses separate texts for both the recent and the result view.
  EXPECT_EQ(SearchTypes::searchTitle(SearchType::jobs, true), "Recent Jobs");
  EXPECT_EQ(SearchTypes::searchTitle(SearchType::jobs), "Jobs");
  EXPECT_EQ(SearchTypes::searchTitle(SearchType::all, true), "Recent Records");
  EXPECT_EQ(SearchTypes::searchTitle(SearchType::all), "Results");
  EXPECT_EQ(SearchTypes::searchType(SearchRecordType::company), SearchType::companies);
}

TEST(RecentSearchTest, SameTextAndKindIsTheSameSearch) {
  // The text is compared by canonical equivalence, as in the search keys, so an accent typed in
  // either form does not create a second entry.
  EXPECT_EQ((RecentSearch{"Caf\u00E9", SearchType::jobs}),
            (RecentSearch{"Cafe\u0301", SearchType::jobs}));
  EXPECT_NE((RecentSearch{"cafe", SearchType::jobs}), (RecentSearch{"Cafe", SearchType::jobs}));
  EXPECT_NE((RecentSearch{"Cafe", SearchType::all}), (RecentSearch{"Cafe", SearchType::jobs}));
}

}  // namespace
