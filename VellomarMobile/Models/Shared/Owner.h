#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/Coding.h"

// What a record of the service must offer to be read as an owner. The
// owner selection sets of the contact, company and job detail queries offer
// it as they are.
template <class Source>
concept OwnerProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
};

// The person who owns a contact, company or job at the service. A person to
// `Formattable` (full name, initials); coded as {"id", "firstName",
// "lastName", "avatarUrl"}, every key required.
struct Owner {
  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};
  // The avatar image's address as the service sends it (may be empty).
  std::string avatarUrl{};

  std::string givenName() const { return firstName; }
  std::string familyName() const { return lastName; }

  template <OwnerProtocol Source>
  static Owner from(const Source& source) {
    return {source.id(), source.firstName(), source.lastName(), source.avatarUrl()};
  }
  // None for no source: a record without an owner has none.
  template <OwnerProtocol Source>
  static std::optional<Owner> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Owner::id}, CodingKey{"firstName", &Owner::firstName},
                      CodingKey{"lastName", &Owner::lastName},
                      CodingKey{"avatarUrl", &Owner::avatarUrl}};
  }

  friend bool operator==(const Owner&, const Owner&) = default;
};
