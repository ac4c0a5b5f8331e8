#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a company's or a job's contact person offers in a service result.
// The contact of a job found by title and the primary contact of an
// interview's company offer it as they are (the latter's status and social
// links are not read).
template <class Source>
concept CompanyContactProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.email() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.mobile() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
};

// A contact person of a company or of a job. A person to `Formattable`.
//
// Coded with one key per field, in field order, all required (a missing or
// null key fails the whole decoding); other keys are ignored.
struct CompanyContact {
  std::int64_t id = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  std::string email{};
  std::string role{};
  std::string mobile{};
  std::string phone{};
  std::string avatarUrl{};

  // None for no source.
  template <CompanyContactProtocol Source>
  static std::optional<CompanyContact> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return CompanyContact{.id = source->id(),
                          .salutation = source->salutation(),
                          .firstName = source->firstName(),
                          .lastName = source->lastName(),
                          .email = source->email(),
                          .role = source->role(),
                          .mobile = source->mobile(),
                          .phone = source->phone(),
                          .avatarUrl = source->avatarUrl()};
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &CompanyContact::id},
                      CodingKey{"salutation", &CompanyContact::salutation},
                      CodingKey{"firstName", &CompanyContact::firstName},
                      CodingKey{"lastName", &CompanyContact::lastName},
                      CodingKey{"email", &CompanyContact::email},
                      CodingKey{"role", &CompanyContact::role},
                      CodingKey{"mobile", &CompanyContact::mobile},
                      CodingKey{"phone", &CompanyContact::phone},
                      CodingKey{"avatarUrl", &CompanyContact::avatarUrl}};
  }
};
