#include "Platform/GraphQL/ApolloStore.h"

#include <span>
#include <string_view>
#include <utility>

#include "Platform/GraphQL/GraphQLExecutor.h"

namespace {

const char* rootKey(GraphQLOperationType type) {
  switch (type) {
    case GraphQLOperationType::query:
      return ApolloStore::queryRootKey;
    case GraphQLOperationType::mutation:
      return ApolloStore::mutationRootKey;
    case GraphQLOperationType::subscription:
      break;
  }
  return ApolloStore::subscriptionRootKey;
}

const GraphQLOutputType& withoutNonNull(const GraphQLOutputType& type) {
  return type.kind() == GraphQLOutputType::Kind::nonNull ? type.ofType() : type;
}

// A field's value as a record's block keeps it: null, a Boolean, a number or
// text as itself; a reference as {"$ref": key}; a list as an array of encoded
// values; a scalar that is itself an object or an array (a custom scalar can
// be) as {"$json": value}. So an object is never a scalar, and an array is
// always a list.
constexpr const char* referenceMember = "$ref";
constexpr const char* scalarMember = "$json";

nlohmann::json encodeValue(RecordValue value) {
  if (auto* scalar = std::get_if<nlohmann::json>(&value.value)) {
    if (scalar->is_object() || scalar->is_array()) {
      nlohmann::json wrapped = nlohmann::json::object();
      wrapped[scalarMember] = std::move(*scalar);
      return wrapped;
    }
    return std::move(*scalar);
  }
  if (auto* reference = std::get_if<CacheReference>(&value.value)) {
    nlohmann::json encoded = nlohmann::json::object();
    encoded[referenceMember] = std::move(reference->key);
    return encoded;
  }
  nlohmann::json elements = nlohmann::json::array();
  for (RecordValue& element : std::get<std::vector<RecordValue>>(value.value)) {
    elements.push_back(encodeValue(std::move(element)));
  }
  return elements;
}

RecordValue decodeValue(nlohmann::json encoded) {
  if (encoded.is_object()) {
    if (auto reference = encoded.find(referenceMember); reference != encoded.end()) {
      return RecordValue{CacheReference{std::move(reference->get_ref<std::string&>())}};
    }
    return RecordValue{std::move(encoded[scalarMember])};
  }
  if (encoded.is_array()) {
    std::vector<RecordValue> elements;
    elements.reserve(encoded.size());
    for (nlohmann::json& element : encoded) elements.push_back(decodeValue(std::move(element)));
    return RecordValue{std::move(elements)};
  }
  return RecordValue{std::move(encoded)};
}

std::vector<std::uint8_t> encodeFields(const nlohmann::json& fields) {
  std::vector<std::uint8_t> block = nlohmann::json::to_cbor(fields);
  block.shrink_to_fit();
  return block;
}

nlohmann::json decodeFields(const std::vector<std::uint8_t>& block) {
  return nlohmann::json::from_cbor(block);
}

// The records an answer gives: each record's encoded fields under its key.
using EncodedRecords = std::map<CacheKey, nlohmann::json>;

class Normalizer {
 public:
  Normalizer(const nlohmann::json& variables, EncodedRecords& records)
      : variables_(variables), records_(records) {}

  void writeObject(const SelectionSetSchema& selectionSet, const DataDict& object,
                   const CacheKey& key) {
    // Nested objects add records of their own meanwhile: the map keeps this
    // one where it is.
    nlohmann::json& fields = records_.try_emplace(key, nlohmann::json::object()).first->second;
    for (const GraphQLField* field : selectionSet.fields()) {
      std::string fieldKey = field->storeKey(variables_);
      const DataValue* value = object.value().find(field->responseKey());
      if (!value) continue;
      RecordValue entry = writeValue(field->type(), object, *value, key, fieldKey);
      fields[std::move(fieldKey)] = encodeValue(std::move(entry));
    }
  }

 private:
  // The value's path, for an object without an identity of its own, is
  // `parentPath` "." `component`: made only for lists and objects.
  RecordValue writeValue(const GraphQLOutputType& type, const DataDict& parent,
                         const DataValue& value, const CacheKey& parentPath,
                         std::string_view component) {
    if (value.isNull()) return RecordValue{nlohmann::json(nullptr)};
    const GraphQLOutputType& nullable = withoutNonNull(type);
    switch (nullable.kind()) {
      case GraphQLOutputType::Kind::list: {
        const CacheKey path = parentPath + "." + std::string(component);
        std::vector<RecordValue> elements;
        const std::span<const DataValue> values = value.elements();
        elements.reserve(values.size());
        for (std::size_t index = 0; index < values.size(); ++index) {
          elements.push_back(
              writeValue(nullable.ofType(), parent, values[index], path, std::to_string(index)));
        }
        return RecordValue{std::move(elements)};
      }
      case GraphQLOutputType::Kind::object: {
        const SelectionSetSchema& selectionSet = nullable.selectionSet();
        const DataDict object = parent.child(value);
        CacheKey key =
            cacheKey(selectionSet, object).value_or(parentPath + "." + std::string(component));
        writeObject(selectionSet, object, key);
        return RecordValue{CacheReference{std::move(key)}};
      }
      default:
        return RecordValue{DataDocument::toJSON(value)};
    }
  }

  static std::optional<CacheKey> cacheKey(const SelectionSetSchema& selectionSet,
                                          const DataDict& object) {
    const GraphQLSchemaInfo& schema = selectionSet.schema();
    if (!schema.objectType || !schema.cacheKeyInfo) return std::nullopt;
    std::string typename_(selectionSet.parentType().typename_);
    const DataValue* given = object.value().find("__typename");
    if (given && given->isString()) typename_ = given->asString();
    const GraphQLObjectType* type = schema.objectType(typename_);
    if (!type) return std::nullopt;
    auto info = schema.cacheKeyInfo(*type, object);
    if (!info) return std::nullopt;
    return info->uniqueKeyGroup.value_or(std::string(type->typename_)) + ":" + info->id;
  }

