#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as the creator of a
// document. The "createdBy" selection sets of the four documents queries
// offer it as they are.
template <class Source>
concept CreatedByProtocol = requires(const Source& source) {
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
};

// The person who added a document. A person to `Formattable` (full name,
// initials); coded as {"firstName", "lastName", "avatarUrl"}, every key
// required.
struct CreatedBy {
  std::string firstName{};
  std::string lastName{};
  // The avatar image's address as the service sends it (may be empty).
  std::string avatarUrl{};

  std::string givenName() const { return firstName; }
  std::string familyName() const { return lastName; }

  template <CreatedByProtocol Source>
  static CreatedBy from(const Source& source) {
    return {source.firstName(), source.lastName(), source.avatarUrl()};
  }
  template <CreatedByProtocol Source>
  static std::optional<CreatedBy> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"firstName", &CreatedBy::firstName},
                      CodingKey{"lastName", &CreatedBy::lastName},
                      CodingKey{"avatarUrl", &CreatedBy::avatarUrl}};
  }

  friend bool operator==(const CreatedBy&, const CreatedBy&) = default;
};
