#include "Platform/GraphQL/GraphQLExecutor.h"

#include <algorithm>
#include <iterator>
#include <optional>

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

  static bool readScalar(const GraphQLOutputType& type, nlohmann::json& value) {
    if (const auto readInPlace = type.scalarInPlaceReader()) return readInPlace(value);
    std::optional<nlohmann::json> converted = type.scalarReader()(value);
    if (!converted) return false;
    value = std::move(*converted);
    return true;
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
