#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/GraphQLEnum.h"
#include "Platform/GraphQL/GraphQLNullable.h"
#include "Platform/GraphQL/GraphQLScalar.h"

// Values that stand as operation variables or input-object fields.
//
// `GraphQLInputTraits<T>` turns a T into its JSON value (none for an absent
// three-state value, which is left out of its object) and back. Scalars, enum
// wrappers, schema enums, three-state values, lists, input objects and raw
// JSON are input types.

template <class T>
struct GraphQLInputTraits;

template <class T>
concept GraphQLInputType = requires(const T& value, const std::optional<nlohmann::json>& json) {
  { GraphQLInputTraits<T>::encode(value) } -> std::same_as<std::optional<nlohmann::json>>;
  { GraphQLInputTraits<T>::decode(json) } -> std::same_as<T>;
};

// A type-erased input value: its JSON, or none when absent.
class GraphQLInputValue {
 public:
  GraphQLInputValue() = default;  // absent
  template <class T>
  requires(!std::same_as<std::remove_cvref_t<T>, GraphQLInputValue> &&
           GraphQLInputType<std::remove_cvref_t<T>>)
      GraphQLInputValue(const T& value)  // NOLINT(google-explicit-constructor)
      : json_(GraphQLInputTraits<std::remove_cvref_t<T>>::encode(value)) {}
  GraphQLInputValue(const char* text) : json_(nlohmann::json(text)) {}  // NOLINT

  static GraphQLInputValue fromJSON(std::optional<nlohmann::json> json) {
    GraphQLInputValue value;
    value.json_ = std::move(json);
    return value;
  }

  bool isAbsent() const { return !json_.has_value(); }
  const std::optional<nlohmann::json>& json() const { return json_; }
  template <GraphQLInputType T>
  T as() const {
    return GraphQLInputTraits<T>::decode(json_);
  }

  bool operator==(const GraphQLInputValue&) const = default;

 private:
  std::optional<nlohmann::json> json_;
};

// An input object's field dictionary: GraphQL field name to value. An absent
// value keeps its key here but is left out of the JSON object. Equality and
// hashing go by the JSON object, so absent entries and the order of storing
// do not count.
class InputDict {
 public:
  InputDict() = default;
  InputDict(std::initializer_list<std::pair<const std::string, GraphQLInputValue>> fields)
      : fields_(fields) {}
  // The dictionary of a JSON object, one present entry per member.
  static InputDict fromJSON(const nlohmann::json& object);

  // The value under `key` as T; for a missing key (which the memberwise
  // initialisers never leave) T's reading of an absent value.
  template <GraphQLInputType T>
  T get(std::string_view key) const {
    auto found = fields_.find(key);
    if (found == fields_.end()) return GraphQLInputTraits<T>::decode(std::nullopt);
    return found->second.as<T>();
  }
  void set(std::string key, GraphQLInputValue value) { fields_[std::move(key)] = std::move(value); }
  bool contains(std::string_view key) const { return fields_.find(key) != fields_.end(); }
  std::size_t size() const { return fields_.size(); }

  nlohmann::json jsonValue() const;
  bool operator==(const InputDict& other) const { return jsonValue() == other.jsonValue(); }
  std::size_t hashValue() const { return std::hash<nlohmann::json>()(jsonValue()); }

 private:
  std::map<std::string, GraphQLInputValue, std::less<>> fields_;
};

// The base of generated input objects: one stored member, the field
// dictionary `dict`; equality, hashing and the JSON value come from it.
//
//   struct UserTaskAssigneeInput : InputObject {
//     using InputObject::InputObject;
//     explicit UserTaskAssigneeInput(Long id) : InputObject({{"id", id}}) {}
//     Long id() const { return dict.get<Long>("id"); }
//     void setId(Long value) { dict.set("id", value); }
//   };
class InputObject {
 public:
  InputObject() = default;
  explicit InputObject(InputDict data) : dict(std::move(data)) {}

  nlohmann::json jsonValue() const { return dict.jsonValue(); }
  bool operator==(const InputObject& other) const { return dict == other.dict; }
  std::size_t hashValue() const { return dict.hashValue(); }

