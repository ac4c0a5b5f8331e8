#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a custom field and
// its value. The custom-field selection sets of the four record detail
// queries offer both as they are.
template <class Source>
concept CustomFieldValueProtocol = requires(const Source& source) {
  { source.value() } -> std::convertible_to<std::optional<std::string>>;
  { source.multiValues() } -> std::convertible_to<std::optional<std::vector<std::string>>>;
};

template <class Source>
concept CustomFieldProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.value() } -> CustomFieldValueProtocol;
};

// What a custom field holds: one text, a list of texts, both or neither,
// exactly as received. Coded as {"value", "multiValues"}, each written only
// when present and read back as none when missing or null.
struct CustomFieldValue {
  std::optional<std::string> value{};
  std::optional<std::vector<std::string>> multiValues{};

  template <CustomFieldValueProtocol Source>
  static CustomFieldValue from(const Source& source) {
    return {source.value(), source.multiValues()};
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"value", &CustomFieldValue::value},
                      CodingKey{"multiValues", &CustomFieldValue::multiValues}};
  }

  friend bool operator==(const CustomFieldValue&, const CustomFieldValue&) = default;
};

// One of the additional named fields that the service keeps on a candidate,
// contact, company or job. Coded as {"id", "name", "value"}, all required.
struct CustomField {
  std::int64_t id = 0;
  // The row title wherever the field is shown.
  std::string name{};
  CustomFieldValue value{};

  template <CustomFieldProtocol Source>
  static CustomField from(const Source& source) {
    return {source.id(), source.name(), CustomFieldValue::from(source.value())};
  }
  template <CustomFieldProtocol Source>
  static std::optional<CustomField> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The field as one line of text: the single value when there is one (even
  // an empty one), otherwise the list joined by ", " (empty elements keep
  // their place), otherwise the empty text.
  std::string displayText() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &CustomField::id}, CodingKey{"name", &CustomField::name},
                      CodingKey{"value", &CustomField::value}};
  }

  friend bool operator==(const CustomField&, const CustomField&) = default;
};
