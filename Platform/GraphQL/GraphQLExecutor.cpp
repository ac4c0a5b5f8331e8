#include "Platform/GraphQL/GraphQLExecutor.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "Platform/Foundation/JSONCoding.h"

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

// What a quick reading throws at the first mismatch: the reading in order
// then says which one it is.
struct GraphQLExecutorMismatch {};

// Reads a response value in place. A quick reading takes each object's
// members in the order of their keys (one pass over the object, no lookups)
// and stops at the first mismatch; the reading in order looks the fields up
// in the selections' order, so that the mismatch it reports is the first in
// that order. The path to the value being read is kept as references to its
// keys and indices, and spelt out only for an error.
class Reader {
 public:
  explicit Reader(bool quick) : quick_(quick) {}

  // A scalar read in place; false when it does not convert.
  static bool readScalar(const GraphQLOutputType& type, nlohmann::json& value) {
    if (const auto readInPlace = type.scalarInPlaceReader()) return readInPlace(value);
    std::optional<nlohmann::json> converted = type.scalarReader()(value);
    if (!converted) return false;
    value = std::move(*converted);
    return true;
  }
  void readObject(const SelectionSetSchema& selectionSet, nlohmann::json& object) {
    if (quick_) {
      readMembers(selectionSet, object.get_ref<nlohmann::json::object_t&>());
      return;
    }
    const std::vector<const GraphQLField*>& fields = selectionSet.fields();
    for (const GraphQLField* field : fields) {
      path_.push_back({&field->responseKey(), 0});
      auto found = object.find(field->responseKey());
      if (found == object.end()) fail(GraphQLExecutionError::Reason::missingValue);
      readValue(field->type(), *found);
      path_.pop_back();
    }
    // Every selected field is there: anything more was not selected.
    if (object.size() == fields.size()) return;
    for (auto member = object.begin(); member != object.end();) {
      const bool selected = std::any_of(fields.begin(), fields.end(), [&](const GraphQLField* f) {
        return f->responseKey() == member.key();
      });
      member = selected ? std::next(member) : object.erase(member);
    }
  }

