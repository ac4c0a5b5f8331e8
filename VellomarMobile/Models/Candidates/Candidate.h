#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Candidates/Availability.h"
#include "VellomarMobile/Models/Candidates/CareerUpdate.h"
#include "VellomarMobile/Models/Candidates/EmergencyContact.h"
#include "VellomarMobile/Models/Candidates/IdealEmployment.h"
#include "VellomarMobile/Models/Candidates/Salary.h"
#include "VellomarMobile/Models/Candidates/SkillCategory.h"
#include "VellomarMobile/Models/Candidates/Suitability.h"
#include "VellomarMobile/Models/Contacts/ProjectedContact.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Models/Shared/CustomField.h"
#include "VellomarMobile/Models/Shared/Folder.h"
#include "VellomarMobile/Models/Shared/RecordLists.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"
#include "VellomarMobile/Models/Shared/Social.h"
#include "VellomarMobile/Models/Shared/Status.h"

// What a record of the service must offer to be read as a candidate. The
// candidate detail query's selection set offers it as it is; its nested
// selection sets offer the protocols of the candidate's parts. The two dates
// are the service's date-time texts.
template <class Source>
concept CandidateProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.jobTitle() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.employerName() } -> std::convertible_to<std::string>;
  { source.email() } -> std::convertible_to<std::string>;
  { source.otherEmails() } -> std::convertible_to<std::optional<std::vector<std::string>>>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.latestResumeUrl() } -> std::convertible_to<std::string>;
  { source.source() } -> std::convertible_to<std::string>;
  { source.mobile() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
  { source.rating() } -> std::convertible_to<std::string>;
  { source.workType() } -> std::convertible_to<std::string>;
  { source.currentSalary() } -> std::convertible_to<double>;
  { source.currentSalaryFrequency() } -> std::convertible_to<std::string>;
  { source.summary() } -> std::convertible_to<std::string>;
  { source.isContact() } -> std::convertible_to<bool>;
  { source.availableDate() } -> std::convertible_to<std::optional<std::string>>;
  { source.dateOfBirth() } -> std::convertible_to<std::optional<std::string>>;
  { source.emergencyContact() } -> EmergencyContactProtocol;
  source.projectedContact();
  source.candidateStatus();
  source.address();
  source.skillCategories();
  source.social();
  source.availability();
  source.salary();
  source.recruiters();
  source.idealEmployment();
  source.customFields();
  source.folders();
  { source.projectedSuitability() } -> SuitabilityProtocol;
  { source.projectedCareerUpdate() } -> CareerUpdateProtocol;
};

