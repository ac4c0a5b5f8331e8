#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a status. The
// status selection sets of the lookup, detail, task and interview results
// offer it as they are.
template <class Source>
concept StatusProtocol = requires(const Source& source) {
  { source.name() } -> std::convertible_to<std::string>;
  { source.isActive() } -> std::convertible_to<bool>;
};

// The workflow status of a candidate, contact, company, job or placement:
// its display name and whether it counts as active. Coded as {"name",
// "isActive"}, both required.
struct Status {
  std::string name{};
  bool isActive = false;

  template <StatusProtocol Source>
  static Status from(const Source& source) {
    return {source.name(), source.isActive()};
  }
  template <StatusProtocol Source>
  static std::optional<Status> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }
  // None without a name; an empty name is a name.
  static std::optional<Status> from(const std::optional<std::string>& name, bool isActive) {
    if (!name) return std::nullopt;
    return Status{*name, isActive};
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"name", &Status::name}, CodingKey{"isActive", &Status::isActive}};
  }

  friend bool operator==(const Status&, const Status&) = default;
};