  [[noreturn]] void fail(GraphQLExecutionError::Reason reason,
                         const nlohmann::json& value = nullptr, std::string typeName = {}) {
    if (quick_) throw GraphQLExecutorMismatch{};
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

  void readValue(const GraphQLOutputType& type, nlohmann::json& value) {
    if (type.kind() == GraphQLOutputType::Kind::nonNull) {
      if (value.is_null()) fail(GraphQLExecutionError::Reason::nullValue);
      readNullable(type.ofType(), value);
      return;
    }
    if (value.is_null()) return;
    readNullable(type, value);
  }

  void readNullable(const GraphQLOutputType& type, nlohmann::json& value) {
    switch (type.kind()) {
      case GraphQLOutputType::Kind::scalar:
        if (!readScalar(type, value)) {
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
        if (quick_) {
          for (nlohmann::json& element : value) readValue(type.ofType(), element);
          return;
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

  // The members and the selected fields side by side, both in key order;
  // members not selected go.
  void readMembers(const SelectionSetSchema& selectionSet, nlohmann::json::object_t& members) {
    auto member = members.begin();
    for (const GraphQLField* field : selectionSet.fieldsByKey()) {
      const std::string& key = field->responseKey();
      while (member != members.end() && member->first < key) member = members.erase(member);
      if (member == members.end() || member->first != key) {
        fail(GraphQLExecutionError::Reason::missingValue);
      }
      readValue(field->type(), member->second);
      ++member;
    }
    members.erase(member, members.end());
  }

  bool quick_;
  std::vector<Step> path_;
};

// Builds a response body from the parser's events, as the library's own
// parsing builds it, and reads the body's "data" on the way as Reader does:
// each value as it arrives, each object as it ends. It gives up (false) at
// anything Reader would report, and at anything unusual besides (a key given
// twice), for the usual parsing and reading to say what is wrong.
class GraphQLResponseBuilder {
 public:
  using json = nlohmann::json;

  explicit GraphQLResponseBuilder(const SelectionSetSchema& selectionSet)
      : selectionSet_(selectionSet) {}

  json body;

  bool null() { return scalar(json(nullptr)); }
  bool boolean(bool value) { return scalar(json(value)); }
  bool number_integer(json::number_integer_t value) { return scalar(json(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return scalar(json(value)); }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return scalar(json(value));
  }
  bool string(json::string_t& value) { return scalar(json(value)); }
  bool binary(json::binary_t&) { return false; }

  bool start_object(std::size_t) {
    Frame frame;
    if (stack_.empty()) {
      frame.body = true;
    } else if (const Expected expected = expectation(); expected.root) {
      frame.selections = &selectionSet_;
    } else if (expected.type) {
      const GraphQLOutputType& type = withoutNonNull(*expected.type);
      if (type.kind() != GraphQLOutputType::Kind::object) return false;
      frame.selections = &type.selectionSet();
    }
    return push(frame, json::value_t::object);
  }

  bool key(json::string_t& key) {
    Frame& frame = stack_.back();
    element_ = &frame.node->get_ref<json::object_t&>()[key];
    frame.expected = nullptr;
    if (!frame.selections) {
      frame.dataNext = frame.body && key == "data";
      return true;
    }
    ++frame.keys;
    // Answers list the fields in the selections' order: the one after the
    // last is nearly always the one that comes.
    const std::vector<const GraphQLField*>& fields = frame.selections->fields();
    std::size_t index = frame.next;
    if (index >= fields.size() || fields[index]->responseKey() != key) {
      index = 0;
      while (index < fields.size() && fields[index]->responseKey() != key) ++index;
      if (index == fields.size()) return true;  // not selected: dropped at the end
    }
    frame.next = index + 1;
    ++frame.selected;
    frame.expected = &fields[index]->type();
    return true;
  }

  bool end_object() {
    const Frame& frame = stack_.back();
    const bool read = !frame.selections || readMembers(frame);
    stack_.pop_back();
    return read;
  }

  bool start_array(std::size_t) {
    Frame frame;
    if (stack_.empty()) return false;
    if (const Expected expected = expectation(); expected.root) {
      return false;
    } else if (expected.type) {
      const GraphQLOutputType& type = withoutNonNull(*expected.type);
      if (type.kind() != GraphQLOutputType::Kind::list) return false;
      frame.elements = &type.ofType();
    }
    return push(frame, json::value_t::array);
  }

  bool end_array() {
    stack_.pop_back();
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

 private:
  struct Frame {
    json* node = nullptr;
    bool body = false;      // the body itself
    bool dataNext = false;  // the body's "data" comes next
    // An object of the data: its selections, the type of the value under
    // the last key (none: not selected), where in the selections the next
    // key is looked for first, and how many keys and selected keys came.
    const SelectionSetSchema* selections = nullptr;
    const GraphQLOutputType* expected = nullptr;
    std::size_t next = 0, keys = 0, selected = 0;
    // A list of the data: its elements' type.
    const GraphQLOutputType* elements = nullptr;
  };

  // What the value that comes now must be: the data's root object, a value
  // of a type, or anything (outside the data, or not selected).
  struct Expected {
    bool root = false;
    const GraphQLOutputType* type = nullptr;
  };

  static const GraphQLOutputType& withoutNonNull(const GraphQLOutputType& type) {
    return type.kind() == GraphQLOutputType::Kind::nonNull ? type.ofType() : type;
  }

  Expected expectation() const {
    const Frame& frame = stack_.back();
    if (frame.node->is_array()) return {false, frame.elements};
    return {frame.dataNext, frame.expected};
  }

  json* insert(json value) {
    if (stack_.empty()) {
      body = std::move(value);
      return &body;
    }
    json& parent = *stack_.back().node;
    if (parent.is_array()) {
      auto& elements = parent.get_ref<json::array_t&>();
      elements.push_back(std::move(value));
      return &elements.back();
    }
    *element_ = std::move(value);
    return element_;
  }

  bool push(Frame frame, json::value_t kind) {
    if (stack_.size() >= JSONDecoder::maximumDepth) return false;
    frame.node = insert(json(kind));
    stack_.push_back(frame);
    return true;
  }

  bool scalar(json value) {
    if (stack_.empty()) return false;  // a body that is not an object
    const Expected expected = expectation();
    json& inserted = *insert(std::move(value));
    if (expected.root) return inserted.is_null();
    if (!expected.type) return true;
    const GraphQLOutputType* type = expected.type;
    if (type->kind() == GraphQLOutputType::Kind::nonNull) {
      if (inserted.is_null()) return false;
      type = &type->ofType();
    } else if (inserted.is_null()) {
      return true;
    }
    switch (type->kind()) {
      case GraphQLOutputType::Kind::scalar:
        return Reader::readScalar(*type, inserted);
      case GraphQLOutputType::Kind::enumeration:
        return inserted.is_string();
      default:
        return false;
    }
  }

  // An object of the data that ended: every selected field came once;
  // members not selected go.
  static bool readMembers(const Frame& frame) {
    auto& members = frame.node->get_ref<json::object_t&>();
    const std::vector<const GraphQLField*>& fields = frame.selections->fields();
    if (frame.selected != fields.size() || members.size() != frame.keys) return false;
    if (frame.keys == frame.selected) return true;
    for (auto member = members.begin(); member != members.end();) {
      const bool selected = std::any_of(fields.begin(), fields.end(), [&](const GraphQLField* f) {
        return f->responseKey() == member->first;
      });
      member = selected ? std::next(member) : members.erase(member);
    }
    return true;
  }

  const SelectionSetSchema& selectionSet_;
  std::vector<Frame> stack_;
  json* element_ = nullptr;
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

nlohmann::json GraphQLExecutor::execute(const SelectionSetSchema& selectionSet,
                                        const nlohmann::json& object) {
  return execute(selectionSet, nlohmann::json(object));
}

nlohmann::json GraphQLExecutor::execute(const SelectionSetSchema& selectionSet,
                                        nlohmann::json&& object) {
  Reader inOrder(false);
  if (!object.is_object()) {
    inOrder.fail(GraphQLExecutionError::Reason::couldNotConvert, object,
                 std::string(selectionSet.parentType().typename_));
  }
  try {
    Reader(true).readObject(selectionSet, object);
  } catch (const GraphQLExecutorMismatch&) {
    // The reading in order finds the first mismatch and reports it with its
    // path. The quick reading changed nothing that matters to it: it only
    // converted values that read the same again and dropped what was not
    // selected.
    inOrder.readObject(selectionSet, object);
  }
  return std::move(object);
}

std::optional<nlohmann::json> GraphQLExecutor::parseResponse(const SelectionSetSchema& selectionSet,
                                                             std::string_view body) {
  GraphQLResponseBuilder builder(selectionSet);
  if (!nlohmann::json::sax_parse(body, &builder)) return std::nullopt;
  return std::move(builder.body);
}
