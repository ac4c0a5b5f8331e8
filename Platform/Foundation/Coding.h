#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/UUID.h"

// The coders themselves (see CodingKey.h for how a type takes part): only
// sources that encode or decode include this header, which brings in the
// JSON library.

// How deeply arrays and objects may nest in JSON that is read (far above
// anything real): values are copied and written recursively, so a deeper one
// is refused as corrupt rather than allowed to exhaust the stack.
inline constexpr std::size_t maximumJSONDepth = 512;

class DateFormatter;

// One step of a coding path: a key, or an index into an array.
struct CodingPathElement {
  std::string stringValue;
  std::optional<int> intValue;

  static CodingPathElement key(std::string_view name) { return {std::string(name), std::nullopt}; }
  static CodingPathElement index(int index) { return {"Index " + std::to_string(index), index}; }
  friend bool operator==(const CodingPathElement&, const CodingPathElement&) = default;
};
using CodingPath = std::vector<CodingPathElement>;

// "data[2].firstName"; "(top level)" for the empty path.
std::string describeCodingPath(const CodingPath& path);

class DecodingError : public std::runtime_error {
 public:
  enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

  DecodingError(Kind kind, CodingPath codingPath, std::string debugDescription);

  static DecodingError dataCorrupted(const CodingPath& codingPath, std::string description) {
    return DecodingError(Kind::dataCorrupted, codingPath, std::move(description));
  }

  Kind kind() const { return kind_; }
  // For keyNotFound, the path ends with the missing key.
  const CodingPath& codingPath() const { return codingPath_; }
  const std::string& debugDescription() const { return debugDescription_; }

 private:
  Kind kind_;
  CodingPath codingPath_;
  std::string debugDescription_;
};

class EncodingError : public std::runtime_error {
 public:
  EncodingError(CodingPath codingPath, std::string debugDescription);

  const CodingPath& codingPath() const { return codingPath_; }
  const std::string& debugDescription() const { return debugDescription_; }

 private:
  CodingPath codingPath_;
  std::string debugDescription_;
};

// How dates are written. The default writes seconds since the reference
// date as a number.
struct DateEncodingStrategy {
  std::function<void(Date, Encoder&)> encode;

  static DateEncodingStrategy deferredToDate();
  static DateEncodingStrategy secondsSince1970();
  static DateEncodingStrategy millisecondsSince1970();
  // Internet date-time in UTC without fractions: "2024-03-01T09:30:00Z".
  static DateEncodingStrategy iso8601();
  // The same with exactly three fraction digits: "2024-03-01T09:30:00.000Z".
  static DateEncodingStrategy iso8601Milliseconds();
  static DateEncodingStrategy formatted(std::shared_ptr<const DateFormatter> formatter);
  static DateEncodingStrategy custom(std::function<void(Date, Encoder&)> encode);
};

// How dates are read. The default reads seconds since the reference date.
// Text that a strategy cannot read fails with dataCorrupted.
struct DateDecodingStrategy {
  std::function<Date(const Decoder&)> decode;

  static DateDecodingStrategy deferredToDate();
  static DateDecodingStrategy secondsSince1970();
  static DateDecodingStrategy millisecondsSince1970();
  // Internet date-time without fractions, "Z" or a "+hh:mm" offset.
  static DateDecodingStrategy iso8601();
  // Internet date-time with or without fractions; other text fails with
  // "Invalid date: expected an ISO 8601 date-time." (never quoting the text).
  static DateDecodingStrategy iso8601OptionalMilliseconds();
  static DateDecodingStrategy formatted(std::shared_ptr<const DateFormatter> formatter);
  static DateDecodingStrategy custom(std::function<Date(const Decoder&)> decode);
};

namespace coding_detail {
// A step from a container's root JSON value to its own node. Containers
// find their node again for every write, because inserting into an ordered
// object may move the values already in it.
using PathStep = std::variant<std::string, std::size_t>;
JSON& resolve(JSON& root, const std::vector<PathStep>& steps);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
inline constexpr bool alwaysFalse = false;

template <typename T>
void encodeValue(Encoder& encoder, const T& value);
template <typename T>
T decodeValue(const Decoder& decoder);
}  // namespace coding_detail

class UnkeyedEncodingContainer;

// Writes one value: a record's keyed object, an array, or a single value.
class Encoder {
 public:
  Encoder(JSON& root, const DateEncodingStrategy& dates, CodingPath codingPath = {},
          std::vector<coding_detail::PathStep> steps = {});

  const CodingPath& codingPath() const { return codingPath_; }
  const DateEncodingStrategy& dateEncodingStrategy() const { return *dates_; }