  // The fields, read and written by the generated accessors.
  InputDict dict;
};

template <class T>
requires std::derived_from<T, InputObject>
struct std::hash<T> {
  std::size_t operator()(const T& value) const noexcept { return value.hashValue(); }
};

// An operation's variables: name (without "$") to value, in declared order.
class GraphQLVariables {
 public:
  using Entry = std::pair<std::string, GraphQLInputValue>;

  GraphQLVariables() = default;
  GraphQLVariables(std::initializer_list<Entry> entries) : entries_(entries) {}

  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The value of a variable; none when the operation has no such variable.
  const GraphQLInputValue* find(std::string_view name) const;

  // The JSON object sent as "variables": absent values are left out.
  nlohmann::json jsonValue() const;

 private:
  std::vector<Entry> entries_;
};

// ---- Input traits ------------------------------------------------------------

template <GraphQLScalar T>
struct GraphQLInputTraits<T> {
  static std::optional<nlohmann::json> encode(const T& value) {
    return GraphQLScalarTraits<T>::encode(value);
  }
  static T decode(const std::optional<nlohmann::json>& json) {
    return GraphQLScalarTraits<T>::decode(json ? DataDocument::scalarView(*json) : DataValue());
  }
};

template <EnumType E>
struct GraphQLInputTraits<GraphQLEnum<E>> {
  static std::optional<nlohmann::json> encode(const GraphQLEnum<E>& value) {
    return nlohmann::json(value.rawValue());
  }
  static GraphQLEnum<E> decode(const std::optional<nlohmann::json>& json) {
    return GraphQLEnum<E>(json && json->is_string() ? json->get<std::string>() : std::string());
  }
};

// A schema enum given directly: sent as its wire value. Reading back text
// that names no case gives the first case.
template <EnumType E>
struct GraphQLInputTraits<E> {
  static std::optional<nlohmann::json> encode(const E& value) {
    return nlohmann::json(std::string(rawValue(value)));
  }
  static E decode(const std::optional<nlohmann::json>& json) {
    if (json && json->is_string()) {
      if (auto known = fromRawValue<E>(json->get<std::string>())) return *known;
    }
    return EnumTraits<E>::cases[0].value;
  }
};

template <GraphQLInputType T>
struct GraphQLInputTraits<GraphQLNullable<T>> {
  static std::optional<nlohmann::json> encode(const GraphQLNullable<T>& value) {
    if (value.isAbsent()) return std::nullopt;
    if (value.isNull()) return nlohmann::json(nullptr);
    return GraphQLInputTraits<T>::encode(value.value()).value_or(nullptr);
  }
  static GraphQLNullable<T> decode(const std::optional<nlohmann::json>& json) {
    if (!json) return GraphQLNullable<T>::absent();
    if (json->is_null()) return GraphQLNullable<T>::null();
    return GraphQLNullable<T>(GraphQLInputTraits<T>::decode(json));
  }
};

template <GraphQLInputType T>
struct GraphQLInputTraits<std::vector<T>> {
  static std::optional<nlohmann::json> encode(const std::vector<T>& values) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& value : values) {
      array.push_back(GraphQLInputTraits<T>::encode(value).value_or(nullptr));
    }
    return array;
  }
  static std::vector<T> decode(const std::optional<nlohmann::json>& json) {
    std::vector<T> values;
    if (!json || !json->is_array()) return values;
    for (const auto& element : *json) values.push_back(GraphQLInputTraits<T>::decode(element));
    return values;
  }
};

template <class T>
requires std::derived_from<T, InputObject> && std::constructible_from<T, InputDict>
struct GraphQLInputTraits<T> {
  static std::optional<nlohmann::json> encode(const T& value) { return value.jsonValue(); }
  static T decode(const std::optional<nlohmann::json>& json) {
    return T(json && json->is_object() ? InputDict::fromJSON(*json) : InputDict());
  }
};

template <>
struct GraphQLInputTraits<nlohmann::json> {
  static std::optional<nlohmann::json> encode(const nlohmann::json& value) { return value; }
  static nlohmann::json decode(const std::optional<nlohmann::json>& json) {
    return json.value_or(nullptr);
  }
};
