/*
 * Reads sample responses through the generated selection sets of eight record queries and checks
 * what the getters return. A test takes JSON from standInData, may edit it, and passes it to
 * read<Query>, whose result leads from the root field down to nested values. Null, empty list and
 * missing key are kept apart throughout: null gives an absent optional, an empty list stays a
 * list, and a missing key is an error even where null would be accepted. Bad shapes are run
 * through GraphQLExecutor directly, to compare the reason and path of the error. The last test
 * covers equality, hashing and the separate types made for each place in a query.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidateDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDocumentsQuery.graphql.h"

namespace {

using namespace VellomarAPI;
using operationtests::read;
using operationtests::standInData;
using json = nlohmann::json;
using Strings = std::vector<std::string>;

// Walks the sample candidate from plain fields to lists nested three deep. An arrow or star after
// a getter marks a part that may be null in the response, while a dot, as on emergencyContact(),
// marks one that is not optional.
TEST(RecordQueryReadingTests, ReadsACandidate) {
  auto candidate = read<CandidateDetailQuery>(standInData("CandidateDetail")).candidateDetail();

  EXPECT_EQ(candidate.id(), 2001);
  EXPECT_EQ(candidate.lastName(), "Okafor");
  // The getter's list may be absent, and an absent one is not equal to a list, so this checks
  // presence and contents together.
  EXPECT_EQ(candidate.otherEmails(), Strings{"d.okafor@work.example"});
  EXPECT_EQ(candidate.candidateStatus()->name(), "Active");
  EXPECT_EQ(candidate.emergencyContact().name(), "Ada Okafor");
  EXPECT_EQ(candidate.address()->id(), "A-2001");
  EXPECT_EQ(candidate.address()->lines().size(), 3u);
  EXPECT_EQ(candidate.address()->postalCode(), "E8 1JN");

  // Copies the list out of the returned optional, so the later lines do not depend on a temporary.
  // The same pattern is used for the other nested parts below.
  auto categories = *candidate.skillCategories();
  // Has to stop the test when it fails, because operator[] on the next lines does not check its
  // index.
  ASSERT_EQ(categories.size(), 1u);
  auto subcategories = *categories[0].subcategories();
  ASSERT_EQ(subcategories.size(), 2u);
  // at() is used where no size was checked before it: a list that is too short throws and fails
  // the test.
  EXPECT_EQ(subcategories[0].skills()->at(1).name(), "Go");
  EXPECT_EQ(subcategories[1].skills()->at(0).id(), 5121);

  // An empty string is a value in its own right and is not read as absent.
  EXPECT_EQ(candidate.social()->facebookUrl(), "");
  EXPECT_EQ(candidate.availability()->period(), 4);
  // Dates are compared as the text in the response, down to the milliseconds and the zone letter.
  EXPECT_EQ(candidate.availability()->atDate(), "2025-04-09T00:00:00.000Z");
  EXPECT_DOUBLE_EQ(candidate.salary()->rate(), 78000);
  EXPECT_EQ(candidate.recruiters()->at(1).avatarUrl(), "");

  auto ideal = *candidate.idealEmployment();
  // The getter returns a wrapper that also holds unlisted text, and it can be compared directly
  // with an enum case.
  EXPECT_EQ(ideal.employmentType()->workType()->placementTypeEnum(), PlacementTypeEnum::permanent);
  EXPECT_DOUBLE_EQ(ideal.employmentType()->salaryRange()->rateHigh(), 95000);
  ASSERT_EQ(ideal.otherEmploymentTypes()->size(), 1u);
  EXPECT_EQ(ideal.otherEmploymentTypes()->at(0).workType()->salaryRateTypeEnum(),
            SalaryRateTypeEnum::day);
  // Plain text at this level, unlike the workType() inside the employment types above, which is an
  // object with enum fields.
  EXPECT_EQ(candidate.workType(), "Permanent");

  auto fields = *candidate.customFields();
  ASSERT_EQ(fields.size(), 3u);
  // The first value() gives the object that belongs to the custom field, the second the single
  // text in it. The three fields cover a single text, a list without a text, and a field whose
  // list is null.
  EXPECT_EQ(fields[0].value().value(), "UK citizen");
  EXPECT_EQ(fields[1].value().value(), std::nullopt);
  EXPECT_EQ(fields[1].value().multiValues(), (Strings{"London", "Remote"}));
  EXPECT_EQ(fields[2].value().multiValues(), std::nullopt);

  EXPECT_FALSE(candidate.projectedContact());
  EXPECT_EQ(candidate.folders()->at(1).owner().firstName(), "Marcus");

  auto career = candidate.projectedCareerUpdate();
  EXPECT_EQ(career.skillTags()->size(), 4u);
  ASSERT_EQ(career.courses()->size(), 2u);
  // The course still has its other fields: the completion date is null while dateType is filled,
  // so the two have to be read independently.
  EXPECT_EQ(career.courses()->at(1).completionDate(), std::nullopt);
  EXPECT_EQ(career.courses()->at(1).dateType(), "In progress");

  // This list is not optional, so it is used without a star, and the element count can be checked
  // at once.
  auto preferences = candidate.projectedSuitability().preferences();
  ASSERT_EQ(preferences.size(), 2u);
  EXPECT_EQ(preferences[0].suitabilityEnum(), SuitabilityEnum::preference);
  EXPECT_EQ(preferences[1].suitabilityEnum(), SuitabilityEnum::exclusion);
  auto company = *preferences[0].projectedCompany();
  EXPECT_EQ(company.name(), "Atlas Digital");
  EXPECT_EQ(company.companyStatus()->name(), "Client");
  EXPECT_EQ(company.address()->city(), "London");
}

// The sample contact has many parts left null or empty, which makes it the counterpart to the
// well-filled candidate.
TEST(RecordQueryReadingTests, ReadsAContact) {
  auto contact = read<ContactDetailQuery>(standInData("ContactDetail")).contactDetail();

  EXPECT_EQ(contact.id(), 3003);
  // Compares equal to a list that is present and empty. Null in the response would give an absent
  // optional and fail here.
  EXPECT_EQ(contact.otherEmails(), Strings{});
  EXPECT_FALSE(contact.isInvitedToHiringManager());
  EXPECT_FALSE(contact.reportsTo());
  EXPECT_EQ(contact.projectedCompany()->companyStatus()->id(), 42);
  EXPECT_EQ(contact.projectedCompany()->address()->street(), "1 Temple Quay");
  auto candidate = *contact.projectedCandidate();
  EXPECT_EQ(candidate.id(), 2005);
  EXPECT_EQ(candidate.salutation(), "Dr");
  EXPECT_EQ(candidate.candidateStatus()->name(), "Placed");
  EXPECT_FALSE(candidate.candidateStatus()->isActive());
  EXPECT_EQ(contact.contactStatus()->name(), "New lead");
  EXPECT_EQ(contact.address()->lines().front(), "1 Temple Quay");
  EXPECT_FALSE(contact.social());
  EXPECT_FALSE(contact.owner());
  // Empty lists stay lists.
  EXPECT_EQ(contact.recruiters()->size(), 0u);
  EXPECT_EQ(contact.folders()->size(), 0u);
  EXPECT_EQ(contact.customFields()->size(), 0u);

  // Takes the sample again and fills in reportsTo, which is null in it as checked above, so that
  // both the absent and the present form are read.
  auto data = standInData("ContactDetail");
  // A brace list made up of pairs that start with a string becomes a JSON object, here one with
  // four keys.
  data["contactDetail"]["reportsTo"] = {{"__typename", "ContactReportsTo"},
                                        {"id", 3001},
                                        {"firstName", "Hannah"},
                                        {"lastName", "Clarke"}};
  auto reportsTo = read<ContactDetailQuery>(data).contactDetail().reportsTo();
  // Stops before the arrows below, since dereferencing an empty optional is undefined behaviour.
  ASSERT_TRUE(reportsTo);
  EXPECT_EQ(reportsTo->id(), 3001);
  EXPECT_EQ(reportsTo->lastName(), "Clarke");
}

// Covers links to other records in their different forms: a list of subsidiaries, a parent that is
// null, a primary contact and an attachment.
TEST(RecordQueryReadingTests, ReadsACompany) {
  auto company = read<CompanyDetailQuery>(standInData("CompanyDetail")).companyDetail();

  EXPECT_EQ(company.legalName(), "Atlas Digital Ltd");
  EXPECT_EQ(company.companyStatus()->name(), "Client");
  EXPECT_EQ(company.locations()->size(), 2u);
  EXPECT_EQ(company.address()->id(), "A-4001");
  EXPECT_EQ(company.social()->twitterUrl(), "https://twitter.example/atlasdigital");
  EXPECT_EQ(company.owner()->id(), 101);
  EXPECT_EQ(company.recruiters()->at(1).firstName(), "Marcus");
  EXPECT_EQ(company.folders()->at(0).createdAt(), "2024-08-24T08:30:00.000Z");
  EXPECT_EQ(company.terms(), "20% of first-year salary, 12-week rebate period.");
  EXPECT_EQ(company.customFields()->at(0).value().multiValues(), (Strings{"Tuesday", "Thursday"}));

  auto subsidiaries = *company.projectedSubsidiaryCompanies();
  ASSERT_EQ(subsidiaries.size(), 1u);
  EXPECT_EQ(subsidiaries[0].id(), 4004);
  // The linked company is present while two of its own parts are null, so absence inside a list
  // element must not make the element disappear.
  EXPECT_FALSE(subsidiaries[0].companyStatus());
  EXPECT_FALSE(subsidiaries[0].address());
  EXPECT_FALSE(company.projectedParentCompany());
  EXPECT_EQ(company.projectedPrimaryContact()->email(), "hannah.clarke@atlas-digital.example");
  EXPECT_EQ(company.projectedPrimaryContact()->contactStatus()->name(), "Active");

  // The star relies on the attachment being present in the sample; the checks that follow read its
  // number, enum and text fields.
  auto terms = *company.projectedTermsAttachment();
  EXPECT_EQ(terms.id(), 10101);
  EXPECT_EQ(terms.typeEnum(), CompanyAttachmentTypeEnum::terms);
  EXPECT_EQ(terms.category(), "Terms of business");
}

// Touches the widest range of value kinds in this group: whole numbers, fractions, enums, dates,
// text lists and a list of integers.
TEST(RecordQueryReadingTests, ReadsAJob) {
  auto job = read<JobDetailQuery>(standInData("JobDetail")).jobDetail();

  EXPECT_EQ(job.id(), 5001);
  EXPECT_EQ(job.workflowId(), 1);
  EXPECT_EQ(job.jobTypeEnum(), JobTypeEnum::contingentExclusive);
  EXPECT_EQ(job.workType()->placementTypeEnum(), PlacementTypeEnum::permanent);
  EXPECT_EQ(job.workplaceAddress()->id(), "A-4001");
  EXPECT_EQ(job.stage()->name(), "Shortlisting");
  EXPECT_EQ(job.numberOfJobs(), 2);
  // The tags sit one level down, in an object that can itself be null, so both the arrow and the
  // list getter are needed.
  EXPECT_EQ(job.skillTags()->tags(), (Strings{"TypeScript", "Go", "AWS"}));
  // Zero has to arrive as a number and must not be mistaken for a missing value.
  EXPECT_EQ(job.matchingCandidateCount(), 0);
  EXPECT_EQ(job.projectedContact()->contactStatus()->isDefault(), true);
  ASSERT_EQ(job.projectedOtherContacts()->size(), 1u);
  EXPECT_EQ(job.projectedOtherContacts()->at(0).id(), 3004);
  EXPECT_EQ(job.projectedCompany()->companyStatus()->name(), "Client");

  // The same enum type as the day rate in the candidate test, reached here through a field with
  // another name.
  EXPECT_EQ(job.salary()->ratePerEnum(), SalaryRateTypeEnum::year);
  // A fraction, which shows that the hours are not cut to a whole number. The comparison allows
  // for rounding in the last places of a double.
  EXPECT_DOUBLE_EQ(job.salary()->timePerWeek(), 37.5);
  EXPECT_EQ(job.fee()->rateTypeEnum(), FeeRateTypeEnum::percentage);
  EXPECT_DOUBLE_EQ(job.fee()->estimatedTotal(), 17500);
  // The start is given as a date, so the relative form beside it is null. The test on durations
  // below fills that form in.
  EXPECT_FALSE(job.start()->relativeDuration());
  EXPECT_EQ(job.start()->startDate(), "2025-04-26T00:00:00.000Z");
  // Null is accepted for this field, but the key has to be there: erasing it is one of the
  // rejected cases further down.
  EXPECT_EQ(job.endDate(), std::nullopt);
  EXPECT_FALSE(job.duration());
  EXPECT_EQ(job.workShift()->numberedWeekDays(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(job.workShift()->formattedEndTime(), "5:30 PM");
  EXPECT_EQ(job.category()->subcategory()->id(), 711);
  EXPECT_EQ(job.location()->area()->name(), "Clerkenwell");

  auto compliance = *job.compliance();
  // The second element is read through at(), so a shorter list fails the test with an exception.
  EXPECT_FALSE(compliance.attachmentQualifiers()->at(1).isMandatory());
  EXPECT_EQ(compliance.customFieldQualifiers()->at(0).requiredValues(),
            (Strings{"UK citizen", "Settled status"}));

  EXPECT_EQ(job.customFields()->at(0).value().value(), "Yes");
  EXPECT_EQ(job.projectedOwner()->firstName(), "Olivia");
  EXPECT_EQ(job.projectedRecruiters()->size(), 2u);
  EXPECT_EQ(job.folders()->at(0).owner().id(), 103);
  EXPECT_EQ(job.interviewEvaluationTemplate()->templateId(), "tpl-eng-2");
  EXPECT_EQ(job.jobStatus()->name(), "Open");
}

// Fills in the durations that are null in the sample job and empties other parts, so the opposite
// branch of these optional fields is read.
TEST(RecordQueryReadingTests, ReadsAJobsDurationsAndEmptyParts) {
  auto data = standInData("JobDetail");
  // A reference into data, so the edits below change the document that is read afterwards. A copy
  // would leave it as it was.
  auto& job = data["jobDetail"];
  const json duration = {{"__typename", "JobDuration"}, {"period", 6}, {"unitEnum", "MONTHS"}};
  job["duration"] = duration;
  // Assigns a copy of the object, which lets the next line set the unit to null here while
  // job["duration"] keeps MONTHS. One read then covers both a listed unit and a null one.
  job["start"]["relativeDuration"] = duration;
  job["start"]["relativeDuration"]["unitEnum"] = nullptr;
  // From here to the qualifiers, one list is made empty and its neighbour null, in two different
  // objects, to show that the two are not mixed up.
  job["workShift"]["weekDays"] = json::array();
  job["workShift"]["numberedWeekDays"] = nullptr;
  job["compliance"]["attachmentQualifiers"] = json::array();
  job["compliance"]["customFieldQualifiers"] = nullptr;
  // These four objects are replaced by null with their keys kept, as a removed key would be
  // reported as an error.
  for (const char* field : {"workType", "stage", "skillTags", "interviewEvaluationTemplate"}) {
    job[field] = nullptr;
  }

  auto detail = read<JobDetailQuery>(data).jobDetail();
  EXPECT_EQ(detail.duration()->period(), 6);
  EXPECT_EQ(detail.duration()->unitEnum(), JobDurationUnitEnum::months);
  EXPECT_EQ(detail.start()->relativeDuration()->period(), 6);
  // The duration object itself is present and its period is 6; the unit alone is absent.
  EXPECT_EQ(detail.start()->relativeDuration()->unitEnum(), std::nullopt);
  // Present and empty, while numberedWeekDays on the next line is absent although it stands in the
  // same object.
  EXPECT_EQ(detail.workShift()->weekDays(), Strings{});
  EXPECT_EQ(detail.workShift()->numberedWeekDays(), std::nullopt);
  EXPECT_EQ(detail.compliance()->attachmentQualifiers()->size(), 0u);
  EXPECT_FALSE(detail.compliance()->customFieldQualifiers());
  EXPECT_FALSE(detail.workType());
  EXPECT_FALSE(detail.stage());
  EXPECT_FALSE(detail.skillTags());
  EXPECT_FALSE(detail.interviewEvaluationTemplate());
}

// Reads the attachment lists of the four record kinds. The candidate list is checked in detail,
// and the others by one element, since the four documents share the same selection under different
// root fields.
TEST(RecordQueryReadingTests, ReadsPagesOfDocuments) {
  auto candidate =
      read<CandidateDocumentsQuery>(standInData("CandidateDocuments")).candidateDetail();
  auto attachments = *candidate.projectedAttachments();
  ASSERT_EQ(attachments.size(), 3u);
  EXPECT_EQ(attachments[2].id(), 10003);
  EXPECT_EQ(attachments[2].fileName(), "Passport scan.png");
  EXPECT_EQ(attachments[2].expiresAt(), "2026-04-16T00:00:00.000Z");
  // The first attachment has null here and the third has a date, so both forms occur in one list.
  EXPECT_EQ(attachments[0].expiresAt(), std::nullopt);
  EXPECT_EQ(attachments[2].createdBy().lastName(), "Nair");

  auto company = read<CompanyDocumentsQuery>(standInData("CompanyDocuments")).companyDetail();
  EXPECT_EQ(company.projectedAttachments()->at(1).category(), "Brochure");
  auto contact = read<ContactDocumentsQuery>(standInData("ContactDocuments")).contactDetail();
  EXPECT_EQ(contact.projectedAttachments()->at(0).id(), 10201);
  auto job = read<JobDocumentsQuery>(standInData("JobDocuments")).jobDetail();
  EXPECT_EQ(job.projectedAttachments()->at(0).id(), 10301);

  // The same response is changed twice, first to a null list and then to an empty one, and read
  // after each change.
  auto data = standInData("JobDocuments");
  data["jobDetail"]["projectedAttachments"] = nullptr;
  // Absent as a whole, so asking it for a size would not be allowed.
  EXPECT_FALSE(read<JobDocumentsQuery>(data).jobDetail().projectedAttachments());
  data["jobDetail"]["projectedAttachments"] = json::array();
  EXPECT_EQ(read<JobDocumentsQuery>(data).jobDetail().projectedAttachments()->size(), 0u);
}

// Sets objects, texts and lists to null in one response, next to lists that are made empty, then
// reads the whole in one go. A null that the query does not accept would throw at the read and
// fail the test before the first check.
TEST(RecordQueryReadingTests, NullsReadAsAbsentAndEmptyListsAsEmpty) {
  auto data = standInData("CandidateDetail");
  // Refers into data, so what is assigned through it is part of the later read.
  auto& candidate = data["candidateDetail"];
  for (const char* field : {"salary", "idealEmployment", "address", "social", "availability",
                            "candidateStatus", "availableDate", "dateOfBirth", "otherEmails"}) {
    candidate[field] = nullptr;
  }
  candidate["recruiters"] = json::array();
  candidate["folders"] = json::array();
  // Two neighbours in one list get different treatment, the first null and the second empty, so
  // the result for one cannot hide a mistake in the other.
  candidate["skillCategories"][0]["subcategories"][0]["skills"] = nullptr;
  candidate["skillCategories"][0]["subcategories"][1]["skills"] = json::array();
  candidate["projectedCareerUpdate"]["skillTags"] = json::array();
  candidate["projectedCareerUpdate"]["courses"] = nullptr;
  // Nulls one link inside a list element and leaves its other fields alone, which the check on
  // comments() uses.
  candidate["projectedSuitability"]["preferences"][0]["projectedCompany"] = nullptr;

  // One read after the edits, from which the checks down to the preference take their values.
  auto detail = read<CandidateDetailQuery>(data).candidateDetail();
  EXPECT_FALSE(detail.salary());
  EXPECT_FALSE(detail.idealEmployment());
  EXPECT_FALSE(detail.address());
  EXPECT_FALSE(detail.social());
  EXPECT_FALSE(detail.availability());
  EXPECT_FALSE(detail.candidateStatus());
  EXPECT_FALSE(detail.availableDate());
  EXPECT_FALSE(detail.dateOfBirth());
  EXPECT_FALSE(detail.otherEmails());
  EXPECT_EQ(detail.recruiters()->size(), 0u);
  EXPECT_EQ(detail.folders()->size(), 0u);
  auto subcategories = *detail.skillCategories()->at(0).subcategories();
  EXPECT_FALSE(subcategories[0].skills());
  EXPECT_EQ(subcategories[1].skills()->size(), 0u);
  EXPECT_EQ(detail.projectedCareerUpdate().skillTags(), Strings{});
  EXPECT_FALSE(detail.projectedCareerUpdate().courses());
  // Stored as an object of its own, so it stays usable after the temporary list it came from is
  // gone.
  auto preference = detail.projectedSuitability().preferences().at(0);
  EXPECT_FALSE(preference.projectedCompany());
  // The fields beside a null link are still read.
  EXPECT_EQ(preference.comments(), "Loves their engineering culture.");

  // Repeats the pair of null and empty list on another query, with an object of its own, so the
  // candidate data has no influence.
  auto company = standInData("CompanyDetail");
  company["companyDetail"]["locations"] = json::array();
  company["companyDetail"]["projectedSubsidiaryCompanies"] = nullptr;
  auto companyRead = read<CompanyDetailQuery>(company).companyDetail();
  EXPECT_EQ(companyRead.locations()->size(), 0u);
  EXPECT_FALSE(companyRead.projectedSubsidiaryCompanies());
}

// A service may send an enum text that this code does not list. Reading must go on, keep the text
// exactly as sent and give no enum case for it.
TEST(RecordQueryReadingTests, UnknownEnumValuesAreKeptAsText) {
  auto candidate = standInData("CandidateDetail");
  auto& sent = candidate["candidateDetail"];
  // Differs from the listed cases, so the wrapper reports it as unknown. The path to it runs
  // through three objects, which shows that the depth makes no difference.
  sent["idealEmployment"]["employmentType"]["workType"]["placementTypeEnum"] = "contract";
  // The text comes back in the letter case in which it was sent.
  sent["projectedSuitability"]["preferences"][0]["suitabilityEnum"] = "Preference";
  auto detail = read<CandidateDetailQuery>(candidate).candidateDetail();
  auto placement = detail.idealEmployment()->employmentType()->workType()->placementTypeEnum();
  // isUnknown() tells the caller that no case matched, while rawValue() still gives the text.
  EXPECT_TRUE(placement.isUnknown());
  EXPECT_EQ(placement.rawValue(), "contract");
  EXPECT_EQ(detail.projectedSuitability().preferences()[0].suitabilityEnum().rawValue(),
            "Preference");

  auto job = standInData("JobDetail");
  job["jobDetail"]["jobTypeEnum"] = "FREELANCE";
  job["jobDetail"]["fee"]["rateTypeEnum"] = "PER_HEAD";
  auto jobRead = read<JobDetailQuery>(job).jobDetail();
  EXPECT_EQ(jobRead.jobTypeEnum().rawValue(), "FREELANCE");
  // value() is the way to the typed case. It is empty for PER_HEAD, so a caller that handles the
  // listed cases has to expect nothing here.
  EXPECT_EQ(jobRead.fee()->rateTypeEnum().value(), std::nullopt);

  auto company = standInData("CompanyDetail");
  company["companyDetail"]["projectedTermsAttachment"]["typeEnum"] = "CONTRACT";
  EXPECT_EQ(read<CompanyDetailQuery>(company)
                .companyDetail()
                .projectedTermsAttachment()
                ->typeEnum()
                .rawValue(),
            "CONTRACT");
}

// Spoils one spot in a good response per row and expects an error with the right reason and path.
// Three kinds occur: a key that is gone gives missingValue, null where it is not accepted gives
// nullValue, and a JSON value of the wrong type gives couldNotConvert.
TEST(RecordQueryReadingTests, RejectsBadShapesNamingThePath) {
  using Reason = GraphQLExecutionError::Reason;
  // The operation picks the sample response and data the schema to read it with, so the two must
  // belong to the same query in a row.
  struct Case {
    std::string name;
    std::string operation;
    const SelectionSetSchema& (*data)();
    // Gets the response by reference and edits it in place.
    std::function<void(json&)> spoil;
    Reason reason;
    // Field names and list positions joined with dots, positions counted from zero, as in
    // jobDetail.folders.0.owner.
    std::string path;
  };
  // The written return type json& is needed here and in the three helpers below. Without it the
  // lambda would return a copy, and the edit would not reach the response.
  auto job = [](json& data) -> json& { return data["jobDetail"]; };
  auto contact = [](json& data) -> json& { return data["contactDetail"]; };
  auto company = [](json& data) -> json& { return data["companyDetail"]; };
  auto candidate = [](json& data) -> json& { return data["candidateDetail"]; };
  // The rows capture the helpers above by reference, which works because table and helpers live
  // until the end of the test. Paths can follow from the edit: projectedOtherContacts holds one
  // contact, so the null that push_back adds stands at position 1.
  const std::vector<Case> cases = {
      {"null root field", "ContactDetail", &selectionSetSchema<ContactDetailQuery::Data>,
       [](json& d) { d["contactDetail"] = nullptr; }, Reason::nullValue, "contactDetail"},
      {"missing optional key", "JobDetail", &selectionSetSchema<JobDetailQuery::Data>,
       [&](json& d) { job(d).erase("endDate"); }, Reason::missingValue, "jobDetail.endDate"},
      {"missing optional object key", "ContactDetail",
       &selectionSetSchema<ContactDetailQuery::Data>,
       [&](json& d) { contact(d).erase("reportsTo"); }, Reason::missingValue,
       "contactDetail.reportsTo"},
      {"Long sent as text", "JobDetail", &selectionSetSchema<JobDetailQuery::Data>,
       [&](json& d) { job(d)["workflowId"] = "1"; }, Reason::couldNotConvert,
       "jobDetail.workflowId"},
      {"nested Long sent as text", "JobDetail", &selectionSetSchema<JobDetailQuery::Data>,
       [&](json& d) { job(d)["category"]["id"] = "71"; }, Reason::couldNotConvert,
       "jobDetail.category.id"},
      {"null in non-null text", "ContactDetail", &selectionSetSchema<ContactDetailQuery::Data>,
       [&](json& d) { contact(d)["summary"] = nullptr; }, Reason::nullValue,
       "contactDetail.summary"},
      {"null element of a list of records", "JobDetail", &selectionSetSchema<JobDetailQuery::Data>,
       [&](json& d) { job(d)["projectedOtherContacts"].push_back(nullptr); }, Reason::nullValue,
       "jobDetail.projectedOtherContacts.1"},
      {"null job folder owner", "JobDetail", &selectionSetSchema<JobDetailQuery::Data>,
       [&](json& d) { job(d)["folders"][0]["owner"] = nullptr; }, Reason::nullValue,
       "jobDetail.folders.0.owner"},
      {"null address line", "CompanyDetail", &selectionSetSchema<CompanyDetailQuery::Data>,
       [&](json& d) { company(d)["address"]["lines"][1] = nullptr; }, Reason::nullValue,
       "companyDetail.address.lines.1"},
      {"address without postal code", "ContactDetail",
       &selectionSetSchema<ContactDetailQuery::Data>,
       [&](json& d) { contact(d)["projectedCompany"]["address"].erase("postalCode"); },
       Reason::missingValue, "contactDetail.projectedCompany.address.postalCode"},
      {"null terms type", "CompanyDetail", &selectionSetSchema<CompanyDetailQuery::Data>,
       [&](json& d) { company(d)["projectedTermsAttachment"]["typeEnum"] = nullptr; },
       Reason::nullValue, "companyDetail.projectedTermsAttachment.typeEnum"},
      {"null custom-field value object", "CandidateDetail",
       &selectionSetSchema<CandidateDetailQuery::Data>,
       [&](json& d) { candidate(d)["customFields"][2]["value"] = nullptr; }, Reason::nullValue,
       "candidateDetail.customFields.2.value"},
      {"null placement type", "CandidateDetail", &selectionSetSchema<CandidateDetailQuery::Data>,
       [&](json& d) {
         // Long path on purpose: it passes through a list, and the reported path has to contain
         // the position 0 between the field names.
         candidate(
             d)["idealEmployment"]["otherEmploymentTypes"][0]["workType"]["placementTypeEnum"] =
             nullptr;
       },
       Reason::nullValue,
       "candidateDetail.idealEmployment.otherEmploymentTypes.0.workType.placementTypeEnum"},
      {"enum sent as a number", "CandidateDetail", &selectionSetSchema<CandidateDetailQuery::Data>,
       [&](json& d) {
         // Unlisted text would be kept, as the test above shows. A number is not text at all, so
         // it is refused.
         candidate(d)["projectedSuitability"]["preferences"][1]["suitabilityEnum"] = 1;
       },
       Reason::couldNotConvert,
       "candidateDetail.projectedSuitability.preferences.1.suitabilityEnum"},
      {"null career update", "CandidateDetail", &selectionSetSchema<CandidateDetailQuery::Data>,
       [&](json& d) { candidate(d)["projectedCareerUpdate"] = nullptr; }, Reason::nullValue,
       "candidateDetail.projectedCareerUpdate"},
      {"attachment without expiresAt", "CandidateDocuments",
       &selectionSetSchema<CandidateDocumentsQuery::Data>,
       [](json& d) { d["candidateDetail"]["projectedAttachments"][0].erase("expiresAt"); },
       Reason::missingValue, "candidateDetail.projectedAttachments.0.expiresAt"},
      {"attachment id sent as text", "JobDocuments", &selectionSetSchema<JobDocumentsQuery::Data>,
       [](json& d) { d["jobDetail"]["projectedAttachments"][0]["id"] = "10301"; },
       Reason::couldNotConvert, "jobDetail.projectedAttachments.0.id"},
      {"null creator", "ContactDocuments", &selectionSetSchema<ContactDocumentsQuery::Data>,
       [](json& d) { d["contactDetail"]["projectedAttachments"][0]["createdBy"] = nullptr; },
       Reason::nullValue, "contactDetail.projectedAttachments.0.createdBy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fetched anew for each row, so an edit does not carry over into the next one.
    auto data = standInData(c.operation);
    // Makes sure that the response is good before it is spoiled; otherwise an error below might
    // have nothing to do with the edit. A failure here ends the test with the remaining rows
    // unread.
    ASSERT_NO_THROW(GraphQLExecutor::execute(c.data(), data));
    c.spoil(data);
    // Caught by hand, because the reason and the path of the error are to be compared and not just
    // its type.
    try {
      GraphQLExecutor::execute(c.data(), data);
      // Reached when the spoiled response was accepted. The failure is recorded and the loop goes
      // on with the next row.
      ADD_FAILURE() << "read a bad response";
    } catch (const GraphQLExecutionError& error) {
      EXPECT_EQ(error.reason(), c.reason);
      // The path has to name the exact spot, list positions included, and not just the record
      // around it.
      EXPECT_EQ(error.pathString(), c.path);
    }
  }
}

// Equality looks at the data that was read, through nested objects and lists. The edits are made
// one at a time, with the sample taken afresh in between, so each inequality has a single cause.
TEST(RecordQueryReadingTests, SelectionSetsCompareByTheirData) {
  auto data = standInData("ContactDetail");
  // Two separate reads of the same JSON, so equal results cannot be due to comparing an object
  // with itself.
  auto first = read<ContactDetailQuery>(data).contactDetail();
  auto second = read<ContactDetailQuery>(data).contactDetail();
  EXPECT_EQ(first, second);
  // Equal objects must hash alike, or an unordered container would hold the same record twice.
  EXPECT_EQ(std::hash<ContactDetailQuery::Data::ContactDetail>()(first),
            std::hash<ContactDetailQuery::Data::ContactDetail>()(second));

  // Changes one flag two levels below the root and leaves the name as it was.
  data["contactDetail"]["contactStatus"]["isDefault"] = true;
  auto changed = read<ContactDetailQuery>(data).contactDetail();
  EXPECT_EQ(changed.contactStatus()->name(), first.contactStatus()->name());
  EXPECT_FALSE(changed.contactStatus() == first.contactStatus());
  // The changed flag makes the enclosing contact unequal too, not just its status.
  EXPECT_FALSE(changed == first);

  data = standInData("ContactDetail");
  // The type name counts as data: another one makes the address unequal although its remaining
  // fields are the same.
  data["contactDetail"]["address"]["__typename"] = "Location";
  EXPECT_FALSE(read<ContactDetailQuery>(data).contactDetail().address() == first.address());

  data = standInData("ContactDetail");
  auto& lines = data["contactDetail"]["address"]["lines"];
  // The reference makes the swap act on data itself. The same texts in another order give a
  // different address, so lists are compared position by position.
  std::swap(lines[0], lines[1]);
  EXPECT_FALSE(read<ContactDetailQuery>(data).contactDetail().address() == first.address());

  // Each place that selects a shape has a type of its own.
  static_assert(
      !std::is_same_v<ContactDetailQuery::Data::ContactDetail::ProjectedCompany::CompanyStatus,
                      JobDetailQuery::Data::JobDetail::ProjectedCompany::CompanyStatus>);
  // Holds even within one query: the address of the parent and that of a subsidiary have separate
  // types, so code written for one does not accept the other. The check happens at compile time.
  static_assert(!std::is_same_v<
                CompanyDetailQuery::Data::CompanyDetail::ProjectedParentCompany::Address,
                CompanyDetailQuery::Data::CompanyDetail::ProjectedSubsidiaryCompany::Address>);
}

}  // namespace
