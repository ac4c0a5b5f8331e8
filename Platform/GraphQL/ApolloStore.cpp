#include "Platform/GraphQL/ApolloStore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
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

// Appends an item's head as to_cbor writes it: its major type, and the
// argument in the fewest bytes.
void writeHead(std::vector<std::uint8_t>& out, std::uint8_t major, std::uint64_t argument) {
  const auto type = static_cast<std::uint8_t>(major << 5);
  if (argument < 24) {
    out.push_back(static_cast<std::uint8_t>(type | argument));
    return;
  }
  std::uint8_t info = 24;  // 1 byte; then 2, 4 or 8
  std::size_t size = 1;
  while (size < 8 && argument >> (8 * size) != 0) {
    size *= 2;
    ++info;
  }
  out.push_back(static_cast<std::uint8_t>(type | info));
  for (std::size_t index = size; index-- > 0;) {
    out.push_back(static_cast<std::uint8_t>(argument >> (8 * index)));
  }
}

// Reads CBOR as to_cbor writes JSON values: every length given up front,
// floats in single or double precision. It takes each text whole, where from_cbor
// reads it byte by byte and then copies it, which made reading a record
// several times slower than copying one of the maps the store once kept.
class CBORReader {
 public:
  // An item's first byte (its major type and additional information), and
  // the argument that follows it in 0 to 8 bytes, big-endian.
  struct Head {
    std::uint8_t major = 0;
    std::uint8_t info = 0;
    std::uint64_t argument = 0;
  };

  CBORReader(const std::uint8_t* next, const std::uint8_t* end) : next_(next), end_(end) {}

  const std::uint8_t* position() const { return next_; }

  bool head(Head& head) {
    if (next_ == end_) return false;
    head.major = *next_ >> 5;
    head.info = *next_ & 0x1F;
    ++next_;
    if (head.info < 24) {
      head.argument = head.info;
      return true;
    }
    if (head.info > 27) return false;  // reserved, or of no given length
    const std::size_t size = std::size_t{1} << (head.info - 24);
    if (remaining() < size) return false;
    head.argument = 0;
    for (std::size_t index = 0; index < size; ++index) {
      head.argument = head.argument << 8 | *next_++;
    }
    return true;
  }

  bool text(std::uint64_t size, std::string_view& text) {
    if (size > remaining()) return false;
    text = std::string_view(reinterpret_cast<const char*>(next_), size);
    next_ += size;
    return true;
  }

  // Passes over the next item, whatever it holds.
  bool skip() {
    Head item;
    if (!head(item)) return false;
    switch (item.major) {
      case 2:
      case 3:
        if (item.argument > remaining()) return false;
        next_ += item.argument;
        return true;
      case 4:
      case 5: {
        const std::uint64_t items = item.major == 5 ? 2 : 1;
        for (std::uint64_t index = 0; index < item.argument; ++index) {
          for (std::uint64_t part = 0; part < items; ++part) {
            if (!skip()) return false;
          }
        }
        return true;
      }
      case 6:
        return skip();
      default:
        return true;
    }
  }

  // The next item as JSON. False for what it leaves to from_cbor: NaN and
  // the infinities (which to_cbor writes at half precision), a binary value.
  bool read(nlohmann::json& value) {
    Head item;
    if (!head(item)) return false;
    switch (item.major) {
      case 0:
        value = item.argument;
        return true;
      case 1:
        if (item.argument > static_cast<std::uint64_t>(INT64_MAX)) return false;
        value = -1 - static_cast<std::int64_t>(item.argument);
        return true;
      case 3: {
        std::string_view contents;
        if (!text(item.argument, contents)) return false;
        value = std::string(contents);
        return true;
      }
      case 4: {
        // Each element takes a byte at least.
        if (item.argument > remaining()) return false;
        value = nlohmann::json::array();
        auto& elements = value.get_ref<nlohmann::json::array_t&>();
        elements.resize(item.argument);
        for (nlohmann::json& element : elements) {
          if (!read(element)) return false;
        }
        return true;
      }
      case 5: {
        value = nlohmann::json::object();
        auto& members = value.get_ref<nlohmann::json::object_t&>();
        for (std::uint64_t index = 0; index < item.argument; ++index) {
          Head key;
          std::string_view name;
          if (!head(key) || key.major != 3 || !text(key.argument, name)) return false;
          // to_cbor writes the members in key order: each goes at the end.
          auto member = members.emplace_hint(members.end(), std::string(name), nullptr);
          if (!read(member->second)) return false;
        }
        return true;
      }
      case 7:
        return readSimple(item, value);
      default:
        return false;
    }
  }

