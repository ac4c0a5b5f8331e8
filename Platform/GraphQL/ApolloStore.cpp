#include "Platform/GraphQL/ApolloStore.h"

#include <span>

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

class Normalizer {
 public:
  Normalizer(const nlohmann::json& variables, RecordSet& records)
      : variables_(variables), records_(records) {}

  void writeObject(const SelectionSetSchema& selectionSet, const DataDict& object,
                   const CacheKey& key) {
    Record& record = records_[key];
    record.key = key;
    for (const GraphQLField* field : selectionSet.fields()) {
      std::string fieldKey = field->storeKey(variables_);
      const DataValue* value = object.value().find(field->responseKey());
      if (!value) continue;
      RecordValue entry = writeValue(field->type(), object, *value, key + "." + fieldKey);
      records_[key].fields[fieldKey] = std::move(entry);
    }
  }

 private:
  RecordValue writeValue(const GraphQLOutputType& type, const DataDict& parent,
                         const DataValue& value, const CacheKey& path) {
    if (value.isNull()) return RecordValue{nlohmann::json(nullptr)};
    const GraphQLOutputType& nullable = withoutNonNull(type);
    switch (nullable.kind()) {
      case GraphQLOutputType::Kind::list: {
        std::vector<RecordValue> elements;
        const std::span<const DataValue> values = value.elements();
        for (std::size_t index = 0; index < values.size(); ++index) {
          elements.push_back(writeValue(nullable.ofType(), parent, values[index],
                                        path + "." + std::to_string(index)));
        }
        return RecordValue{std::move(elements)};
      }
      case GraphQLOutputType::Kind::object: {
        const SelectionSetSchema& selectionSet = nullable.selectionSet();
        const DataDict object = parent.child(value);
        CacheKey key = cacheKey(selectionSet, object).value_or(path);
        writeObject(selectionSet, object, key);
        return RecordValue{CacheReference{key}};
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
  RecordSet& records_;
};

class Denormalizer {
 public:
  Denormalizer(const nlohmann::json& variables, const InMemoryNormalizedCache& cache)
      : variables_(variables), cache_(cache) {}

  std::optional<nlohmann::json> readObject(const SelectionSetSchema& selectionSet,
                                           const CacheKey& key) {
    auto record = cache_.loadRecord(key);
    if (!record) return std::nullopt;
    nlohmann::json object = nlohmann::json::object();
    for (const GraphQLField* field : selectionSet.fields()) {
      auto entry = record->fields.find(field->storeKey(variables_));
      if (entry == record->fields.end()) return std::nullopt;
      auto value = readValue(field->type(), entry->second);
      if (!value) return std::nullopt;
      object[field->responseKey()] = std::move(*value);
    }
    return object;
  }

 private:
  std::optional<nlohmann::json> readValue(const GraphQLOutputType& type, const RecordValue& entry) {
    const GraphQLOutputType& nullable = withoutNonNull(type);
    if (const auto* scalar = std::get_if<nlohmann::json>(&entry.value)) return *scalar;
    if (const auto* reference = std::get_if<CacheReference>(&entry.value)) {
      if (nullable.kind() != GraphQLOutputType::Kind::object) return std::nullopt;
      return readObject(nullable.selectionSet(), reference->key);
    }
    if (nullable.kind() != GraphQLOutputType::Kind::list) return std::nullopt;
    nlohmann::json elements = nlohmann::json::array();
    for (const auto& element : std::get<std::vector<RecordValue>>(entry.value)) {
      auto value = readValue(nullable.ofType(), element);
      if (!value) return std::nullopt;
      elements.push_back(std::move(*value));
    }
    return elements;
  }

  const nlohmann::json& variables_;
  const InMemoryNormalizedCache& cache_;
};

}  // namespace

std::optional<Record> InMemoryNormalizedCache::loadRecord(const CacheKey& key) const {
  auto found = records_.find(key);
  if (found == records_.end()) return std::nullopt;
  return found->second;
}

void InMemoryNormalizedCache::merge(const RecordSet& records) {
  for (const auto& [key, record] : records) {
    Record& target = records_[key];
    target.key = key;
    for (const auto& [field, value] : record.fields) target.fields[field] = value;
  }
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
  RecordSet records;
  Normalizer(operation.variables(), records)
      .writeObject(operation.responseSelectionSet(), data, rootKey(operation.operationType()));
  std::lock_guard lock(mutex_);
  cache_->merge(records);
}

std::optional<DataDict> ApolloStore::loadData(const AnyGraphQLOperation& operation) const {
  std::optional<nlohmann::json> object;
  {
    std::lock_guard lock(mutex_);
    object = Denormalizer(operation.variables(), *cache_)
                 .readObject(operation.responseSelectionSet(), rootKey(operation.operationType()));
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
