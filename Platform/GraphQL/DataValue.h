#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Response data as the client keeps it: one tree per answer, its values in a
// few large blocks that the document owns, each object's members in one run
// sorted by key (the keys kept once per document), each list's elements in
// one run and each text once, without a heap block of its own. A value is
// 16 bytes and a member 24, so an answer's tree takes about what its text
// does, where a tree of heap nodes (a map per object, a string per key and
// text) takes several times that.

class DataMember;

// One value of a document: null, a Boolean, a number, text, a list or an
// object. A value is a view: its text, elements and members live in its
// document (or, for values made here, in storage that outlives them).
class DataValue {
 public:
  enum class Kind : std::uint8_t {
    null,
    boolean,
    integer,
    unsignedInteger,
    floating,
    string,
    list,
    object
  };

  constexpr DataValue() = default;
  static DataValue boolean(bool value) { return DataValue(Kind::boolean, {.boolean = value}); }
  static DataValue integer(std::int64_t value) {
    return DataValue(Kind::integer, {.integer = value});
  }
  static DataValue unsignedInteger(std::uint64_t value) {
    return DataValue(Kind::unsignedInteger, {.unsignedInteger = value});
  }
  static DataValue floating(double value) { return DataValue(Kind::floating, {.floating = value}); }
  // Text that outlives the value (of its document, or static); at most
  // maximumSize bytes.
  static DataValue string(std::string_view text) {
    return DataValue(Kind::string, {.text = text.data()}, static_cast<std::uint32_t>(text.size()));
  }

  // The most bytes of a text, elements of a list or members of an object.
  static constexpr std::size_t maximumSize = UINT32_MAX;

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::null; }
  bool isBoolean() const { return kind_ == Kind::boolean; }
  bool isNumber() const {
    return kind_ == Kind::integer || kind_ == Kind::unsignedInteger || kind_ == Kind::floating;
  }
  bool isString() const { return kind_ == Kind::string; }
  bool isList() const { return kind_ == Kind::list; }
  bool isObject() const { return kind_ == Kind::object; }

  // The value of its kind; false, 0 or empty for a value of another kind.
  bool asBoolean() const { return kind_ == Kind::boolean && payload_.boolean; }
  std::int64_t asInteger() const { return kind_ == Kind::integer ? payload_.integer : 0; }
  std::uint64_t asUnsignedInteger() const {
    return kind_ == Kind::unsignedInteger ? payload_.unsignedInteger : 0;
  }
  // Any number as a double.
  double asDouble() const;
  std::string_view asString() const {
    return kind_ == Kind::string ? std::string_view(payload_.text, size_) : std::string_view();
  }
  std::span<const DataValue> elements() const {
    return kind_ == Kind::list ? std::span<const DataValue>(payload_.elements, size_)
                               : std::span<const DataValue>();
  }
  std::span<const DataMember> members() const;
  // The elements of a list or members of an object; 0 for other values.
  std::size_t size() const { return kind_ == Kind::list || kind_ == Kind::object ? size_ : 0; }

  // The member of an object under `key`; null when there is none or this is
  // not an object.
  const DataValue* find(std::string_view key) const;

  // Alike in kind and content, objects member by member; numbers of
  // different kinds are equal when they stand for the same number.
  bool operator==(const DataValue& other) const;
  std::size_t hashValue() const;

  // The kind as a message names it: "null", "a Boolean", "a number",
  // "a string", "a list", "an object".
  std::string_view kindDescription() const;

 private:
  friend class DataDocumentBuilder;
  union Payload {
    bool boolean;
    std::int64_t integer;
    std::uint64_t unsignedInteger;
    double floating;
    const char* text;
    const DataValue* elements;
    const DataMember* members;
  };
  DataValue(Kind kind, Payload payload, std::uint32_t size = 0)
      : payload_(payload), size_(size), kind_(kind) {}

  Payload payload_{.integer = 0};
  std::uint32_t size_ = 0;
  Kind kind_ = Kind::null;
};

// One member of an object: its key and value.
class DataMember {
 public:
  std::string_view key() const;
  const DataValue& value() const { return value_; }

 private:
  friend class DataDocumentBuilder;
  // The key as its document keeps it: its length (4 bytes), then its bytes.
  const char* key_ = nullptr;
  DataValue value_;
};

inline std::span<const DataMember> DataValue::members() const {
  return kind_ == Kind::object ? std::span<const DataMember>(payload_.members, size_)
                               : std::span<const DataMember>();
}

// A tree of values and the blocks that hold it.
class DataDocument {
 public:
  DataDocument() = default;
  DataDocument(const DataDocument&) = delete;
  DataDocument& operator=(const DataDocument&) = delete;

  const DataValue& root() const { return root_; }

  // The value as a JSON value, and a JSON value as a document (keys given
  // twice keep the last value, as JSON parsing does).
  static nlohmann::json toJSON(const DataValue& value);
  static std::shared_ptr<const DataDocument> fromJSON(const nlohmann::json& value);
  // A JSON scalar as a value, its text borrowed from `value`; null for a
  // list or an object.
  static DataValue scalarView(const nlohmann::json& value);

 private:
  friend class DataDocumentBuilder;
  DataValue root_;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
};

// Builds a document from its values in the order of their text: a
// container's values between its start and its end, each member's key just
// before its value. The text of strings and keys is copied.
class DataDocumentBuilder {
 public:
  // `textSize`: the size of the text read, which sets the size of the blocks.
  explicit DataDocumentBuilder(std::size_t textSize = 0);
  DataDocumentBuilder(const DataDocumentBuilder&) = delete;
  DataDocumentBuilder& operator=(const DataDocumentBuilder&) = delete;

  // A scalar, or text that outlives the document (kept as it is, not copied).
  void value(DataValue scalar);
  // False for text longer than DataValue::maximumSize.
  bool string(std::string_view text);
  void startObject();
  bool key(std::string_view key);
  // The object's members as given, in key order already and each key once
  // (`inKeyOrder`), or sorted here with the last value of a key given twice
  // kept. False with more than DataValue::maximumSize members.
  bool endObject(bool inKeyOrder = false);
  void startList();
  bool endList();

  // Containers started and not ended.
  std::size_t depth() const { return open_.size(); }
  // The members given so far of the innermost open object, to put in key
  // order before endObject(true).
  std::span<DataMember> openMembers();
  // The last value given to the innermost open container (or the root).
  DataValue& lastValue();

  // The document of the values given: all containers ended.
  std::shared_ptr<const DataDocument> finish();

 private:
  struct Open {
    bool object;
    std::size_t start;  // in members_ or elements_
  };
  void add(DataValue value);
  void* allocate(std::size_t bytes, std::size_t alignment);
  const char* storeText(std::string_view text);
  const char* internKey(std::string_view key);

  std::unique_ptr<DataDocument> document_;
  std::size_t blockSize_;
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
  std::vector<Open> open_;
  std::vector<DataMember> members_;
  std::vector<DataValue> elements_;
  std::vector<const char*> keys_;  // a small hash table of the keys kept
  std::size_t keyCount_ = 0;
};
