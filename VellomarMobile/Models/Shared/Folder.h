#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"

// What a record of the service must offer to be read as a folder; the dates
// are the service's date-time texts. The folder selection sets of the four
// record detail queries offer it as they are (a folder's owner, which some
// of them select, is not read).
template <class Source>
concept FolderProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.createdAt() } -> std::convertible_to<std::string>;
  { source.updatedAt() } -> std::convertible_to<std::string>;
};

// A named collection at the service to which a record belongs. Coded as
// {"id", "name", "createdAt", "updatedAt"}, all required, the dates in the
// coder's date form.
struct Folder {
  std::int64_t id = 0;
  std::string name{};
  Date createdAt{};
  Date updatedAt{};

  // Throws DecodingError when a date text is not a date-time (see
  // `serviceDate`).
  template <FolderProtocol Source>
  static Folder from(const Source& source) {
    Folder folder{.id = source.id(), .name = source.name()};
    folder.createdAt = serviceDate(source.createdAt());
    folder.updatedAt = serviceDate(source.updatedAt());
    return folder;
  }
  template <FolderProtocol Source>
  static std::optional<Folder> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Folder::id}, CodingKey{"name", &Folder::name},
                      CodingKey{"createdAt", &Folder::createdAt},
                      CodingKey{"updatedAt", &Folder::updatedAt}};
  }

  friend bool operator==(const Folder&, const Folder&) = default;
};