 private:
  static bool readSimple(const Head& item, nlohmann::json& value) {
    switch (item.info) {
      case 20:
        value = false;
        return true;
      case 21:
        value = true;
        return true;
      case 22:
        value = nullptr;
        return true;
      case 26: {
        float number = 0;
        const auto bits = static_cast<std::uint32_t>(item.argument);
        std::memcpy(&number, &bits, sizeof number);
        value = static_cast<double>(number);
        return true;
      }
      case 27: {
        double number = 0;
        std::memcpy(&number, &item.argument, sizeof number);
        value = number;
        return true;
      }
      default:
        return false;
    }
  }

  std::size_t remaining() const { return static_cast<std::size_t>(end_ - next_); }

  const std::uint8_t* next_;
  const std::uint8_t* end_;
};

nlohmann::json decodeItem(const std::uint8_t* begin, const std::uint8_t* end) {
  nlohmann::json value;
  CBORReader reader(begin, end);
  if (reader.read(value) && reader.position() == end) return value;
  return nlohmann::json::from_cbor(begin, end);
}

// A record's block with its fields found: a field's value is decoded only
// when it is read, and copied as it is when a merge keeps it. The fields are
// in the order of their numbers, as the block's writer puts them.
class RecordBlock {
 public:
  // Of a record not yet kept: no fields.
  RecordBlock() = default;

  explicit RecordBlock(const std::vector<std::uint8_t>& block) {
    const std::uint8_t* end = block.data() + block.size();
    CBORReader reader(block.data(), end);
    CBORReader::Head object;
    bool found = reader.head(object) && object.major == 5 && object.argument <= block.size();
    if (found) fields_.reserve(object.argument);
    for (std::uint64_t index = 0; found && index < object.argument; ++index) {
      CBORReader::Head key;
      Field field;
      field.begin = reader.position();
      found = reader.head(key) && key.major == 0;
      field.number = key.argument;
      field.value = reader.position();
      found = found && reader.skip();
      field.end = reader.position();
      fields_.push_back(field);
    }
    if (!found || reader.position() != end) {
      throw std::logic_error("A record's block is not an object of its fields.");
    }
  }

  // The encoded value of the field with the number; none when the record
  // has no such field.
  std::optional<nlohmann::json> field(std::uint64_t number) const {
    auto found = std::lower_bound(
        fields_.begin(), fields_.end(), number,
        [](const Field& field, std::uint64_t number) { return field.number < number; });
    if (found == fields_.end() || found->number != number) return std::nullopt;
    return decodeItem(found->value, found->end);
  }

  // Every field: its number and encoded value.
  std::vector<std::pair<std::uint64_t, nlohmann::json>> fields() const {
    std::vector<std::pair<std::uint64_t, nlohmann::json>> fields;
    fields.reserve(fields_.size());
    for (const Field& field : fields_) {
      fields.emplace_back(field.number, decodeItem(field.value, field.end));
    }
    return fields;
  }

  // A field a merge writes: its number and encoded value.
  using Given = std::pair<std::uint64_t, const nlohmann::json*>;

  // Writes into `out` the block of this record with the fields `given` (in
  // the order of their numbers) in place of its own of the same numbers.
  void writeMerged(const std::vector<Given>& given, std::vector<std::uint8_t>& out) const {
    std::size_t count = 0;
    walk(
        given, [&](const Field&) { ++count; }, [&](const Given&) { ++count; });
    out.clear();
    writeHead(out, 5, count);
    walk(
        given, [&](const Field& field) { out.insert(out.end(), field.begin, field.end); },
        [&](const Given& member) {
          writeHead(out, 0, member.first);
          nlohmann::json::to_cbor(*member.second, out);
        });
  }

 private:
  struct Field {
    const std::uint8_t* begin = nullptr;  // of its number
    std::uint64_t number = 0;
    const std::uint8_t* value = nullptr;
    const std::uint8_t* end = nullptr;
  };

  // Goes through the fields of the merge in the order of their numbers:
  // `kept` for each field of this record that `given` does not replace,
  // `write` for each field given.
  template <class Kept, class Write>
  void walk(const std::vector<Given>& given, Kept kept, Write write) const {
    auto next = given.begin();
    for (const Field& field : fields_) {
      while (next != given.end() && next->first < field.number) write(*next++);
      if (next != given.end() && next->first == field.number) {
        write(*next++);
      } else {
        kept(field);
      }
    }
    while (next != given.end()) write(*next++);
  }

  std::vector<Field> fields_;
};

// The records an answer gives: each record's encoded fields under its key.
using EncodedRecords = std::map<CacheKey, nlohmann::json::object_t>;

