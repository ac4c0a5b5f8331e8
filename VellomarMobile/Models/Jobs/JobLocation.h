#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Jobs/JobNamedEntry.h"

// The area within a job's location.
struct JobAreaRole;
using JobArea = JobNamedEntry<JobAreaRole>;
template <class Source>
concept JobAreaProtocol = JobNamedEntryProtocol<Source>;

// What a record of the service must offer to be read as a job's location.
// The location selection set of the job detail query offers it as it is.
template <class Source>
concept JobLocationProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { *source.area() } -> JobAreaProtocol;
};

// Where a job is classified, with the area within it. Coded as {"id",
// "name", "area"}; the area is written only when present and read back as
// none when missing or null, the others are required.
struct JobLocation {
  std::int64_t id = 0;
  std::string name{};
  std::optional<JobArea> area{};

  template <JobLocationProtocol Source>
  static JobLocation from(const Source& source) {
    std::int64_t id = source.id();
    std::string name = source.name();
    return {id, std::move(name), JobArea::from(source.area())};
  }
  template <JobLocationProtocol Source>
  static std::optional<JobLocation> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &JobLocation::id}, CodingKey{"name", &JobLocation::name},
                      CodingKey{"area", &JobLocation::area}};
  }

  friend bool operator==(const JobLocation&, const JobLocation&) = default;
};
