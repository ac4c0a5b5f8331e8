#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a document category.
// The six category selection sets of the current-user query (one per kind of
// record) offer it as they are.
template <class Source>
concept AttachmentCategoryProtocol = requires(const Source& source) {
  { source.category() } -> std::convertible_to<std::string>;
};

// A document category the user may give a document. The category's name is
// its identity: equal and hashed by the text alone (letter case counts).
// Coded as {"category"}, required.
struct AttachmentCategory {
  std::string category{};

  template <AttachmentCategoryProtocol Source>
  static AttachmentCategory from(const Source& source) {
    return {source.category()};
  }
  template <AttachmentCategoryProtocol Source>
  static std::optional<AttachmentCategory> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"category", &AttachmentCategory::category}};
  }

  friend bool operator==(const AttachmentCategory&, const AttachmentCategory&) = default;
};

template <>
struct std::hash<AttachmentCategory> {
  std::size_t operator()(const AttachmentCategory& value) const noexcept {
    return std::hash<std::string>()(value.category);
  }
};