  const nlohmann::json& variables_;
  EncodedRecords& records_;
};

// Reads the records through `LoadFields`, a function of a key to the
// record's encoded fields (none: no such record).
template <class LoadFields>
class Denormalizer {
 public:
  Denormalizer(const nlohmann::json& variables, LoadFields loadFields)
      : variables_(variables), loadFields_(std::move(loadFields)) {}

  std::optional<nlohmann::json> readObject(const SelectionSetSchema& selectionSet,
                                           const CacheKey& key) {
    std::optional<nlohmann::json> fields = loadFields_(key);
    if (!fields) return std::nullopt;
    nlohmann::json object = nlohmann::json::object();
    for (const GraphQLField* field : selectionSet.fields()) {
      auto entry = fields->find(field->storeKey(variables_));
      if (entry == fields->end()) return std::nullopt;
      // The set has one field per response key, and so reads each entry
      // once: the value is moved out of it.
      auto value = readValue(field->type(), decodeValue(std::move(*entry)));
      if (!value) return std::nullopt;
      object[field->responseKey()] = std::move(*value);
    }
    return object;
  }

 private:
  std::optional<nlohmann::json> readValue(const GraphQLOutputType& type, RecordValue entry) {
    const GraphQLOutputType& nullable = withoutNonNull(type);
    if (auto* scalar = std::get_if<nlohmann::json>(&entry.value)) return std::move(*scalar);
    if (const auto* reference = std::get_if<CacheReference>(&entry.value)) {
      if (nullable.kind() != GraphQLOutputType::Kind::object) return std::nullopt;
      return readObject(nullable.selectionSet(), reference->key);
    }
    if (nullable.kind() != GraphQLOutputType::Kind::list) return std::nullopt;
    nlohmann::json elements = nlohmann::json::array();
    for (auto& element : std::get<std::vector<RecordValue>>(entry.value)) {
      auto value = readValue(nullable.ofType(), std::move(element));
      if (!value) return std::nullopt;
      elements.push_back(std::move(*value));
    }
    return elements;
  }

  const nlohmann::json& variables_;
  LoadFields loadFields_;
};

}  // namespace

std::optional<Record> InMemoryNormalizedCache::loadRecord(const CacheKey& key) const {
  std::optional<nlohmann::json> fields = loadFields(key);
  if (!fields) return std::nullopt;
  Record record{key, {}};
  for (auto& [fieldKey, value] : fields->get_ref<nlohmann::json::object_t&>()) {
    record.fields.emplace_hint(record.fields.end(), fieldKey, decodeValue(std::move(value)));
  }
  return record;
}

void InMemoryNormalizedCache::merge(const RecordSet& records) {
  for (const auto& [key, record] : records) {
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [fieldKey, value] : record.fields) fields[fieldKey] = encodeValue(value);
    mergeFields(key, std::move(fields));
  }
}

std::optional<nlohmann::json> InMemoryNormalizedCache::loadFields(const CacheKey& key) const {
  auto found = records_.find(key);
  if (found == records_.end()) return std::nullopt;
  return decodeFields(found->second);
}

void InMemoryNormalizedCache::mergeFields(CacheKey key, nlohmann::json&& fields) {
  auto [found, added] = records_.try_emplace(std::move(key));
  if (!added) {
    nlohmann::json merged = decodeFields(found->second);
    auto& members = merged.get_ref<nlohmann::json::object_t&>();
    for (auto& [fieldKey, value] : fields.get_ref<nlohmann::json::object_t&>()) {
      members.insert_or_assign(fieldKey, std::move(value));
    }
    fields = std::move(merged);
  }
  found->second = encodeFields(fields);
}

void InMemoryNormalizedCache::clear() {
  records_.clear();
}

std::vector<CacheKey> InMemoryNormalizedCache::keys() const {
  std::vector<CacheKey> result;
  for (const auto& entry : records_) result.push_back(entry.first);
  return result;
}

ApolloStore::ApolloStore(std::shared_ptr<InMemoryNormalizedCache> cache)
    : cache_(std::move(cache)) {}

void ApolloStore::publish(const DataDict& data, const AnyGraphQLOperation& operation) {
  EncodedRecords records;
  Normalizer(operation.variables(), records)
      .writeObject(operation.responseSelectionSet(), data, rootKey(operation.operationType()));
  std::lock_guard lock(mutex_);
  while (!records.empty()) {
    auto record = records.extract(records.begin());
    cache_->mergeFields(std::move(record.key()), std::move(record.mapped()));
  }
}

std::optional<DataDict> ApolloStore::loadData(const AnyGraphQLOperation& operation) const {
  std::optional<nlohmann::json> object;
  {
    std::lock_guard lock(mutex_);
    object = Denormalizer(operation.variables(), [this](const CacheKey& key) {
               return cache_->loadFields(key);
             }).readObject(operation.responseSelectionSet(), rootKey(operation.operationType()));
  }
  if (!object) return std::nullopt;
  try {
    return GraphQLExecutor::execute(operation.responseSelectionSet(), *object);
  } catch (const GraphQLExecutionError&) {
    return std::nullopt;
  }
}

std::optional<Record> ApolloStore::record(const CacheKey& key) const {
  std::lock_guard lock(mutex_);
  return cache_->loadRecord(key);
}

std::vector<CacheKey> ApolloStore::keys() const {
  std::lock_guard lock(mutex_);
  return cache_->keys();
}

void ApolloStore::clearCache() {
  std::lock_guard lock(mutex_);
  cache_->clear();
}
