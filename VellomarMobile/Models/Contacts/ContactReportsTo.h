#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as the person a contact
// reports to. The reports-to selection set of the contact detail query
// offers it as it is.
template <class Source>
concept ContactReportsToProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
};

// The person a contact reports to: a person to `Formattable` by first and
// last name. Coded as {"id", "firstName", "lastName"}, all required.
struct ContactReportsTo {
  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};

  template <ContactReportsToProtocol Source>
  static ContactReportsTo from(const Source& source) {
    return {source.id(), source.firstName(), source.lastName()};
  }
  template <ContactReportsToProtocol Source>
  static std::optional<ContactReportsTo> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &ContactReportsTo::id},
                      CodingKey{"firstName", &ContactReportsTo::firstName},
                      CodingKey{"lastName", &ContactReportsTo::lastName}};
  }
};
