#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/GraphQL/DataValue.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "Platform/GraphQL/GraphQLScalar.h"
#include "Platform/GraphQL/GraphQLSchema.h"

// Selection sets: the typed views over response data, and the selections that
// describe them.
//
// One declaration per selection set gives the client everything: the parent
// object type, the selected fields (name, arguments bound to variables, type
// with nullability at every level, taken from the accessor's C++ type) and
// the typed accessors. The document text, the strict reading of responses
// and the store's keys all come from these declarations.
//
//   struct Item : VellomarAPI::SelectionSet {
//     using SelectionSet::SelectionSet;
//     static constexpr const GraphQLObjectType& parentType = Objects::UserTask;
//     static GraphQLSelections selections() {
//       return {GraphQLField::typenameField(),
//               GraphQLField::of<Long>("id"),
//               GraphQLField::of<std::optional<std::string>>("startAt"),
//               GraphQLField::of<std::vector<Assignee>>("assignees")};
//     }
//     Long id() const { return dict.get<Long>("id"); }
//     std::optional<std::string> startAt() const {
//       return dict.get<std::optional<std::string>>("startAt");
//     }
//     std::vector<Assignee> assignees() const {
//       return dict.get<std::vector<Assignee>>("assignees");
//     }
//   };
//
// C++ types and GraphQL types: T is non-null, std::optional<T> nullable,
// std::vector<T> a list, GraphQLEnum<E> an enum, a scalar type (see
// GraphQLScalarTraits) a scalar, a selection-set type an object.

class SelectionSetSchema;
class DataDictKeys;

// ---- Response data -----------------------------------------------------------

// One response object, as checked by the client. Immutable; copies and the
// views nested in it share the one response document.
class DataDict {
 public:
  DataDict();  // an empty object
  // The whole of a document.
  explicit DataDict(std::shared_ptr<const DataDocument> document);
  // A copy of a JSON value.
  explicit DataDict(const nlohmann::json& object);

  const DataValue& value() const { return *object_; }
  // The value as JSON (a copy).
  nlohmann::json toJSON() const;
  // The value of a nested object or list element, sharing this document.
  DataDict child(const DataValue& value) const {
    return DataDict(std::shared_ptr<const DataValue>(object_, &value));
  }

  // The field under `key` as T. Reading checked data never fails; on data
  // that was not checked, a missing or mistyped value gives T's empty value.
  template <class T>
  T get(std::string_view key) const;

  // Finds the members under `keys` in one pass over this object's members:
  // values[slot] is the value under the key of that slot, or null when the
  // object has none (or is not an object). One pass costs less than a look-up
  // per field when most of an object's fields are read.
  void findMembers(const DataDictKeys& keys, const DataValue** values) const;
  // A value that findMembers found (null: none) as T, as `get` reads it.
  template <class T>
  T getFound(const DataValue* value) const;

  bool operator==(const DataDict& other) const { return *object_ == *other.object_; }
  std::size_t hashValue() const { return object_->hashValue(); }

 private:
  explicit DataDict(std::shared_ptr<const DataValue> object) : object_(std::move(object)) {}
  std::shared_ptr<const DataValue> object_;
};

// The keys that a selection set's accessors read, each with the slot that
// DataDict::findMembers fills for it (its place in `names`), in key order.
class DataDictKeys {
 public:
  struct Key {
    std::string_view name;
    std::size_t slot;
  };
  // `names` are distinct.
  DataDictKeys(const std::string_view* names, std::size_t count);

  const std::vector<Key>& sorted() const { return sorted_; }
  std::size_t size() const { return sorted_.size(); }

 private:
  std::vector<Key> sorted_;
};

// The values of an object's members, one slot for each of N keys, found
// on the first read (see DataDict::findMembers) and kept for the next. A copy
// finds them again. Views that several threads read at once may find them
// together: each writes the same values.
template <std::size_t N>
class DataDictMembers {
 public:
  DataDictMembers() = default;
  DataDictMembers(const DataDictMembers&) noexcept {}
  DataDictMembers& operator=(const DataDictMembers&) noexcept {
    found_.store(false, std::memory_order_relaxed);
    return *this;
  }

  // The value in `slot` of `dict`'s members under `keys`; null for none.
  const DataValue* value(const DataDict& dict, const DataDictKeys& keys, std::size_t slot) const {
    if (!found_.load(std::memory_order_acquire)) {
      const DataValue* values[N];
      dict.findMembers(keys, values);
      for (std::size_t index = 0; index < N; ++index) {
        values_[index].store(values[index], std::memory_order_relaxed);
      }
      found_.store(true, std::memory_order_release);
    }
    return values_[slot].load(std::memory_order_relaxed);
  }

