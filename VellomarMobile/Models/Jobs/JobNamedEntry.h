#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a named entry of a
// job's classification. The stage, subcategory and area selection sets of
// the job detail query offer it as they are.
template <class Source>
concept JobNamedEntryProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
};

// An entry of the service's job classification in the given role
// (`JobStage`, `JobSubcategory`, `JobArea`): one shape, each role a type of
// its own. Its name as the service sent it (possibly empty). Coded as
// {"id", "name"}, both required.
template <class Role>
struct JobNamedEntry {
  std::int64_t id = 0;
  std::string name{};

  template <JobNamedEntryProtocol Source>
  static JobNamedEntry from(const Source& source) {
    return {source.id(), source.name()};
  }
  template <JobNamedEntryProtocol Source>
  static std::optional<JobNamedEntry> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &JobNamedEntry::id}, CodingKey{"name", &JobNamedEntry::name}};
  }

  friend bool operator==(const JobNamedEntry&, const JobNamedEntry&) = default;
};

// The stage a job is at.
struct JobStageRole;
using JobStage = JobNamedEntry<JobStageRole>;
template <class Source>
concept JobStageProtocol = JobNamedEntryProtocol<Source>;
