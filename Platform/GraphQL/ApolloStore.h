#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/GraphQLOperation.h"

// The client's normalised in-memory store.
//
// Every response object becomes a record. A record's key is the identity the
// schema's cache-key hook gives the object ("<group or typename>:<id>"), or,
// when the hook gives none, the object's path from the operation's root
// record: "QUERY_ROOT.userTasksByDateRange(end:\"...\",start:\"...\").items.0".
// A record holds one entry per selected field (keyed by name and arguments):
// a scalar, null, a reference to another record, or a list of these.

using CacheKey = std::string;

struct CacheReference {
  CacheKey key;
  bool operator==(const CacheReference&) const = default;
};

// A field's entry in a record.
struct RecordValue {
  std::variant<nlohmann::json, CacheReference, std::vector<RecordValue>> value;
  bool operator==(const RecordValue&) const = default;
};

struct Record {
  CacheKey key;
  std::map<std::string, RecordValue> fields;
  bool operator==(const Record&) const = default;
};

using RecordSet = std::map<CacheKey, Record>;

// The records, kept in memory for the life of the store. Each record is one
// block of CBOR under its key: a map from each field's number to the
// field's value in the encoded form ApolloStore.cpp describes. A field's key
// ("givenName", "tasks(limit:5)") is kept once, numbered in the order keys
// were first seen, rather than in every record that has the field. A row of
// a few dozen scalars takes about a fifth of what a map node per field took,
// each node with a variant and a string of its own.
class InMemoryNormalizedCache {
 public:
  // The record as a whole, made from its block.
  std::optional<Record> loadRecord(const CacheKey& key) const;
  // Adds the records; the fields of a record already present are replaced
  // one by one, its other fields stay.
  void merge(const RecordSet& records);
  void clear();
  std::vector<CacheKey> keys() const;

 private:
  friend class ApolloStore;

  // Null when there is no record under `key`.
  const std::vector<std::uint8_t>* findBlock(const CacheKey& key) const;
  // The number of a field key; none for a key no record has had.
  std::optional<std::uint64_t> fieldNumber(std::string_view fieldKey) const;
  // Replaces the fields of the record under `key` that `fields` (field key
  // to encoded value) holds, or adds the record. The new block is written in
  // `scratch` first, then kept at its size.
  void mergeFields(CacheKey key, const nlohmann::json::object_t& fields,
                   std::vector<std::uint8_t>& scratch);

  std::map<CacheKey, std::vector<std::uint8_t>> records_;
  // The field keys by number, and their numbers.
  std::vector<std::string> fieldKeys_;
  std::map<std::string, std::uint64_t, std::less<>> fieldNumbers_;
};

class ApolloStore {
 public:
  static constexpr const char* queryRootKey = "QUERY_ROOT";
  static constexpr const char* mutationRootKey = "MUTATION_ROOT";
  static constexpr const char* subscriptionRootKey = "SUBSCRIPTION_ROOT";

  explicit ApolloStore(
      std::shared_ptr<InMemoryNormalizedCache> cache = std::make_shared<InMemoryNormalizedCache>());

  // Writes checked response data of an operation into the records.
  void publish(const DataDict& data, const AnyGraphQLOperation& operation);
  // The operation's data as the records hold it, checked like a response;
  // none unless the records hold every selected field.
  std::optional<DataDict> loadData(const AnyGraphQLOperation& operation) const;
  template <class O>
  requires GraphQLOperationClass<std::remove_const_t<O>>
      std::optional<typename std::remove_const_t<O>::Data> load(std::shared_ptr<O> operation)
  const {
    auto data = loadData(AnyGraphQLOperation(std::move(operation)));
    if (!data) return std::nullopt;
    return typename std::remove_const_t<O>::Data(std::move(*data));
  }

  std::optional<Record> record(const CacheKey& key) const;
  std::vector<CacheKey> keys() const;
  void clearCache();

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<InMemoryNormalizedCache> cache_;
};