  // Makes the value a JSON object (keeping members written before).
  KeyedEncodingContainer container();
  UnkeyedEncodingContainer unkeyedContainer();
  // Writes the value itself.
  template <typename T>
  void encode(const T& value) {
    coding_detail::encodeValue(*this, value);
  }
  void encodeNil() { node() = nullptr; }
  // The JSON value being written, for codings of raw JSON.
  JSON& node() { return coding_detail::resolve(*root_, steps_); }

 private:
  JSON* root_;
  const DateEncodingStrategy* dates_;
  CodingPath codingPath_;
  std::vector<coding_detail::PathStep> steps_;
};

class KeyedEncodingContainer {
 public:
  KeyedEncodingContainer(JSON& root, const DateEncodingStrategy& dates, CodingPath codingPath,
                         std::vector<coding_detail::PathStep> steps);

  const CodingPath& codingPath() const { return codingPath_; }

  // Writes the value under the key (a std::optional writes null when absent).
  template <typename T>
  void encode(const T& value, std::string_view key) {
    if constexpr (requires { Coding<T>::encode(*this, key, value); }) {
      Coding<T>::encode(*this, key, value);
    } else {
      JSON child;
      Encoder encoder(child, *dates_, pathWith(key));
      coding_detail::encodeValue(encoder, value);
      node()[std::string(key)] = std::move(child);
    }
  }
  // Writes the value only when present: an absent one writes no key at all.
  template <typename T>
  void encodeIfPresent(const std::optional<T>& value, std::string_view key) {
    if (value) encode(*value, key);
  }
  void encodeNil(std::string_view key) { node()[std::string(key)] = nullptr; }
  KeyedEncodingContainer nestedContainer(std::string_view key);
  UnkeyedEncodingContainer nestedUnkeyedContainer(std::string_view key);
  // An encoder for the value under the key.
  Encoder superEncoder(std::string_view key);

 private:
  JSON& node() { return coding_detail::resolve(*root_, steps_); }
  CodingPath pathWith(std::string_view key) const;

  JSON* root_;
  const DateEncodingStrategy* dates_;
  CodingPath codingPath_;
  std::vector<coding_detail::PathStep> steps_;
};

class UnkeyedEncodingContainer {
 public:
  UnkeyedEncodingContainer(JSON& root, const DateEncodingStrategy& dates, CodingPath codingPath,
                           std::vector<coding_detail::PathStep> steps);

  const CodingPath& codingPath() const { return codingPath_; }
  std::size_t count() { return node().size(); }

  template <typename T>
  void encode(const T& value) {
    JSON child;
    Encoder encoder(child, *dates_, pathWithNextIndex());
    coding_detail::encodeValue(encoder, value);
    node().push_back(std::move(child));
  }
  void encodeNil() { node().push_back(nullptr); }
  KeyedEncodingContainer nestedContainer();

 private:
  JSON& node() { return coding_detail::resolve(*root_, steps_); }
  CodingPath pathWithNextIndex();

  JSON* root_;
  const DateEncodingStrategy* dates_;
  CodingPath codingPath_;
  std::vector<coding_detail::PathStep> steps_;
};

class UnkeyedDecodingContainer;

// Reads one value: a keyed object, an array, or a single value.
class Decoder {
 public:
  Decoder(const JSON& value, const DateDecodingStrategy& dates, CodingPath codingPath = {});

  const CodingPath& codingPath() const { return codingPath_; }
  const DateDecodingStrategy& dateDecodingStrategy() const { return *dates_; }

  // Fails with typeMismatch unless the value is a JSON object (valueNotFound
  // for null).
  KeyedDecodingContainer container() const;
  UnkeyedDecodingContainer unkeyedContainer() const;
  // Reads the value itself.
  template <typename T>
  T decode() const {
    return coding_detail::decodeValue<T>(*this);
  }
  bool decodeNil() const { return value_->is_null(); }
  const JSON& json() const { return *value_; }

  // Errors about this value.
  DecodingError typeMismatch(std::string_view expected) const;
  DecodingError dataCorrupted(std::string description) const {
    return DecodingError::dataCorrupted(codingPath_, std::move(description));
  }

 private:
  const JSON* value_;
  const DateDecodingStrategy* dates_;
  CodingPath codingPath_;
};

class KeyedDecodingContainer {
 public:
  KeyedDecodingContainer(const JSON& object, const DateDecodingStrategy& dates,
                         CodingPath codingPath);

  const CodingPath& codingPath() const { return codingPath_; }
  // The keys of the object, in the order of the text.
  std::vector<std::string> allKeys() const;
  bool contains(std::string_view key) const;

