/*
 * Holds the response data views and the descriptions of what an operation selects. Lookups rest on
 * key order: DataDictKeys sorts the wanted names once, and DataDict walks its members beside them.
 * GraphQLOutputType nests list and non-null wrappers around a named type, and SelectionSetSchema
 * prepares its fields both in selection order and in key order.
 */
#include "Platform/GraphQL/SelectionSet.h"

#include <algorithm>

#include <nlohmann/json.hpp>

DataDict::DataDict() {
  // An empty object of no document, never destroyed (as the selection sets'
  // descriptions): other threads may make one while the process exits.
  static const DataValue& empty = *new DataValue([] {
    DataDocumentBuilder builder;
    builder.startObject();
    builder.endObject();
    return builder.lastValue();
  }());
  // Sharing with an empty owner gives a pointer that is not null yet owns nothing, which suits a
  // value that is never freed.
  object_ = std::shared_ptr<const DataValue>(std::shared_ptr<const DataValue>(), &empty);
}

// The pointer aims at the root but shares ownership of the document, so the document lives as long
// as this object does.
DataDict::DataDict(std::shared_ptr<const DataDocument> document)
    : object_(document, &document->root()) {}

DataDict::DataDict(const nlohmann::json& object) : DataDict(DataDocument::fromJSON(object)) {}

nlohmann::json DataDict::toJSON() const {
  return DataDocument::toJSON(*object_);
}

namespace {

// Whether a member's key is `key`: the usual case, told without ordering them.
bool sameKey(std::string_view member, std::string_view key) {
  if (member.size() != key.size()) return false;
  for (std::size_t index = 0; index < key.size(); ++index) {
    if (member[index] != key[index]) return false;
  }
  return true;
}

}  // namespace

// Writes one pointer per key at the key's slot, so `values` needs room for keys.size() entries;
// keys not found stay null. With members a, c, d and keys b, d, the walk passes a, stops at c and
// leaves b null, then passes c and matches d. Members must be in key order, or matches would be
// skipped. Names must be distinct, as the walk moves past a matched member.
void DataDict::findMembers(const DataDictKeys& keys, const DataValue** values) const {
  std::fill_n(values, keys.size(), nullptr);
  // The members and the keys side by side, both in key order.
  const std::span<const DataMember> members = object_->members();
  auto member = members.begin();
  const auto end = members.end();
  for (const DataDictKeys::Key& key : keys.sorted()) {
    while (member != end && !sameKey(member->key(), key.name) && member->key() < key.name) {
      ++member;
    }
    // The remaining keys are already null from the fill above.
    if (member == end) return;
    if (sameKey(member->key(), key.name)) {
      values[key.slot] = &member->value();
      ++member;
    }
  }
}

// The slot keeps a name's original position through the sort: "id", "age" becomes age with slot 1,
// then id with slot 0.
DataDictKeys::DataDictKeys(const std::string_view* names, std::size_t count) {
  sorted_.reserve(count);
  for (std::size_t slot = 0; slot < count; ++slot) sorted_.push_back({names[slot], slot});
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Key& a, const Key& b) { return a.name < b.name; });
}

GraphQLOutputType GraphQLOutputType::scalar(std::string_view name, ScalarReader read) {
  GraphQLOutputType type;
  type.kind_ = Kind::scalar;
  type.name_ = name;
  type.read_ = read;
  return type;
}

GraphQLOutputType GraphQLOutputType::enumeration(std::string_view name) {
  GraphQLOutputType type;
  type.kind_ = Kind::enumeration;
  type.name_ = name;
  return type;
}

// The accessor is stored without being called, so making the type does not need the other
// selection set's schema yet.
GraphQLOutputType GraphQLOutputType::object(SchemaAccessor selectionSet) {
  GraphQLOutputType type;
  type.kind_ = Kind::object;
  type.selectionSet_ = selectionSet;
  return type;
}

GraphQLOutputType GraphQLOutputType::list(GraphQLOutputType element) {
  GraphQLOutputType type;
  type.kind_ = Kind::list;
  type.ofType_ = std::make_shared<const GraphQLOutputType>(std::move(element));
  return type;
}