 private:
  mutable std::atomic<bool> found_{false};
  mutable std::atomic<const DataValue*> values_[N];
};

// The base of every selection set: the held response object.
class AnySelectionSet {
 public:
  AnySelectionSet() = default;
  explicit AnySelectionSet(DataDict data) : dict(std::move(data)) {}

  // The object's type name as the response gave it (empty for a root).
  std::string typeName() const { return dict.get<std::string>("__typename"); }

  bool operator==(const AnySelectionSet& other) const { return dict == other.dict; }
  std::size_t hashValue() const { return dict.hashValue(); }

  // The response object, read by the generated accessors.
  DataDict dict;
};

// A selection set of one schema (the schema module's `SelectionSet` is
// `RootSelectionSet<SchemaMetadata>`).
template <GraphQLSchemaMetadata SchemaT>
class RootSelectionSet : public AnySelectionSet {
 public:
  using Schema = SchemaT;
  RootSelectionSet() = default;
  explicit RootSelectionSet(DataDict data) : AnySelectionSet(std::move(data)) {}
};

template <class T>
requires std::derived_from<T, AnySelectionSet>
struct std::hash<T> {
  std::size_t operator()(const T& value) const noexcept { return value.hashValue(); }
};

// ---- Selections --------------------------------------------------------------

// A GraphQL output type with its nullability at every level.
class GraphQLOutputType {
 public:
  enum class Kind { scalar, enumeration, object, list, nonNull };
  using ScalarReader = std::optional<DataValue> (*)(const DataValue&);
  using SchemaAccessor = const SelectionSetSchema& (*)();

  static GraphQLOutputType scalar(std::string_view name, ScalarReader read);
  static GraphQLOutputType enumeration(std::string_view name);
  static GraphQLOutputType object(SchemaAccessor selectionSet);
  static GraphQLOutputType list(GraphQLOutputType element);
  static GraphQLOutputType nonNull(GraphQLOutputType type);
  // The type that the accessor type T stands for.
  template <class T>
  static GraphQLOutputType of();

  Kind kind() const { return kind_; }
  // The scalar's or enum's name, or the object's type name.
  std::string_view name() const;
  // The element type of a list, the wrapped type of a non-null type.
  const GraphQLOutputType& ofType() const { return *ofType_; }
  // The innermost named type.
  const GraphQLOutputType& namedType() const;
  ScalarReader scalarReader() const { return read_; }
  const SelectionSetSchema& selectionSet() const { return selectionSet_(); }
  // The type as GraphQL writes it: "String", "[UserTask!]!".
  std::string description() const;

 private:
  GraphQLOutputType() = default;
  Kind kind_ = Kind::scalar;
  std::string_view name_;
  ScalarReader read_ = nullptr;
  SchemaAccessor selectionSet_ = nullptr;
  std::shared_ptr<const GraphQLOutputType> ofType_;
};

// A field argument bound to an operation variable: `name: $variable`.
struct GraphQLArgument {
  std::string name;
  std::string variable;

  bool operator==(const GraphQLArgument&) const = default;
};

// One selected field. The response key is the field name (aliases are not
// used).
class GraphQLField {
 public:
  GraphQLField(std::string name, GraphQLOutputType type,
               std::vector<GraphQLArgument> arguments = {});
  // A field whose accessor has the C++ type T.
  template <class T>
  static GraphQLField of(std::string name, std::vector<GraphQLArgument> arguments = {}) {
    return GraphQLField(std::move(name), GraphQLOutputType::of<T>(), std::move(arguments));
  }
  // `__typename`, non-null text, the first selection of every nested set.
  static GraphQLField typenameField();

  const std::string& name() const { return name_; }
  const std::string& responseKey() const { return name_; }
  const GraphQLOutputType& type() const { return type_; }
  const std::vector<GraphQLArgument>& arguments() const { return arguments_; }

  // The field's key in a store record: the name, followed for a field with
  // arguments by "(" name ":" JSON value, ... ")" with the arguments sorted by
  // name and their values taken from `variables` (an argument whose variable
  // is absent is left out).
  std::string storeKey(const nlohmann::json& variables) const;

 private:
  std::string name_;
  GraphQLOutputType type_;
  std::vector<GraphQLArgument> arguments_;
};

using GraphQLSelections = std::vector<GraphQLField>;

// A selection set's description: parent object type, selections (in document
// order, a field named twice kept twice) and the schema it belongs to.
class SelectionSetSchema {
 public:
  SelectionSetSchema(const GraphQLObjectType& parentType, GraphQLSelections selections,
                     const GraphQLSchemaInfo& schema);
  SelectionSetSchema(const SelectionSetSchema&) = delete;
  SelectionSetSchema& operator=(const SelectionSetSchema&) = delete;

