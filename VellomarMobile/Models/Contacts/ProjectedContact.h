#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Models/Shared/Status.h"

// What a record of the service must offer to be read as a linked contact.
// The linked-contact selection sets of the candidate, company and job detail
// queries offer it as they are.
template <class Source>
concept ProjectedContactProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.email() } -> std::convertible_to<std::string>;
  { source.mobile() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
  { source.employerName() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  source.contactStatus();
};

// The short form of a contact that another record links to: what a card or
// a row shows of the person, and the id that opens the contact itself. A
// person, a job holder (role at employer) and a place to `Formattable`.
//
// Equal when every field is equal. Coded with one key per field, in field
// order; "contactStatus" is written only when present and read back as none
// when missing or null, every other key is required.
struct ProjectedContact {
  std::int64_t id = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  std::string role{};
  std::string avatarUrl{};
  std::string email{};
  std::string mobile{};
  std::string phone{};
  std::string employerName{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::optional<Status> contactStatus{};

  template <ProjectedContactProtocol Source>
  static ProjectedContact from(const Source& source) {
    return {.id = source.id(),
            .salutation = source.salutation(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .role = source.role(),
            .avatarUrl = source.avatarUrl(),
            .email = source.email(),
            .mobile = source.mobile(),
            .phone = source.phone(),
            .employerName = source.employerName(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .contactStatus = Status::from(source.contactStatus())};
  }
  template <ProjectedContactProtocol Source>
  static std::optional<ProjectedContact> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }
  const std::string& jobTitle() const { return role; }
  const std::string& companyName() const { return employerName; }

  // The person's names and contact data as the texts of a record key, for
  // a record that shows its contact person on its card.
  SearchRecordKeyFields personKeyFields() const {
    return {.firstName = firstName,
            .lastName = lastName,
            .salutation = salutation,
            .email = email,
            .mobile = mobile,
            .phone = phone};
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &ProjectedContact::id},
                      CodingKey{"salutation", &ProjectedContact::salutation},
                      CodingKey{"firstName", &ProjectedContact::firstName},
                      CodingKey{"lastName", &ProjectedContact::lastName},
                      CodingKey{"role", &ProjectedContact::role},
                      CodingKey{"avatarUrl", &ProjectedContact::avatarUrl},
                      CodingKey{"email", &ProjectedContact::email},
                      CodingKey{"mobile", &ProjectedContact::mobile},
                      CodingKey{"phone", &ProjectedContact::phone},
                      CodingKey{"employerName", &ProjectedContact::employerName},
                      CodingKey{"city", &ProjectedContact::city},
                      CodingKey{"state", &ProjectedContact::state},
                      CodingKey{"country", &ProjectedContact::country},
                      CodingKey{"contactStatus", &ProjectedContact::contactStatus}};
  }

  friend bool operator==(const ProjectedContact&, const ProjectedContact&) = default;
};
