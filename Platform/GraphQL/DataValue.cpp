/*
 * Builds and reads compact, read-only trees of JSON-like values. A builder takes a stream of
 * start, key, value and end calls, collects unfinished children on two shared stacks, and copies
 * each finished list or object into blocks owned by the document. Object members are kept in key
 * order, and lookup, equality and hashing all rest on that order. Children are stored before their
 * parent, and the root is set when the outermost value ends. Values point into the document's
 * blocks, so they can be used only while the document lives.
 */
#include "Platform/GraphQL/DataValue.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/JSONEvents.h"

namespace {

// Limits for the block size the constructor picks. With a text size of 0 the blocks are 1024,
// 2048, 4096 bytes and so on up to 131072; a text of 1,000,000 bytes starts at 62,500.
constexpr std::size_t minimumBlock = 1024;
constexpr std::size_t maximumBlock = 128 * 1024;

// Reads the length stored in front of a key's text. It is copied out with memcpy because keys are
// packed without alignment, so the address may not suit a direct 32-bit read.
std::uint32_t keyLength(const char* key) {
  std::uint32_t length;
  std::memcpy(&length, key, sizeof length);
  return length;
}

std::uint64_t textHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// Builds a document from the JSON library's events.
class DataDocumentEvents : public DataValueEvents<DataDocumentEvents> {
 public:
  DataDocumentBuilder builder;

  bool scalar(DataValue value) {
    builder.value(value);
    return true;
  }
  bool string(const json::string_t& value) { return builder.string(value); }
  // The announced size is ignored; the builder counts the members that arrive, after dropping
  // repeated keys.
  bool start_object(std::size_t) {
    builder.startObject();
    return true;
  }
  bool key(const json::string_t& key) { return builder.key(key); }
  bool end_object() { return builder.endObject(); }
  bool start_array(std::size_t) {
    builder.startList();
    return true;
  }
  bool end_array() { return builder.endList(); }
};

}  // namespace

// ---- DataValue ----------------------------------------------------------------

double DataValue::asDouble() const {
  switch (kind_) {
    case Kind::integer:
      return static_cast<double>(payload_.integer);
    case Kind::unsignedInteger:
      return static_cast<double>(payload_.unsignedInteger);
    case Kind::floating:
      return payload_.floating;
    default:
      return 0.0;
  }
}

// Binary search, which works because endObject leaves members sorted by the same string
// comparison. The result points into the stored members; null means the key is absent, while a key
// holding null gives a pointer to a null value.
const DataValue* DataValue::find(std::string_view key) const {
  const std::span<const DataMember> all = members();
  const auto found = std::lower_bound(
      all.begin(), all.end(), key,
      [](const DataMember& member, std::string_view wanted) { return member.key() < wanted; });
  if (found == all.end() || found->key() != key) return nullptr;
  return &found->value();
}

// Numbers compare by value across kinds, so the integer 1 equals 1.0. Once either side is
// floating, both are compared as doubles, and a large integer is rounded first: 9007199254740993
// equals 9007199254740992.0.
bool DataValue::operator==(const DataValue& other) const {
  if (isNumber() && other.isNumber()) {
    if (kind_ == Kind::floating || other.kind_ == Kind::floating) {
      return asDouble() == other.asDouble();
    }
    if (kind_ == other.kind_) return payload_.unsignedInteger == other.payload_.unsignedInteger;
    // A signed and an unsigned integer: equal when the signed one is not
    // negative and both hold the same bits.
    const std::int64_t signedValue =
        kind_ == Kind::integer ? payload_.integer : other.payload_.integer;
    // Without the sign check, -1 would equal 18446744073709551615, which has the same 64 bits.
    return signedValue >= 0 && payload_.unsignedInteger == other.payload_.unsignedInteger;
  }
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::null:
      return true;
    case Kind::boolean:
      return payload_.boolean == other.payload_.boolean;
    case Kind::string:
      return asString() == other.asString();
    case Kind::list:
      return std::equal(elements().begin(), elements().end(), other.elements().begin(),
                        other.elements().end());
    case Kind::object:
      // Comparing in step is enough because both sides are in key order: {"b":1,"a":2} equals
      // {"a":2,"b":1}. Keys are compared as text, since each builder stores its own copies and
      // pointers from two documents differ.
      return std::equal(members().begin(), members().end(), other.members().begin(),
                        other.members().end(), [](const DataMember& a, const DataMember& b) {
                          return a.key() == b.key() && a.value() == b.value();
                        });
    default:
      return false;
  }
}

