#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Jobs/JobNamedEntry.h"

// The subcategory chosen within a job's category.
struct JobSubcategoryRole;
using JobSubcategory = JobNamedEntry<JobSubcategoryRole>;
template <class Source>
concept JobSubcategoryProtocol = JobNamedEntryProtocol<Source>;

// What a record of the service must offer to be read as a job's category.
// The category selection set of the job detail query offers it as it is.
template <class Source>
concept JobCategoryProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { *source.subcategory() } -> JobSubcategoryProtocol;
};

// A job's category with the subcategory chosen in it. Coded as {"id",
// "name", "subcategory"}; the subcategory is written only when present and
// read back as none when missing or null, the others are required.
struct JobCategory {
  std::int64_t id = 0;
  std::string name{};
  std::optional<JobSubcategory> subcategory{};

  template <JobCategoryProtocol Source>
  static JobCategory from(const Source& source) {
    std::int64_t id = source.id();
    std::string name = source.name();
    return {id, std::move(name), JobSubcategory::from(source.subcategory())};
  }
  template <JobCategoryProtocol Source>
  static std::optional<JobCategory> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &JobCategory::id}, CodingKey{"name", &JobCategory::name},
                      CodingKey{"subcategory", &JobCategory::subcategory}};
  }

  friend bool operator==(const JobCategory&, const JobCategory&) = default;
};