  // A required key: missing fails with keyNotFound, null with valueNotFound
  // (unless T is a std::optional), a value of another kind with
  // typeMismatch.
  template <typename T>
  T decode(std::string_view key) const {
    if constexpr (requires { Coding<T>::decode(*this, key); }) {
      return Coding<T>::decode(*this, key);
    } else {
      return coding_detail::decodeValue<T>(superDecoder(key));
    }
  }
  template <typename T>
  void decode(T& into, std::string_view key) const {
    into = decode<T>(key);
  }
  // A key that may be absent: missing or null gives none; any other value is
  // read strictly.
  template <typename T>
  std::optional<T> decodeIfPresent(std::string_view key) const {
    const JSON* value = find(key);
    if (value == nullptr || value->is_null()) return std::nullopt;
    return decode<T>(key);
  }
  // True when the key holds null; keyNotFound when it is missing.
  bool decodeNil(std::string_view key) const;
  KeyedDecodingContainer nestedContainer(std::string_view key) const;
  UnkeyedDecodingContainer nestedUnkeyedContainer(std::string_view key) const;
  // A decoder for the value under the key; keyNotFound when it is missing.
  Decoder superDecoder(std::string_view key) const;

 private:
  const JSON* find(std::string_view key) const;
  CodingPath pathWith(std::string_view key) const;

  const JSON* object_;
  const DateDecodingStrategy* dates_;
  CodingPath codingPath_;
};

class UnkeyedDecodingContainer {
 public:
  UnkeyedDecodingContainer(const JSON& array, const DateDecodingStrategy& dates,
                           CodingPath codingPath);

  const CodingPath& codingPath() const { return codingPath_; }
  std::size_t count() const { return array_->size(); }
  bool isAtEnd() const { return currentIndex_ >= array_->size(); }
  std::size_t currentIndex() const { return currentIndex_; }

  // Reads the next element; valueNotFound past the end.
  template <typename T>
  T decode() {
    Decoder decoder = next();
    T value = coding_detail::decodeValue<T>(decoder);
    ++currentIndex_;
    return value;
  }
  // True (and moves on) when the next element is null.
  bool decodeNil();

 private:
  Decoder next() const;

  const JSON* array_;
  const DateDecodingStrategy* dates_;
  CodingPath codingPath_;
  std::size_t currentIndex_ = 0;
};

// ---- Codings of the platform's own value types ----

template <>
struct Coding<bool> {
  static void encode(Encoder& encoder, bool value) { encoder.node() = value; }
  static bool decode(const Decoder& decoder);
};

template <typename T>
struct Coding<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void encode(Encoder& encoder, T value) { encoder.node() = value; }
  static T decode(const Decoder& decoder) {
    if constexpr (std::is_signed_v<T>) {
      return checkedCast(decodeSigned(decoder), decoder);
    } else {
      return checkedCast(decodeUnsigned(decoder), decoder);
    }
  }

 private:
  static std::int64_t decodeSigned(const Decoder& decoder);
  static std::uint64_t decodeUnsigned(const Decoder& decoder);
  template <typename Wide>
  static T checkedCast(Wide value, const Decoder& decoder) {
    if (!std::in_range<T>(value)) {
      throw decoder.dataCorrupted("Parsed JSON number does not fit.");
    }
    return static_cast<T>(value);
  }
};

namespace coding_detail {
std::int64_t decodeInt64(const Decoder& decoder);
std::uint64_t decodeUInt64(const Decoder& decoder);
double decodeDouble(const Decoder& decoder);
}  // namespace coding_detail

template <typename T>
std::int64_t
Coding<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>::decodeSigned(
    const Decoder& decoder) {
  return coding_detail::decodeInt64(decoder);
}
template <typename T>
std::uint64_t
Coding<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>::decodeUnsigned(
    const Decoder& decoder) {
  return coding_detail::decodeUInt64(decoder);
}

template <typename T>
struct Coding<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void encode(Encoder& encoder, T value);
  static T decode(const Decoder& decoder) {
    return static_cast<T>(coding_detail::decodeDouble(decoder));
  }
};

namespace coding_detail {
void encodeDouble(Encoder& encoder, double value);
}
template <typename T>
void Coding<T, std::enable_if_t<std::is_floating_point_v<T>>>::encode(Encoder& encoder, T value) {
  coding_detail::encodeDouble(encoder, static_cast<double>(value));
}

template <>
struct Coding<std::string> {
  static void encode(Encoder& encoder, const std::string& value) { encoder.node() = value; }
  static std::string decode(const Decoder& decoder);
};

// Dates follow the coder's date strategy.
template <>
struct Coding<Date> {
  static void encode(Encoder& encoder, Date value);
  static Date decode(const Decoder& decoder);
};