  const GraphQLObjectType& parentType() const { return parentType_; }
  // As the document writes them.
  const GraphQLSelections& selections() const { return selections_; }
  // One per response key, in first-occurrence order: what a response holds.
  const std::vector<const GraphQLField*>& fields() const { return fields_; }
  // The same in the order of their response keys.
  const std::vector<const GraphQLField*>& fieldsByKey() const { return fieldsByKey_; }
  // Where fields()[index] stands in fieldsByKey().
  std::size_t keyRank(std::size_t index) const { return keyRanks_[index]; }
  const GraphQLSchemaInfo& schema() const { return schema_; }

 private:
  const GraphQLObjectType& parentType_;
  GraphQLSelections selections_;
  std::vector<const GraphQLField*> fields_;
  std::vector<const GraphQLField*> fieldsByKey_;
  std::vector<std::size_t> keyRanks_;
  const GraphQLSchemaInfo& schema_;
};

template <class S>
concept SelectionSetType =
    std::derived_from<S, AnySelectionSet> && std::constructible_from<S, DataDict> && requires {
  typename S::Schema;
  { S::parentType } -> std::convertible_to<const GraphQLObjectType&>;
  { S::selections() } -> std::convertible_to<GraphQLSelections>;
};

// The description of S, built once on first use and never destroyed: work on
// other threads (a result written to the store) may still read it while the
// process exits and destroys its statics.
template <SelectionSetType S>
const SelectionSetSchema& selectionSetSchema() {
  static const SelectionSetSchema& schema = *new SelectionSetSchema(
      S::parentType, S::selections(), graphQLSchemaInfo<typename S::Schema>());
  return schema;
}

// ---- Accessor types ----------------------------------------------------------

// How an accessor type maps to a GraphQL type (without the non-null mark,
// which GraphQLOutputType::of adds for every type but std::optional) and how
// its value is taken from checked data.
template <class T>
struct GraphQLOutputTraits;

template <GraphQLScalar T>
struct GraphQLOutputTraits<T> {
  static GraphQLOutputType type() {
    return GraphQLOutputType::scalar(GraphQLScalarTraits<T>::name, &GraphQLScalarTraits<T>::read);
  }
  static T decode(const DataDict&, const DataValue& value) {
    return GraphQLScalarTraits<T>::decode(value);
  }
};

template <EnumType E>
struct GraphQLOutputTraits<GraphQLEnum<E>> {
  static GraphQLOutputType type() { return GraphQLOutputType::enumeration(EnumTraits<E>::name); }
  static GraphQLEnum<E> decode(const DataDict&, const DataValue& value) {
    return GraphQLEnum<E>(std::string(value.asString()));
  }
};

template <class T>
struct GraphQLOutputTraits<std::optional<T>> {
  static GraphQLOutputType type() { return GraphQLOutputTraits<T>::type(); }
  static std::optional<T> decode(const DataDict& parent, const DataValue& value) {
    if (value.isNull()) return std::nullopt;
    return GraphQLOutputTraits<T>::decode(parent, value);
  }
};

template <class T>
struct GraphQLOutputTraits<std::vector<T>> {
  static GraphQLOutputType type() { return GraphQLOutputType::list(GraphQLOutputType::of<T>()); }
  static std::vector<T> decode(const DataDict& parent, const DataValue& value) {
    std::vector<T> elements;
    elements.reserve(value.elements().size());
    for (const DataValue& element : value.elements()) {
      elements.push_back(GraphQLOutputTraits<T>::decode(parent, element));
    }
    return elements;
  }
};

template <SelectionSetType S>
struct GraphQLOutputTraits<S> {
  static GraphQLOutputType type() { return GraphQLOutputType::object(&selectionSetSchema<S>); }
  static S decode(const DataDict& parent, const DataValue& value) {
    return value.isObject() ? S(parent.child(value)) : S(DataDict());
  }
};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

template <class T>
GraphQLOutputType GraphQLOutputType::of() {
  if constexpr (IsStdOptional<T>::value) {
    return GraphQLOutputTraits<T>::type();
  } else {
    return nonNull(GraphQLOutputTraits<T>::type());
  }
}

// The value of a field that an object does not have.
inline constexpr DataValue missingDataValue{};

template <class T>
T DataDict::get(std::string_view key) const {
  const DataValue* found = object_->find(key);
  return GraphQLOutputTraits<T>::decode(*this, found ? *found : missingDataValue);
}

template <class T>
T DataDict::getFound(const DataValue* value) const {
  return GraphQLOutputTraits<T>::decode(*this, value ? *value : missingDataValue);
}
