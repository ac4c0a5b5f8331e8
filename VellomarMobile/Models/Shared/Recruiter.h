#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/Coding.h"

// What a record of the service must offer to be read as a recruiter. The
// recruiter selection sets of the candidate, contact, company and job detail
// queries offer it as they are.
template <class Source>
concept RecruiterProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
};

// A user of the service linked to a record as one of its recruiters. A
// person to `Formattable` (full name, initials); coded as {"id",
// "firstName", "lastName", "avatarUrl"}, every key required.
struct Recruiter {
  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};
  // Not checked: an empty or odd address is kept as it is.
  std::string avatarUrl{};

  std::string givenName() const { return firstName; }
  std::string familyName() const { return lastName; }

  template <RecruiterProtocol Source>
  static Recruiter from(const Source& source) {
    return {source.id(), source.firstName(), source.lastName(), source.avatarUrl()};
  }
  template <RecruiterProtocol Source>
  static std::optional<Recruiter> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{
        CodingKey{"id", &Recruiter::id}, CodingKey{"firstName", &Recruiter::firstName},
        CodingKey{"lastName", &Recruiter::lastName}, CodingKey{"avatarUrl", &Recruiter::avatarUrl}};
  }

  friend bool operator==(const Recruiter&, const Recruiter&) = default;
};

// A list of recruiters, coded as {"data": [...]}.
struct Recruiters {
  std::vector<Recruiter> data{};

  static auto codingKeys() { return std::tuple{CodingKey{"data", &Recruiters::data}}; }

  friend bool operator==(const Recruiters&, const Recruiters&) = default;
};