class Normalizer {
 public:
  Normalizer(const nlohmann::json& variables, EncodedRecords& records)
      : variables_(variables), records_(records) {}

  void writeObject(const SelectionSetSchema& selectionSet, const DataDict& object,
                   const CacheKey& key) {
    // Nested objects add records of their own meanwhile: the map keeps this
    // one where it is.
    nlohmann::json::object_t& fields = records_[key];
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

// Reads the records through `Cache`, which gives a key's record block
// (`findBlock`, null: no such record) and a field key's number
// (`fieldNumber`, none: no record has the field).
template <class Cache>
class Denormalizer {
 public:
  Denormalizer(const nlohmann::json& variables, const Cache& cache)
      : variables_(variables), cache_(cache) {}

  std::optional<nlohmann::json> readObject(const SelectionSetSchema& selectionSet,
                                           const CacheKey& key) {
    const std::vector<std::uint8_t>* block = cache_.findBlock(key);
    if (!block) return std::nullopt;
    const RecordBlock record(*block);
    nlohmann::json object = nlohmann::json::object();
    for (const GraphQLField* field : selectionSet.fields()) {
      const auto number = cache_.fieldNumber(field->storeKey(variables_));
      if (!number) return std::nullopt;
      auto entry = record.field(*number);
      if (!entry) return std::nullopt;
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
  const Cache& cache_;
};

}  // namespace

std::optional<Record> InMemoryNormalizedCache::loadRecord(const CacheKey& key) const {
  const std::vector<std::uint8_t>* block = findBlock(key);
  if (!block) return std::nullopt;
  Record record{key, {}};
  for (auto& [number, value] : RecordBlock(*block).fields()) {
    record.fields.emplace(fieldKeys_[number], decodeValue(std::move(value)));
  }
  return record;
}

void InMemoryNormalizedCache::merge(const RecordSet& records) {
  std::vector<std::uint8_t> scratch;
  for (const auto& [key, record] : records) {
    nlohmann::json::object_t fields;
    for (const auto& [fieldKey, value] : record.fields) {
      fields.emplace_hint(fields.end(), fieldKey, encodeValue(value));
    }
    mergeFields(key, fields, scratch);
  }
}

const std::vector<std::uint8_t>* InMemoryNormalizedCache::findBlock(const CacheKey& key) const {
  auto found = records_.find(key);
  return found == records_.end() ? nullptr : &found->second;
}

std::optional<std::uint64_t> InMemoryNormalizedCache::fieldNumber(std::string_view fieldKey) const {
  auto found = fieldNumbers_.find(fieldKey);
  if (found == fieldNumbers_.end()) return std::nullopt;
  return found->second;
}

void InMemoryNormalizedCache::mergeFields(CacheKey key, const nlohmann::json::object_t& fields,
                                          std::vector<std::uint8_t>& scratch) {
  std::vector<RecordBlock::Given> given;
  given.reserve(fields.size());
  for (const auto& [fieldKey, value] : fields) {
    auto [number, added] = fieldNumbers_.try_emplace(fieldKey, fieldKeys_.size());
    if (added) fieldKeys_.push_back(fieldKey);
    given.emplace_back(number->second, &value);
  }
  std::sort(given.begin(), given.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  auto [found, added] = records_.try_emplace(std::move(key));
  // The fields it keeps are copied as they are, not decoded and encoded.
  (added ? RecordBlock() : RecordBlock(found->second)).writeMerged(given, scratch);
  found->second = std::vector<std::uint8_t>(scratch.begin(), scratch.end());
}

void InMemoryNormalizedCache::clear() {
  records_.clear();
  fieldKeys_.clear();
  fieldNumbers_.clear();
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
  std::vector<std::uint8_t> scratch;
  std::lock_guard lock(mutex_);
  while (!records.empty()) {
    auto record = records.extract(records.begin());
    cache_->mergeFields(std::move(record.key()), record.mapped(), scratch);
  }
}

std::optional<DataDict> ApolloStore::loadData(const AnyGraphQLOperation& operation) const {
  std::optional<nlohmann::json> object;
  {
    std::lock_guard lock(mutex_);
    // What the reading asks of the cache, which only the store may.
    struct Cache {
      const InMemoryNormalizedCache& cache;
      const std::vector<std::uint8_t>* findBlock(const CacheKey& key) const {
        return cache.findBlock(key);
      }
      std::optional<std::uint64_t> fieldNumber(std::string_view fieldKey) const {
        return cache.fieldNumber(fieldKey);
      }
    };
    object = Denormalizer(operation.variables(), Cache{*cache_})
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
