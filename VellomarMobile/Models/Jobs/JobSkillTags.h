#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a job's skill tags.
// The skill-tags selection set of the job detail query offers it as it is.
template <class Source>
concept JobSkillTagsProtocol = requires(const Source& source) {
  { source.tags() } -> std::convertible_to<std::vector<std::string>>;
  { source.matchAll() } -> std::convertible_to<bool>;
};

// The skill keywords of a job (empty ones kept), and whether a candidate
// must match all of them or any. Coded as {"tags", "matchAll"}, both
// required.
struct JobSkillTags {
  std::vector<std::string> tags{};
  bool matchAll = false;

  template <JobSkillTagsProtocol Source>
  static JobSkillTags from(const Source& source) {
    return {source.tags(), source.matchAll()};
  }
  template <JobSkillTagsProtocol Source>
  static std::optional<JobSkillTags> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // "Match all skills" or "Match any skill", localised.
  std::string matchType() const;
  // The tags that are not empty, in order, joined by ", ".
  std::string list() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"tags", &JobSkillTags::tags},
                      CodingKey{"matchAll", &JobSkillTags::matchAll}};
  }
};
