#include "Platform/GraphQL/GraphQLExecutor.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "Platform/Foundation/JSONCoding.h"
#include "Platform/GraphQL/JSONEvents.h"

namespace {

std::string joinPath(const std::vector<std::string>& path) {
  std::string text;
  for (const auto& component : path) {
    if (!text.empty()) text += ".";
    text += component;
  }
  return text;
}

std::string graphQLExecutorDescribeKind(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a Boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "a value";
  }
}

std::string message(GraphQLExecutionError::Reason reason, const std::vector<std::string>& path,
                    const std::string& valueKind, const std::string& typeName) {
  std::string text = "Error at path \"" + joinPath(path) + "\": ";
  switch (reason) {
    case GraphQLExecutionError::Reason::missingValue:
      return text + "missing value";
    case GraphQLExecutionError::Reason::nullValue:
      return text + "unexpected null value";
    case GraphQLExecutionError::Reason::couldNotConvert:
      return text + "could not convert " + valueKind + " to " + typeName;
  }
  return text;
}

// Reads a JSON value against the selections in their order, for the error:
// the mismatch it reports is the first in that order, with its path. The
// path to the value being read is kept as references to its keys and
// indices, and spelt out only for an error.
class InOrderReader {
 public:
  void readObject(const SelectionSetSchema& selectionSet, const nlohmann::json& object) {
    for (const GraphQLField* field : selectionSet.fields()) {
      path_.push_back({&field->responseKey(), 0});
      auto found = object.find(field->responseKey());
      if (found == object.end()) fail(GraphQLExecutionError::Reason::missingValue);
      readValue(field->type(), *found);
      path_.pop_back();
    }
  }

  [[noreturn]] void fail(GraphQLExecutionError::Reason reason,
                         const nlohmann::json& value = nullptr, std::string typeName = {}) {
    std::vector<std::string> path;
    path.reserve(path_.size());
    for (const Step& step : path_) {
      path.push_back(step.key ? *step.key : std::to_string(step.index));
    }
    throw GraphQLExecutionError(reason, std::move(path), value, std::move(typeName));
  }

 private:
  // A key of an object, or (without one) an index of a list.
  struct Step {
    const std::string* key;
    std::size_t index;
  };

  void readValue(const GraphQLOutputType& type, const nlohmann::json& value) {
    if (type.kind() == GraphQLOutputType::Kind::nonNull) {
      if (value.is_null()) fail(GraphQLExecutionError::Reason::nullValue);
      readNullable(type.ofType(), value);
      return;
    }
    if (value.is_null()) return;
    readNullable(type, value);
  }

  void readNullable(const GraphQLOutputType& type, const nlohmann::json& value) {
    switch (type.kind()) {
      case GraphQLOutputType::Kind::scalar:
        if (!type.scalarReader()(DataDocument::scalarView(value))) {
          fail(GraphQLExecutionError::Reason::couldNotConvert, value, std::string(type.name()));
        }
        return;
      case GraphQLOutputType::Kind::enumeration:
        // An enum value is read as text; any text is kept.
        if (!value.is_string())
          fail(GraphQLExecutionError::Reason::couldNotConvert, value, "String");
        return;
      case GraphQLOutputType::Kind::list:
        if (!value.is_array()) {
          fail(GraphQLExecutionError::Reason::couldNotConvert, value, type.description());
        }
        for (std::size_t index = 0; index < value.size(); ++index) {
          path_.push_back({nullptr, index});
          readValue(type.ofType(), value[index]);
          path_.pop_back();
        }
        return;
      case GraphQLOutputType::Kind::object:
        if (!value.is_object()) {
          fail(GraphQLExecutionError::Reason::couldNotConvert, value, std::string(type.name()));
        }
        readObject(type.selectionSet(), value);
        return;
      case GraphQLOutputType::Kind::nonNull:
        readValue(type, value);
        return;
    }
  }

  std::vector<Step> path_;
};

// Reads values as the JSON library's parser gives them (or sendJSONEvents
// does) into a document, and the data among them against the selections on
// the way: each value as it arrives, each object as it ends. The root is a
// response body, with its "data" read, or the data itself. Members that are
// not selected are passed over. It gives up (false) at anything the reading
// in order would report, and at anything unusual besides (a key given twice,
// nesting deeper than JSONDecoder allows), for the usual parsing and the
// reading in order to say what is wrong.
class DataReader : public DataValueEvents<DataReader> {
 public:
  enum class Root { body, data };

  DataReader(const SelectionSetSchema& selectionSet, Root root, std::size_t textSize)
      : selectionSet_(selectionSet), root_(root), builder_(textSize) {}

