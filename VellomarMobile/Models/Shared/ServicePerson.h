#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"

class RecruiterViewModel;

// What a record of the service must offer to be read as a person linked to
// another record (its owner, one of its recruiters). The person selection
// sets of the detail queries offer it as they are.
template <class Source>
concept ServicePersonProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
};

// A user of the service linked to a record in the given role (`Owner`,
// `Recruiter`): one shape for every role, each role a type of its own. A
// person to `Formattable` (full name, initials); coded as {"id",
// "firstName", "lastName", "avatarUrl"}, every key required.
template <class Role>
struct ServicePerson {
  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};
  // The avatar image's address as the service sends it (may be empty); not
  // checked: an empty or odd address is kept as it is.
  std::string avatarUrl{};

  std::string givenName() const { return firstName; }
  std::string familyName() const { return lastName; }

  template <ServicePersonProtocol Source>
  static ServicePerson from(const Source& source) {
    return {source.id(), source.firstName(), source.lastName(), source.avatarUrl()};
  }
  // None for no source: a record without that person has none.
  template <ServicePersonProtocol Source>
  static std::optional<ServicePerson> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The design-time sample people of the role, read once on first use;
  // none when the app has no sample for them (only recruiters have one).
  static std::optional<std::vector<ServicePerson>>& preview();

  // A new view model of the person, for a view that shows them; only
  // recruiters have one (defined with `RecruiterViewModel`).
  std::shared_ptr<RecruiterViewModel> viewModel() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &ServicePerson::id},
                      CodingKey{"firstName", &ServicePerson::firstName},
                      CodingKey{"lastName", &ServicePerson::lastName},
                      CodingKey{"avatarUrl", &ServicePerson::avatarUrl}};
  }

  friend bool operator==(const ServicePerson&, const ServicePerson&) = default;
};