// Must agree with operator==: whatever compares equal has to hash alike, so a change to one needs
// the other checked. The mixing depends on order, so [1,2] and [2,1] normally differ, while
// objects do not depend on input order because their members are sorted. Lists and objects start
// from different seeds, which keeps an empty list apart from an empty object.
std::size_t DataValue::hashValue() const {
  const auto combine = [](std::size_t seed, std::size_t hash) {
    return seed ^ (hash + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
  };
  switch (kind_) {
    case Kind::null:
      return 0;
    case Kind::boolean:
      return payload_.boolean ? 1 : 2;
    case Kind::integer:
    case Kind::unsignedInteger:
    case Kind::floating:
      // Equal numbers of different kinds hash alike.
      return std::hash<double>()(asDouble());
    case Kind::string:
      return std::hash<std::string_view>()(asString());
    case Kind::list: {
      std::size_t seed = 3;
      for (const DataValue& element : elements()) seed = combine(seed, element.hashValue());
      return seed;
    }
    case Kind::object: {
      std::size_t seed = 4;
      for (const DataMember& member : members()) {
        seed = combine(seed, std::hash<std::string_view>()(member.key()));
        seed = combine(seed, member.value().hashValue());
      }
      return seed;
    }
  }
  return 0;
}

std::string_view DataValue::kindDescription() const {
  switch (kind_) {
    case Kind::null:
      return "null";
    case Kind::boolean:
      return "a Boolean";
    case Kind::integer:
    case Kind::unsignedInteger:
    case Kind::floating:
      return "a number";
    case Kind::string:
      return "a string";
    case Kind::list:
      return "a list";
    case Kind::object:
      return "an object";
  }
  return "a value";
}

// A key is one pointer to a 32-bit length followed by the text, so "id" takes 6 bytes. The text
// has no terminating zero and must be used with its length.
std::string_view DataMember::key() const {
  return std::string_view(key_ + sizeof(std::uint32_t), keyLength(key_));
}

// ---- DataDocument ---------------------------------------------------------------

nlohmann::json DataDocument::toJSON(const DataValue& value) {
  switch (value.kind()) {
    case DataValue::Kind::null:
      return nullptr;
    case DataValue::Kind::boolean:
      return value.asBoolean();
    case DataValue::Kind::integer:
      return value.asInteger();
    case DataValue::Kind::unsignedInteger:
      return value.asUnsignedInteger();
    case DataValue::Kind::floating:
      return value.asDouble();
    case DataValue::Kind::string:
      return std::string(value.asString());
    case DataValue::Kind::list: {
      nlohmann::json list = nlohmann::json::array();
      for (const DataValue& element : value.elements()) list.push_back(toJSON(element));
      return list;
    }
    case DataValue::Kind::object: {
      nlohmann::json object = nlohmann::json::object();
      for (const DataMember& member : value.members()) {
        object[std::string(member.key())] = toJSON(member.value());
      }
      return object;
    }
  }
  return nullptr;
}

// The builder's handlers return false only for a string, key, list or object above
// DataValue::maximumSize; that failure surfaces here as an exception, and the partly built
// document is released with the events object.
std::shared_ptr<const DataDocument> DataDocument::fromJSON(const nlohmann::json& value) {
  DataDocumentEvents events;
  if (!sendJSONEvents(value, events)) throw std::length_error("The value is too large to keep.");
  return events.builder.finish();
}

// Arrays, objects, null and overlong strings all give a default DataValue, so the caller cannot
// tell these cases apart from the result.
DataValue DataDocument::scalarView(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::boolean:
      return DataValue::boolean(value.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return DataValue::integer(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return DataValue::unsignedInteger(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
      return DataValue::floating(value.get<double>());
    case nlohmann::json::value_t::string: {
      const std::string& text = value.get_ref<const std::string&>();
      if (text.size() > DataValue::maximumSize) return DataValue();
      return DataValue::string(text);
    }
    default:
      return DataValue();
  }
}

// ---- DataDocumentBuilder ----------------------------------------------------------

DataDocumentBuilder::DataDocumentBuilder(std::size_t textSize)
    : document_(std::make_unique<DataDocument>()),
      // Blocks of about a sixteenth of the text: the tree takes about the
      // text's size, and the last block's unused end stays small. Without
      // a size they start small and grow.
      blockSize_(std::clamp<std::size_t>(textSize / 16, minimumBlock, maximumBlock)) {}

// Hands out the next aligned piece of the current block. Pieces are never freed singly; they last
// as long as the document's blocks. When a piece does not fit, a new block becomes current and the
// rest of the old one stays unused.
void* DataDocumentBuilder::allocate(std::size_t bytes, std::size_t alignment) {
  std::size_t padding =
      (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
  if (!next_ || padding + bytes > left_) {
    // A value larger than a block gets a block of its own; the current one
    // stays in use.
    const std::size_t size = std::max(blockSize_, bytes);
    auto& block = document_->blocks_.emplace_back(new std::byte[size]);
    // Returning before next_ and left_ change is what keeps the current block in use. With
    // 1024-byte blocks, a 5000-byte list gets exactly 5000 bytes, and small values go on filling
    // the earlier block.
    if (size > blockSize_) return block.get();
    blockSize_ = std::min(blockSize_ * 2, std::max(blockSize_, maximumBlock));
    next_ = block.get();
    left_ = size;
    padding = 0;
  }
  std::byte* start = next_ + padding;
  next_ = start + bytes;
  left_ -= padding + bytes;
  return start;
}

// Empty text needs no storage and shares a static literal, so the pointer is never null.
const char* DataDocumentBuilder::storeText(std::string_view text) {
  if (text.empty()) return "";
  char* stored = static_cast<char*>(allocate(text.size(), 1));
  std::memcpy(stored, text.data(), text.size());
  return stored;
}

// Returns the document's single copy of a key, adding it if new. The table uses open addressing
// with linear probing, and endObject relies on equal keys having equal pointers.
const char* DataDocumentBuilder::internKey(std::string_view key) {
  const auto sameKey = [&](const char* kept) {
    return keyLength(kept) == key.size() &&
           std::memcmp(kept + sizeof(std::uint32_t), key.data(), key.size()) == 0;
  };
  // Keeps the table at most half full, so probing always reaches an empty slot and ends. The first
  // call makes 64 slots, and the call that finds 32 keys grows it to 128. Sizes must stay powers
  // of two, because slots are chosen by masking with the size minus one.
  if (keyCount_ * 2 >= keys_.size()) {
    // Grown to twice the size, the kept keys placed again.
    std::vector<const char*> grown(std::max<std::size_t>(64, keys_.size() * 2), nullptr);
    for (const char* kept : keys_) {
      if (!kept) continue;
      std::size_t slot = textHash(std::string_view(kept + sizeof(std::uint32_t), keyLength(kept))) &
                         (grown.size() - 1);
      while (grown[slot]) slot = (slot + 1) & (grown.size() - 1);
      grown[slot] = kept;
    }
    keys_ = std::move(grown);
  }
  std::size_t slot = textHash(key) & (keys_.size() - 1);
  while (keys_[slot]) {
    if (sameKey(keys_[slot])) return keys_[slot];
    slot = (slot + 1) & (keys_.size() - 1);
  }
  char* stored = static_cast<char*>(allocate(sizeof(std::uint32_t) + key.size(), 1));
  const auto length = static_cast<std::uint32_t>(key.size());
  std::memcpy(stored, &length, sizeof length);
  std::memcpy(stored + sizeof length, key.data(), key.size());
  keys_[slot] = stored;
  ++keyCount_;
  return stored;
}

// Puts a finished value where it belongs: the root, the open object's latest member, or the end of
// the open list. Inside an object, key() must have been called first, since the value goes into
// the last member.
void DataDocumentBuilder::add(DataValue value) {
  if (open_.empty()) {
    document_->root_ = value;
  } else if (open_.back().object) {
    members_.back().value_ = value;
  } else {
    elements_.push_back(value);
  }
}

void DataDocumentBuilder::value(DataValue scalar) {
  add(scalar);
}

bool DataDocumentBuilder::string(std::string_view text) {
  if (text.size() > DataValue::maximumSize) return false;
  // The text is copied into the document first, so the value does not depend on the caller's
  // buffer.
  add(DataValue::string(std::string_view(storeText(text), text.size())));
  return true;
}

void DataDocumentBuilder::startObject() {
  // Remembers where this object's members begin. Nested objects push theirs above on the same
  // stack and remove them when they end.
  open_.push_back({true, members_.size()});
}

bool DataDocumentBuilder::key(std::string_view key) {
  if (key.size() > DataValue::maximumSize) return false;
  DataMember member;
  member.key_ = internKey(key);
  members_.push_back(member);
  return true;
}

// Pass inKeyOrder only when the members are already sorted and free of repeats; both steps are
// then skipped and find depends on the caller's order.
bool DataDocumentBuilder::endObject(bool inKeyOrder) {
  const std::size_t start = open_.back().start;
  open_.pop_back();
  const auto first = members_.begin() + static_cast<std::ptrdiff_t>(start);
  auto last = members_.end();
  if (!inKeyOrder) {
    // The sort must be stable so that repeats stay in arrival order. For a=1, b=2, a=3 it gives
    // a=1, a=3, b=2; the loop then overwrites the first a, leaving a=3, b=2 and a count of 2.
    std::stable_sort(first, last,
                     [](const DataMember& a, const DataMember& b) { return a.key() < b.key(); });
    // Of a key given twice the last value stays: keys are kept once, so the
    // same key is the same pointer.
    auto kept = first;
    for (auto member = first; member != last; ++member) {
      if (kept != first && std::prev(kept)->key_ == member->key_) {
        *std::prev(kept) = *member;
      } else {
        *kept++ = *member;
      }
    }
    last = kept;
  }
  const auto count = static_cast<std::size_t>(last - first);
  if (count > DataValue::maximumSize) return false;
  DataValue object;
  object.kind_ = DataValue::Kind::object;
  object.size_ = static_cast<std::uint32_t>(count);
  if (count) {
    auto* stored =
        static_cast<DataMember*>(allocate(count * sizeof(DataMember), alignof(DataMember)));
    std::copy(first, last, stored);
    object.payload_.members = stored;
  }
  // Erases to the real end, not to last, so leftovers of dropped repeats go too. This must come
  // before add, which writes to members_.back(): only now is that the parent's waiting member.
  members_.erase(first, members_.end());
  add(object);
  return true;
}

void DataDocumentBuilder::startList() {
  open_.push_back({false, elements_.size()});
}

// Works like endObject, on elements_. For [1,[2,3]] the stack holds 1, 2, 3 and the inner list
// starts at 1; its end moves 2 and 3 into a block, then pushes the inner list after the 1.
bool DataDocumentBuilder::endList() {
  const std::size_t start = open_.back().start;
  open_.pop_back();
  const std::size_t count = elements_.size() - start;
  if (count > DataValue::maximumSize) return false;
  DataValue list;
  list.kind_ = DataValue::Kind::list;
  list.size_ = static_cast<std::uint32_t>(count);
  const auto first = elements_.begin() + static_cast<std::ptrdiff_t>(start);
  if (count) {
    auto* stored = static_cast<DataValue*>(allocate(count * sizeof(DataValue), alignof(DataValue)));
    std::copy(first, elements_.end(), stored);
    list.payload_.elements = stored;
  }
  elements_.erase(first, elements_.end());
  add(list);
  return true;
}

// The members gathered so far for the innermost open object, in arrival order; empty when a list
// or nothing is open. The span is invalid once another key is added, because members_ may move.
std::span<DataMember> DataDocumentBuilder::openMembers() {
  if (open_.empty() || !open_.back().object) return {};
  return std::span<DataMember>(members_).subspan(open_.back().start);
}

// The value added last at the current level. An open list or object must already have an entry,
// and the reference must not be kept across further additions.
DataValue& DataDocumentBuilder::lastValue() {
  if (open_.empty()) return document_->root_;
  if (open_.back().object) return members_.back().value_;
  return elements_.back();
}

// Hands the document over, leaving the builder without one, so this is the last call. Call it
// after the outermost list or object has ended, since only then is the root set.
std::shared_ptr<const DataDocument> DataDocumentBuilder::finish() {
  return std::shared_ptr<const DataDocument>(std::move(document_));
}