  bool null() {
    if (skip()) return true;
    const Expected expected = expectation();
    if (stack_.empty()) return false;  // a body that is not an object
    if (expected.type && expected.type->kind() == GraphQLOutputType::Kind::nonNull) return false;
    builder_.value(DataValue());
    return true;
  }
  bool scalar(DataValue value) {
    if (skip()) return true;
    const Expected expected = expectation();
    if (stack_.empty() || expected.dataRoot) return false;  // a body that is not an object
    if (!expected.type) {
      builder_.value(value);
      return true;
    }
    const GraphQLOutputType& type = withoutNonNull(*expected.type);
    if (type.kind() != GraphQLOutputType::Kind::scalar) return false;
    const std::optional<DataValue> read = type.scalarReader()(value);
    if (!read) return false;
    builder_.value(*read);
    return true;
  }

  bool string(const json::string_t& value) {
    if (skip()) return true;
    const Expected expected = expectation();
    if (stack_.empty() || expected.dataRoot) return false;
    if (!expected.type) return builder_.string(value);
    const GraphQLOutputType& type = withoutNonNull(*expected.type);
    if (type.kind() == GraphQLOutputType::Kind::enumeration) return builder_.string(value);
    if (type.kind() != GraphQLOutputType::Kind::scalar) return false;
    // An object's own type name is kept as the schema's text, not copied.
    const Frame& frame = stack_.back();
    if (frame.typenameNext && value == frame.selections->parentType().typename_) {
      builder_.value(DataValue::string(frame.selections->parentType().typename_));
    } else if (!builder_.string(value)) {
      return false;
    }
    DataValue& kept = builder_.lastValue();
    const std::optional<DataValue> read = type.scalarReader()(kept);
    if (!read) return false;
    kept = *read;
    return true;
  }

  bool start_object(std::size_t) {
    if (skipping_) return ++skipping_ + stack_.size() <= JSONDecoder::maximumDepth;
    if (skipNext_) {
      skipNext_ = false;
      skipping_ = 1;
      return stack_.size() < JSONDecoder::maximumDepth;
    }
    Frame frame;
    if (stack_.empty()) {
      if (root_ == Root::body) {
        frame.body = true;
      } else {
        frame.selections = &selectionSet_;
      }
    } else if (const Expected expected = expectation(); expected.dataRoot) {
      frame.selections = &selectionSet_;
    } else if (expected.type) {
      const GraphQLOutputType& type = withoutNonNull(*expected.type);
      if (type.kind() != GraphQLOutputType::Kind::object) return false;
      frame.selections = &type.selectionSet();
    }
    frame.ranks = ranks_.size();
    return push(frame, true);
  }

  bool key(const json::string_t& key) {
    if (skipping_) return true;
    Frame& frame = stack_.back();
    frame.expected = nullptr;
    frame.typenameNext = false;
    if (!frame.selections) {
      frame.dataNext = frame.body && key == "data";
      return builder_.key(key);
    }
    // Answers list the fields in the selections' order: the one after the
    // last is nearly always the one that comes.
    const std::vector<const GraphQLField*>& fields = frame.selections->fields();
    std::size_t index = frame.next;
    if (index >= fields.size() || fields[index]->responseKey() != key) {
      index = 0;
      while (index < fields.size() && fields[index]->responseKey() != key) ++index;
      if (index == fields.size()) {
        skipNext_ = true;  // not selected: passed over
        return true;
      }
    }
    frame.next = index + 1;
    frame.expected = &fields[index]->type();
    frame.typenameNext = index == 0 && key == "__typename";
    ranks_.push_back(static_cast<std::uint32_t>(frame.selections->keyRank(index)));
    return builder_.key(fields[index]->responseKey());
  }

  bool end_object() {
    if (skipping_) {
      --skipping_;
      return true;
    }
    const Frame frame = stack_.back();
    stack_.pop_back();
    if (!frame.selections) return builder_.endObject();
    return placeMembers(frame) && builder_.endObject(true);
  }

  bool start_array(std::size_t) {
    if (skipping_) return ++skipping_ + stack_.size() <= JSONDecoder::maximumDepth;
    if (skipNext_) {
      skipNext_ = false;
      skipping_ = 1;
      return stack_.size() < JSONDecoder::maximumDepth;
    }
    Frame frame;
    frame.list = true;
    if (stack_.empty()) return false;
    if (const Expected expected = expectation(); expected.dataRoot) {
      return false;
    } else if (expected.type) {
      const GraphQLOutputType& type = withoutNonNull(*expected.type);
      if (type.kind() != GraphQLOutputType::Kind::list) return false;
      frame.expected = &type.ofType();
    }
    return push(frame, false);
  }

