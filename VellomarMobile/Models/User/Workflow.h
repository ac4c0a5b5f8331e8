#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a workflow. The
// workflow selection set of the current-user query offers it as it is.
template <class Source>
concept WorkflowProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
};

// A named workflow of the user's organisation; a job names its workflow by
// `id`. Coded as {"id", "name"}, both required.
struct Workflow {
  std::int64_t id = 0;
  std::string name{};

  template <WorkflowProtocol Source>
  static Workflow from(const Source& source) {
    return {source.id(), source.name()};
  }
  template <WorkflowProtocol Source>
  static std::optional<Workflow> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Workflow::id}, CodingKey{"name", &Workflow::name}};
  }
};
