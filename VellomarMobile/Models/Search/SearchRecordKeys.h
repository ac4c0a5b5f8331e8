#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/String.h"
#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Search/SearchRecord.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Models/Shared/AvatarStyle.h"
#include "VellomarMobile/Models/Shared/Status.h"

// What a record card or a record screen's header shows of a record before
// the record itself has loaded. The four record keys offer it.
template <class Card>
concept CardViewModel = requires(const Card& card) {
  { card.entityType } -> std::convertible_to<VellomarAPI::SearchRecordType>;
  { card.avatarUrl } -> std::convertible_to<std::string>;
  { card.avatarStyle() } -> std::convertible_to<AvatarStyle>;
  { card.initials() } -> std::convertible_to<std::string>;
  { card.title() } -> std::convertible_to<std::string>;
  { card.subtitle() } -> std::convertible_to<std::string>;
  { card.detail() } -> std::convertible_to<std::string>;
  { card.status } -> std::convertible_to<std::string>;
  { card.isStatusActive } -> std::convertible_to<bool>;
};

// The key of one candidate, contact, company or job: the record's id and
// what its card and its record screen's header show before the record
// loads. Record screens are opened with keys, and the recent lists keep
// them. `SearchCandidate`, `SearchContact`, `SearchCompany` and `SearchJob`
// below are its four kinds; the kind is fixed by the type.
//
// The person fields name the record's person: the candidate or contact, a
// company's contact person, a job's contact. A job's `jobTitle` is the
// job's title.
//
// Equal when every field is equal (texts as canonically equivalent forms,
// as the platform's string equality has it). Coded as one object with
// the 16 keys "id", "firstname", "lastname", "salutation", "jobtitle",
// "companyname", "emailaddress", "mobile", "phone", "avatarurl",
// "resumeUrl", "city", "state", "country", "isStatusActive", "status", all
// required; the kind is neither written nor read, so a stored key always
// reads back as its own kind.
template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey {
  static constexpr VellomarAPI::SearchRecordType entityType = Kind;

  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};
  std::string salutation{};
  std::string jobTitle{};
  std::string companyName{};
  std::string email{};
  std::string mobile{};
  std::string phone{};
  std::string avatarUrl{};
  std::string resumeUrl{};
  std::string city{};
  std::string state{};
  std::string country{};
  // Both from one `Status`: false and empty without one.
  bool isStatusActive = false;
  std::string status{};

  // The key with the texts as given and the status's flag and name.
  static SearchRecordKey make(std::int64_t id, const std::optional<Status>& status,
                              const SearchRecordKeyFields& fields = {}) {
    return {.id = id,
            .firstName = fields.firstName,
            .lastName = fields.lastName,
            .salutation = fields.salutation,
            .jobTitle = fields.jobTitle,
            .companyName = fields.companyName,
            .email = fields.email,
            .mobile = fields.mobile,
            .phone = fields.phone,
            .avatarUrl = fields.avatarUrl,
            .resumeUrl = fields.resumeUrl,
            .city = fields.city,
            .state = fields.state,
            .country = fields.country,
            .isStatusActive = status ? status->isActive : false,
            .status = status ? status->name : std::string()};
  }

  // The key of a person another record links to (a contact or candidate):
  // names, role, the given employer, photo and place; no e-mail, numbers or
  // resume. The place is read from the person's fields or, where it keeps
  // an address, from that.
  template <class Person>
  static SearchRecordKey person(const Person& person, const std::string& companyName,
                                const std::optional<Status>& status) {
    SearchRecordKeyFields fields{.firstName = person.firstName,
                                 .lastName = person.lastName,
                                 .salutation = person.salutation,
                                 .jobTitle = person.role,
                                 .companyName = companyName,
                                 .avatarUrl = person.avatarUrl};
    if constexpr (requires { person.city(); }) {
      fields.city = person.city();
      fields.state = person.state();
      fields.country = person.country();
    } else {
      fields.city = person.city;
      fields.state = person.state;
      fields.country = person.country;
    }
    return make(person.id, status, fields);
  }

  // A key with generic texts, an active "Active" status and the given id,
  // for the cards shown while a list loads.
  static SearchRecordKey placeholder(std::int64_t id = 1) {
    bool titled = Kind != VellomarAPI::SearchRecordType::candidate;
    return make(id, Status{"Active", true},
                {.firstName = "first name",
                 .lastName = "last name",
                 .salutation = titled ? "Mr" : "",
                 .jobTitle = "job title",
                 .companyName = "company name",
                 .email = "someone@example.com",
                 .city = "city",
                 .state = titled ? "state" : "",
                 .country = "country"});
  }

  std::int64_t entityId() const { return id; }
  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  // The card.
  AvatarStyle avatarStyle() const {
    bool organisation = Kind == VellomarAPI::SearchRecordType::company ||
                        Kind == VellomarAPI::SearchRecordType::job;
    return organisation ? AvatarStyle::company : AvatarStyle::person;
  }
  std::string initials() const { return Formattable::initials(*this); }
  // A person: salutation and full name. A company: its name. A job: its
  // title.
  std::string title() const {
    if constexpr (Kind == VellomarAPI::SearchRecordType::company) {
      return companyName;
    } else if constexpr (Kind == VellomarAPI::SearchRecordType::job) {
      return jobTitle;
    } else {
      return Formattable::salutationName(*this);
    }
  }
  // A person: job title and company. A company: its contact person and the
  // person's job title. A job: its company and contact person.
  std::string subtitle() const {
    if constexpr (Kind == VellomarAPI::SearchRecordType::company) {
      return Formattable::contactJob(*this);
    } else if constexpr (Kind == VellomarAPI::SearchRecordType::job) {
      return Formattable::companyContact(*this);
    } else {
      return Formattable::employment(*this);
    }
  }
  // City, state and country.
  std::string detail() const { return Formattable::cityStateCountry(*this); }

  // The design-time sample keys of the kind, read once on first use; none
  // when the sample is missing or unreadable.
  static std::optional<std::vector<SearchRecordKey>>& preview();

  // The key as an entry of the list of recent records of all kinds: no
  // application counts, no fee, no currency.
  SearchRecord searchItem() const {
    SearchRecord record;
    record.entityType = Kind;
    record.entityId = id;
    record.givenName = givenName();
    record.familyName = familyName();
    record.salutation = salutation;
    record.companyName = companyName;
    record.jobTitle = jobTitle;
    record.email = email;
    record.mobile = mobile;
    record.phone = phone;
    record.city = city;
    record.state = state;
    record.country = country;
    record.isStatusActive = isStatusActive;
    record.status = status;
    record.avatarUrl = avatarUrl;
    record.resumeUrl = resumeUrl;
    return record;
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &SearchRecordKey::id},
                      CodingKey{"firstname", &SearchRecordKey::firstName},
                      CodingKey{"lastname", &SearchRecordKey::lastName},
                      CodingKey{"salutation", &SearchRecordKey::salutation},
                      CodingKey{"jobtitle", &SearchRecordKey::jobTitle},
                      CodingKey{"companyname", &SearchRecordKey::companyName},
                      CodingKey{"emailaddress", &SearchRecordKey::email},
                      CodingKey{"mobile", &SearchRecordKey::mobile},
                      CodingKey{"phone", &SearchRecordKey::phone},
                      CodingKey{"avatarurl", &SearchRecordKey::avatarUrl},
                      CodingKey{"resumeUrl", &SearchRecordKey::resumeUrl},
                      CodingKey{"city", &SearchRecordKey::city},
                      CodingKey{"state", &SearchRecordKey::state},
                      CodingKey{"country", &SearchRecordKey::country},
                      CodingKey{"isStatusActive", &SearchRecordKey::isStatusActive},
                      CodingKey{"status", &SearchRecordKey::status}};
  }

  // Every field equal; texts by canonical equivalence (a precomposed "é"
  // equals "e" with a combining accent), case and spaces counting.
  friend bool operator==(const SearchRecordKey& lhs, const SearchRecordKey& rhs) {
    if (lhs.id != rhs.id || lhs.isStatusActive != rhs.isStatusActive) return false;
    constexpr std::array texts{
        &SearchRecordKey::firstName, &SearchRecordKey::lastName,    &SearchRecordKey::salutation,
        &SearchRecordKey::jobTitle,  &SearchRecordKey::companyName, &SearchRecordKey::email,
        &SearchRecordKey::mobile,    &SearchRecordKey::phone,       &SearchRecordKey::avatarUrl,
        &SearchRecordKey::resumeUrl, &SearchRecordKey::city,        &SearchRecordKey::state,
        &SearchRecordKey::country,   &SearchRecordKey::status};
    return std::all_of(texts.begin(), texts.end(),
                       [&](const auto text) { return canonicallyEquals(lhs.*text, rhs.*text); });
  }
};

// A list of keys of one kind, coded as {"data": [...]} ("data" required).
template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKeyList {
  std::vector<SearchRecordKey<Kind>> data{};

  static auto codingKeys() { return std::tuple{CodingKey{"data", &SearchRecordKeyList::data}}; }

  friend bool operator==(const SearchRecordKeyList&, const SearchRecordKeyList&) = default;
};

// The samples: "PreviewCandidates", "PreviewContacts", "PreviewCompanies"
// and "PreviewJobs".
template <>
std::optional<std::vector<SearchCandidate>>& SearchCandidate::preview();
template <>
std::optional<std::vector<SearchContact>>& SearchContact::preview();
template <>
std::optional<std::vector<SearchCompany>>& SearchCompany::preview();
template <>
std::optional<std::vector<SearchJob>>& SearchJob::preview();

static_assert(CardViewModel<SearchCandidate> && CardViewModel<SearchJob>);