  bool end_array() {
    if (skipping_) {
      --skipping_;
      return true;
    }
    stack_.pop_back();
    return builder_.endList();
  }

  std::shared_ptr<const DataDocument> finish() { return builder_.finish(); }

 private:
  struct Frame {
    bool list = false;
    bool body = false;          // the body itself
    bool dataNext = false;      // the body's "data" comes next
    bool typenameNext = false;  // an object's "__typename" comes next
    // An object of the data: its selections, the type of the value under
    // the last key, where in the selections the next key is looked for
    // first, and where its members' places in key order start in ranks_.
    // A list of the data: its elements' type in `expected`.
    const SelectionSetSchema* selections = nullptr;
    const GraphQLOutputType* expected = nullptr;
    std::size_t next = 0;
    std::size_t ranks = 0;
  };

  // What the value that comes now must be: the data's root object, a value
  // of a type, or anything (outside the data).
  struct Expected {
    bool dataRoot = false;
    const GraphQLOutputType* type = nullptr;
  };

  static const GraphQLOutputType& withoutNonNull(const GraphQLOutputType& type) {
    return type.kind() == GraphQLOutputType::Kind::nonNull ? type.ofType() : type;
  }

  // Whether the value that comes is one passed over (or inside one).
  bool skip() {
    if (skipping_) return true;
    if (!skipNext_) return false;
    skipNext_ = false;
    return true;
  }

  Expected expectation() const {
    if (stack_.empty()) return {};
    const Frame& frame = stack_.back();
    if (frame.list) return {false, frame.expected};
    return {frame.dataNext, frame.expected};
  }

  bool push(const Frame& frame, bool object) {
    if (stack_.size() >= JSONDecoder::maximumDepth) return false;
    if (object) {
      builder_.startObject();
    } else {
      builder_.startList();
    }
    stack_.push_back(frame);
    return true;
  }

  // An object of the data that ended: every selected field came once. Its
  // members go into key order by the places of their fields.
  bool placeMembers(const Frame& frame) {
    const std::span<DataMember> members = builder_.openMembers();
    const std::size_t count = frame.selections->fields().size();
    if (members.size() != count) return false;
    placed_.resize(std::max(placed_.size(), count));
    marks_.resize(std::max(marks_.size(), count), 0);
    ++mark_;
    for (std::size_t index = 0; index < count; ++index) {
      const std::uint32_t rank = ranks_[frame.ranks + index];
      if (marks_[rank] == mark_) return false;  // a key given twice
      marks_[rank] = mark_;
      placed_[rank] = members[index];
    }
    std::copy_n(placed_.begin(), count, members.begin());
    ranks_.resize(frame.ranks);
    return true;
  }

  const SelectionSetSchema& selectionSet_;
  Root root_;
  DataDocumentBuilder builder_;
  std::vector<Frame> stack_;
  std::vector<std::uint32_t> ranks_;
  std::vector<DataMember> placed_;
  std::vector<std::uint32_t> marks_;
  std::uint32_t mark_ = 0;
  bool skipNext_ = false;     // the value that comes is passed over
  std::size_t skipping_ = 0;  // containers open in a value passed over
};

}  // namespace

GraphQLExecutionError::GraphQLExecutionError(Reason reason, std::vector<std::string> path,
                                             const nlohmann::json& value, std::string typeName)
    : std::runtime_error(message(reason, path, graphQLExecutorDescribeKind(value), typeName)),
      reason_(reason),
      path_(std::move(path)),
      valueKind_(graphQLExecutorDescribeKind(value)),
      typeName_(std::move(typeName)) {}

std::string GraphQLExecutionError::pathString() const {
  return joinPath(path_);
}

DataDict GraphQLExecutor::execute(const SelectionSetSchema& selectionSet,
                                  const nlohmann::json& object) {
  DataReader reader(selectionSet, DataReader::Root::data, 0);
  if (sendJSONEvents(object, reader)) return DataDict(reader.finish());
  // The reading in order finds the first mismatch and reports it with its
  // path.
  InOrderReader inOrder;
  if (!object.is_object()) {
    inOrder.fail(GraphQLExecutionError::Reason::couldNotConvert, object,
                 std::string(selectionSet.parentType().typename_));
  }
  inOrder.readObject(selectionSet, object);
  // It matches: the data nests too deeply or is too large to keep.
  throw std::length_error("The data nests too deeply or is too large to read.");
}

std::optional<DataDict> GraphQLExecutor::parseResponse(const SelectionSetSchema& selectionSet,
                                                       std::string_view body) {
  DataReader reader(selectionSet, DataReader::Root::body, body.size());
  if (!nlohmann::json::sax_parse(body, &reader)) return std::nullopt;
  return DataDict(reader.finish());
}