// Base64 text.
template <>
struct Coding<Data> {
  static void encode(Encoder& encoder, const Data& value);
  static Data decode(const Decoder& decoder);
};

// The absolute string.
template <>
struct Coding<URL> {
  static void encode(Encoder& encoder, const URL& value);
  static URL decode(const Decoder& decoder);
};

// The upper-case text form.
template <>
struct Coding<UUID> {
  static void encode(Encoder& encoder, const UUID& value);
  static UUID decode(const Decoder& decoder);
};

// Raw JSON, passed through. A value nested deeper than maximumJSONDepth is
// refused (dataCorrupted, EncodingError) before it is copied.
template <>
struct Coding<JSON> {
  static void encode(Encoder& encoder, const JSON& value);
  static JSON decode(const Decoder& decoder);
};
template <>
struct Coding<nlohmann::json> {
  static void encode(Encoder& encoder, const nlohmann::json& value);
  static nlohmann::json decode(const Decoder& decoder);
};

// Null when absent.
template <typename T>
struct Coding<std::optional<T>> {
  static void encode(Encoder& encoder, const std::optional<T>& value) {
    if (value) {
      coding_detail::encodeValue(encoder, *value);
    } else {
      encoder.encodeNil();
    }
  }
  static std::optional<T> decode(const Decoder& decoder) {
    if (decoder.decodeNil()) return std::nullopt;
    return coding_detail::decodeValue<T>(decoder);
  }
};

template <typename T>
struct Coding<std::vector<T>> {
  static void encode(Encoder& encoder, const std::vector<T>& values) {
    auto container = encoder.unkeyedContainer();
    for (const auto& value : values) container.encode(value);
  }
  static std::vector<T> decode(const Decoder& decoder) {
    auto container = decoder.unkeyedContainer();
    std::vector<T> values;
    values.reserve(container.count());
    while (!container.isAtEnd()) values.push_back(container.template decode<T>());
    return values;
  }
};

template <typename T>
struct Coding<std::map<std::string, T>> {
  static void encode(Encoder& encoder, const std::map<std::string, T>& values) {
    auto container = encoder.container();
    for (const auto& [key, value] : values) container.encode(value, key);
  }
  static std::map<std::string, T> decode(const Decoder& decoder) {
    auto container = decoder.container();
    std::map<std::string, T> values;
    for (const auto& key : container.allKeys()) values.emplace(key, container.decode<T>(key));
    return values;
  }
};

namespace coding_detail {

template <typename T>
void encodeWithCodingKeys(Encoder& encoder, const T& value) {
  auto container = encoder.container();
  std::apply(
      [&](const auto&... keys) {
        (
            [&](const auto& key) {
              const auto& field = value.*(key.member);
              using Field = std::remove_cvref_t<decltype(field)>;
              if constexpr (IsOptional<Field>::value) {
                container.encodeIfPresent(field, key.name);
              } else {
                container.encode(field, key.name);
              }
            }(keys),
            ...);
      },
      T::codingKeys());
}

template <typename T>
T decodeWithCodingKeys(const Decoder& decoder) {
  auto container = decoder.container();
  T value{};
  std::apply(
      [&](const auto&... keys) {
        (
            [&](const auto& key) {
              auto& field = value.*(key.member);
              using Field = std::remove_cvref_t<decltype(field)>;
              if constexpr (IsOptional<Field>::value) {
                field = container.template decodeIfPresent<typename Field::value_type>(key.name);
              } else {
                field = container.template decode<Field>(key.name);
              }
            }(keys),
            ...);
      },
      T::codingKeys());
  return value;
}

template <typename T>
void encodeValue(Encoder& encoder, const T& value) {
  if constexpr (requires { Coding<T>::encode(encoder, value); }) {
    Coding<T>::encode(encoder, value);
  } else if constexpr (requires { value.encode(encoder); }) {
    value.encode(encoder);
  } else if constexpr (requires { T::codingKeys(); }) {
    encodeWithCodingKeys(encoder, value);
  } else {
    static_assert(alwaysFalse<T>,
                  "give the type codingKeys(), an encode(Encoder&) member or a Coding<T>");
  }
}

template <typename T>
T decodeValue(const Decoder& decoder) {
  if constexpr (requires { Coding<T>::decode(decoder); }) {
    return Coding<T>::decode(decoder);
  } else if constexpr (requires { T::decode(decoder); }) {
    return T::decode(decoder);
  } else if constexpr (requires { T::codingKeys(); }) {
    return decodeWithCodingKeys<T>(decoder);
  } else {
    static_assert(alwaysFalse<T>,
                  "give the type codingKeys(), a static decode(const Decoder&) or a Coding<T>");
  }
}

}  // namespace coding_detail
