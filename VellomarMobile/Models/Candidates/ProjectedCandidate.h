#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Shared/Status.h"

// What a record of the service must offer to be read as a linked candidate.
// The linked-candidate selection set of the contact detail query offers it
// as it is.
template <class Source>
concept ProjectedCandidateProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.employerName() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  source.candidateStatus();
};

// The short form of a candidate that another record (a contact) links to.
// A person to `Formattable` by first and last name; the salutation is not
// part of the name.
//
// Coded with one key per field, in field order; "candidateStatus" is written
// only when present and read back as none when missing or null, every other
// key is required.
struct ProjectedCandidate {
  std::int64_t id = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  std::string role{};
  std::string avatarUrl{};
  std::string employerName{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::optional<Status> candidateStatus{};

  template <ProjectedCandidateProtocol Source>
  static ProjectedCandidate from(const Source& source) {
    return {.id = source.id(),
            .salutation = source.salutation(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .role = source.role(),
            .avatarUrl = source.avatarUrl(),
            .employerName = source.employerName(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .candidateStatus = Status::from(source.candidateStatus())};
  }
  template <ProjectedCandidateProtocol Source>
  static std::optional<ProjectedCandidate> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &ProjectedCandidate::id},
                      CodingKey{"salutation", &ProjectedCandidate::salutation},
                      CodingKey{"firstName", &ProjectedCandidate::firstName},
                      CodingKey{"lastName", &ProjectedCandidate::lastName},
                      CodingKey{"role", &ProjectedCandidate::role},
                      CodingKey{"avatarUrl", &ProjectedCandidate::avatarUrl},
                      CodingKey{"employerName", &ProjectedCandidate::employerName},
                      CodingKey{"city", &ProjectedCandidate::city},
                      CodingKey{"state", &ProjectedCandidate::state},
                      CodingKey{"country", &ProjectedCandidate::country},
                      CodingKey{"candidateStatus", &ProjectedCandidate::candidateStatus}};
  }
};