// One candidate's details as the service gave them. Texts are kept as they
// arrived (possibly empty); a part or list the service left out is absent,
// an empty list stays empty; lists keep the service's order (the skill
// tree orders its own levels). A person, a job holder (job title at
// employer) and a place (the address's city, state and country) to
// `Formattable`.
//
// Coded with one key per field, named as the field, in field order; the 14
// optional fields are written only when present and read back as none when
// missing or null, the 21 others are required. Dates take the coder's date
// form, in the nested parts too.
struct Candidate {
  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};
  std::string salutation{};
  std::string jobTitle{};
  std::string employerName{};
  std::string email{};
  std::optional<std::vector<std::string>> otherEmails{};
  std::optional<Date> dateOfBirth{};
  std::string avatarUrl{};
  // The latest resume.
  std::string resumeUrl{};
  std::optional<Status> candidateStatus{};
  std::string mobile{};
  std::string phone{};
  std::string rating{};
  std::optional<Address> address{};
  EmergencyContact emergencyContact{};
  std::optional<Social> social{};
  std::optional<std::vector<SkillCategory>> skillCategories{};
  std::optional<std::vector<Recruiter>> recruiters{};
  std::string workType{};
  std::optional<Availability> availability{};
  std::optional<Date> availableDate{};
  std::optional<Salary> salary{};
  double currentSalary = 0;
  std::string currentSalaryFrequency{};
  std::string summary{};
  std::optional<std::vector<CustomField>> customFields{};
  std::optional<IdealEmployment> idealEmployment{};
  std::optional<std::vector<Folder>> folders{};
  // Where the candidate came from.
  std::string source{};
  // Whether the candidate is a contact too; `contact` is that contact.
  bool isContact = false;
  std::optional<ProjectedContact> contact{};
  Suitability suitability{};
  CareerUpdate careerUpdate{};

  // The optional dates (the candidate's own, its availability's, its career
  // update's) are read with `optionalServiceDate`. Throws DecodingError when
  // a date that must be there (of a folder or a suitability entry) is not a
  // date-time (see `serviceDate`): the answer is refused like any
  // unreadable one.
  template <CandidateProtocol Source>
  static Candidate from(const Source& source) {
    using RecordLists::mapEach;
    Candidate candidate;
    candidate.id = source.id();
    candidate.firstName = source.firstName();
    candidate.lastName = source.lastName();
    candidate.salutation = source.salutation();
    candidate.jobTitle = source.jobTitle();
    candidate.employerName = source.employerName();
    candidate.email = source.email();
    candidate.otherEmails = source.otherEmails();
    candidate.dateOfBirth = optionalServiceDate(std::optional<std::string>(source.dateOfBirth()));
    candidate.avatarUrl = source.avatarUrl();
    candidate.resumeUrl = source.latestResumeUrl();
    candidate.candidateStatus = Status::from(source.candidateStatus());
    candidate.mobile = source.mobile();
    candidate.phone = source.phone();
    candidate.rating = source.rating();
    candidate.address = Address::from(source.address());
    candidate.emergencyContact = EmergencyContact::from(source.emergencyContact());
    candidate.social = Social::from(source.social());
    candidate.skillCategories = mapEach<SkillCategory>(source.skillCategories());
    candidate.recruiters = mapEach<Recruiter>(source.recruiters());
    candidate.workType = source.workType();
    candidate.availability = Availability::from(source.availability());
    candidate.availableDate =
        optionalServiceDate(std::optional<std::string>(source.availableDate()));
    candidate.salary = Salary::from(source.salary());
    candidate.currentSalary = source.currentSalary();
    candidate.currentSalaryFrequency = source.currentSalaryFrequency();
    candidate.summary = source.summary();
    candidate.customFields = mapEach<CustomField>(source.customFields());
    candidate.idealEmployment = IdealEmployment::from(source.idealEmployment());
    candidate.folders = mapEach<Folder>(source.folders());
    candidate.source = source.source();
    candidate.isContact = source.isContact();
    candidate.contact = ProjectedContact::from(source.projectedContact());
    candidate.suitability = Suitability::from(source.projectedSuitability());
    candidate.careerUpdate = CareerUpdate::from(source.projectedCareerUpdate());
    return candidate;
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }
  const std::string& companyName() const { return employerName; }
  // The address's; empty without an address.
  std::string city() const { return address ? address->suburb() : std::string(); }
  std::string state() const { return address ? address->state : std::string(); }
  std::string country() const { return address ? address->country : std::string(); }

  // The design-time sample candidates ("PreviewCandidates"), read once on
  // first use; none when the sample is missing or unreadable.
  static std::optional<std::vector<Candidate>>& preview();

  // The candidate's key: kind candidate, the names, job, contact data,
  // avatar, resume, place and status; inactive with an empty status text
  // without a status.
  SearchCandidate searchRecord() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Candidate::id},
                      CodingKey{"firstName", &Candidate::firstName},
                      CodingKey{"lastName", &Candidate::lastName},
                      CodingKey{"salutation", &Candidate::salutation},
                      CodingKey{"jobTitle", &Candidate::jobTitle},
                      CodingKey{"employerName", &Candidate::employerName},
                      CodingKey{"email", &Candidate::email},
                      CodingKey{"otherEmails", &Candidate::otherEmails},
                      CodingKey{"dateOfBirth", &Candidate::dateOfBirth},
                      CodingKey{"avatarUrl", &Candidate::avatarUrl},
                      CodingKey{"resumeUrl", &Candidate::resumeUrl},
                      CodingKey{"candidateStatus", &Candidate::candidateStatus},
                      CodingKey{"mobile", &Candidate::mobile},
                      CodingKey{"phone", &Candidate::phone},
                      CodingKey{"rating", &Candidate::rating},
                      CodingKey{"address", &Candidate::address},
                      CodingKey{"emergencyContact", &Candidate::emergencyContact},
                      CodingKey{"social", &Candidate::social},
                      CodingKey{"skillCategories", &Candidate::skillCategories},
                      CodingKey{"recruiters", &Candidate::recruiters},
                      CodingKey{"workType", &Candidate::workType},
                      CodingKey{"availability", &Candidate::availability},
                      CodingKey{"availableDate", &Candidate::availableDate},
                      CodingKey{"salary", &Candidate::salary},
                      CodingKey{"currentSalary", &Candidate::currentSalary},
                      CodingKey{"currentSalaryFrequency", &Candidate::currentSalaryFrequency},
                      CodingKey{"summary", &Candidate::summary},
                      CodingKey{"customFields", &Candidate::customFields},
                      CodingKey{"idealEmployment", &Candidate::idealEmployment},
                      CodingKey{"folders", &Candidate::folders},
                      CodingKey{"source", &Candidate::source},
                      CodingKey{"isContact", &Candidate::isContact},
                      CodingKey{"contact", &Candidate::contact},
                      CodingKey{"suitability", &Candidate::suitability},
                      CodingKey{"careerUpdate", &Candidate::careerUpdate}};
  }
};

// One candidate, coded as {"candidateDetail": {...}} (required).
struct CandidateDetail {
  Candidate candidateDetail{};

  static auto codingKeys() {
    return std::tuple{CodingKey{"candidateDetail", &CandidateDetail::candidateDetail}};
  }
};

// A list of candidates, coded as {"data": [...]} (required).
struct Candidates {
  std::vector<Candidate> data{};

  static auto codingKeys() { return std::tuple{CodingKey{"data", &Candidates::data}}; }
};