GraphQLOutputType GraphQLOutputType::nonNull(GraphQLOutputType wrapped) {
  // Wrapping twice changes nothing, so a description never ends in "!!".
  if (wrapped.kind_ == Kind::nonNull) return wrapped;
  GraphQLOutputType type;
  type.kind_ = Kind::nonNull;
  type.ofType_ = std::make_shared<const GraphQLOutputType>(std::move(wrapped));
  return type;
}

std::string_view GraphQLOutputType::name() const {
  switch (kind_) {
    case Kind::scalar:
    case Kind::enumeration:
      return name_;
    case Kind::object:
      return selectionSet_().parentType().typename_;
    case Kind::list:
    case Kind::nonNull:
      return ofType_->name();
  }
  return name_;
}

// Unwraps lists and non-nulls down to the type without an inner one: for [String!]! that is
// String.
const GraphQLOutputType& GraphQLOutputType::namedType() const {
  return ofType_ ? ofType_->namedType() : *this;
}

std::string GraphQLOutputType::description() const {
  switch (kind_) {
    case Kind::list:
      return "[" + ofType_->description() + "]";
    case Kind::nonNull:
      return ofType_->description() + "!";
    default:
      return std::string(name());
  }
}

GraphQLField::GraphQLField(std::string name, GraphQLOutputType type,
                           std::vector<GraphQLArgument> arguments)
    : name_(std::move(name)), type_(std::move(type)), arguments_(std::move(arguments)) {}

GraphQLField GraphQLField::typenameField() {
  return of<std::string>("__typename");
}

// Names a field together with its argument values, sorted by argument name so that the order of
// declaration does not matter. For a field user with arguments limit and id, given 2 and "7", the
// key is user(id:"7",limit:2).
std::string GraphQLField::storeKey(const nlohmann::json& variables) const {
  if (arguments_.empty()) return name_;
  std::vector<const GraphQLArgument*> sorted;
  for (const auto& argument : arguments_) sorted.push_back(&argument);
  std::sort(sorted.begin(), sorted.end(),
            [](const auto* a, const auto* b) { return a->name < b->name; });
  std::string key = name_ + "(";
  bool first = true;
  for (const auto* argument : sorted) {
    auto value = variables.is_object() ? variables.find(argument->variable) : variables.end();
    // An argument whose variable is missing is left out, while one set to null is written as null.
    // If none is present, the key ends in "()".
    if (!variables.is_object() || value == variables.end()) continue;
    if (!first) key += ",";
    first = false;
    // Invalid UTF-8 in a value is replaced instead of making dump throw.
    key += argument->name + ":" +
           value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return key + ")";
}

SelectionSetSchema::SelectionSetSchema(const GraphQLObjectType& parentType,
                                       GraphQLSelections selections,
                                       const GraphQLSchemaInfo& schema)
    : parentType_(parentType), selections_(std::move(selections)), schema_(schema) {
  // Of several selections with the same response key the first is kept. The pointers aim into
  // selections_, so that vector must not change afterwards.
  for (const auto& field : selections_) {
    bool seen = std::any_of(fields_.begin(), fields_.end(), [&](const GraphQLField* other) {
      return other->responseKey() == field.responseKey();
    });
    if (!seen) fields_.push_back(&field);
  }
  fieldsByKey_ = fields_;
  std::sort(fieldsByKey_.begin(), fieldsByKey_.end(),
            [](const auto* a, const auto* b) { return a->responseKey() < b->responseKey(); });
  // Gives each field's place in key order, indexed by selection order: name, id, age gets the
  // ranks 2, 1, 0. The search compares pointers and always succeeds, as both lists hold the same
  // ones.
  keyRanks_.resize(fields_.size());
  for (std::size_t rank = 0; rank < fieldsByKey_.size(); ++rank) {
    const auto index = std::find(fields_.begin(), fields_.end(), fieldsByKey_[rank]);
    keyRanks_[static_cast<std::size_t>(index - fields_.begin())] = rank;
  }
}
