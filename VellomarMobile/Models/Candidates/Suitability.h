#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/SuitabilityEnum.h"
#include "VellomarMobile/Models/Companies/ProjectedCompany.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"
#include "VellomarMobile/Models/User/WireValueCoding.h"

// Coded as its wire value ("PREFERENCE"); any other text fails with
// dataCorrupted.
template <>
struct Coding<VellomarAPI::SuitabilityEnum> : WireValueCoding<VellomarAPI::SuitabilityEnum> {};

// What a record of the service must offer to be read as one suitability
// entry and as a candidate's suitability. The suitability selection sets of
// the candidate detail query offer them as they are; the dates are the
// service's date-time texts.
template <class Source>
concept CandidatePreferenceProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.suitabilityEnum() } -> std::convertible_to<GraphQLEnum<VellomarAPI::SuitabilityEnum>>;
  { source.comments() } -> std::convertible_to<std::string>;
  { source.createdByUserName() } -> std::convertible_to<std::string>;
  { source.createdAt() } -> std::convertible_to<std::string>;
  { source.updatedAt() } -> std::convertible_to<std::string>;
  source.projectedCompany();
};

template <class Source>
concept SuitabilityProtocol = requires(const Source& source) {
  { source.preferences() } -> std::ranges::input_range;
  requires CandidatePreferenceProtocol<std::ranges::range_value_t<decltype(source.preferences())>>;
};

// Throws the DecodingError of a suitability this app does not know.
[[noreturn]] void throwUnknownSuitability();

// One company marked as preferred or excluded for a candidate, with the
// comments, who made the entry and when it was made and last changed.
//
// Coded with the field names as keys: "suitabilityEnum" as its wire value,
// the dates in the coder's date form, "company" written only when present
// and read back as none when missing or null; every other key is required.
struct CandidatePreference {
  std::int64_t id = 0;
  VellomarAPI::SuitabilityEnum suitabilityEnum = VellomarAPI::SuitabilityEnum::preference;
  std::string comments{};
  // The display name of the user who made the entry.
  std::string createdByUserName{};
  Date createdAt{};
  Date updatedAt{};
  std::optional<ProjectedCompany> company{};

  // Throws DecodingError when a date is not a date-time (see `serviceDate`)
  // or the kind is one this app does not know.
  template <CandidatePreferenceProtocol Source>
  static CandidatePreference from(const Source& source) {
    CandidatePreference preference{.id = source.id()};
    GraphQLEnum<VellomarAPI::SuitabilityEnum> kind = source.suitabilityEnum();
    if (!kind.value()) {
      throwUnknownSuitability();
    }
    preference.suitabilityEnum = *kind.value();
    preference.comments = source.comments();
    preference.createdByUserName = source.createdByUserName();
    preference.createdAt = serviceDate(std::string_view(source.createdAt()));
    preference.updatedAt = serviceDate(std::string_view(source.updatedAt()));
    preference.company = ProjectedCompany::from(source.projectedCompany());
    return preference;
  }

  // "<user name> on <short date of creation>", nothing trimmed.
  std::string createdBy() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &CandidatePreference::id},
                      CodingKey{"suitabilityEnum", &CandidatePreference::suitabilityEnum},
                      CodingKey{"comments", &CandidatePreference::comments},
                      CodingKey{"createdByUserName", &CandidatePreference::createdByUserName},
                      CodingKey{"createdAt", &CandidatePreference::createdAt},
                      CodingKey{"updatedAt", &CandidatePreference::updatedAt},
                      CodingKey{"company", &CandidatePreference::company}};
  }
};

// A candidate's suitability entries, preferences and exclusions in one list
// in the service's order. Coded as {"preferences": [...]} ("preferences"
// required).
struct Suitability {
  std::vector<CandidatePreference> preferences{};

  // An entry of a kind this app does not know (neither preference nor
  // exclusion) is left out rather than shown as one of the two.
  template <SuitabilityProtocol Source>
  static Suitability from(const Source& source) {
    Suitability suitability;
    for (const auto& preference : source.preferences()) {
      GraphQLEnum<VellomarAPI::SuitabilityEnum> kind = preference.suitabilityEnum();
      if (kind.isUnknown()) continue;
      suitability.preferences.push_back(CandidatePreference::from(preference));
    }
    return suitability;
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"preferences", &Suitability::preferences}};
  }
};
