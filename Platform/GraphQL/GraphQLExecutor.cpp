#include "Platform/GraphQL/GraphQLExecutor.h"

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

class Reader {
 public:
  nlohmann::json readObject(const SelectionSetSchema& selectionSet, const nlohmann::json& object) {
    nlohmann::json result = nlohmann::json::object();
    for (const GraphQLField* field : selectionSet.fields()) {
      path_.push_back(field->responseKey());
      auto found = object.find(field->responseKey());
      if (found == object.end()) fail(GraphQLExecutionError::Reason::missingValue);
      result[field->responseKey()] = readValue(field->type(), *found);
      path_.pop_back();
    }
    return result;
  }

  [[noreturn]] void fail(GraphQLExecutionError::Reason reason,
                         const nlohmann::json& value = nullptr, std::string typeName = {}) {
    throw GraphQLExecutionError(reason, path_, value, std::move(typeName));
  }

 private:
  nlohmann::json readValue(const GraphQLOutputType& type, const nlohmann::json& value) {
    if (type.kind() == GraphQLOutputType::Kind::nonNull) {
      if (value.is_null()) fail(GraphQLExecutionError::Reason::nullValue);
      return readNullable(type.ofType(), value);
    }
    if (value.is_null()) return nullptr;
    return readNullable(type, value);
  }

  nlohmann::json readNullable(const GraphQLOutputType& type, const nlohmann::json& value) {
    switch (type.kind()) {
      case GraphQLOutputType::Kind::scalar: {
        auto converted = type.scalarReader()(value);
        if (!converted)
          fail(GraphQLExecutionError::Reason::couldNotConvert, value, std::string(type.name()));
        return *converted;
      }
      case GraphQLOutputType::Kind::enumeration:
        // An enum value is read as text; any text is kept.
        if (!value.is_string())
          fail(GraphQLExecutionError::Reason::couldNotConvert, value, "String");
        return value;
      case GraphQLOutputType::Kind::list: {
        if (!value.is_array()) {
          fail(GraphQLExecutionError::Reason::couldNotConvert, value, type.description());
        }
        nlohmann::json elements = nlohmann::json::array();
        for (std::size_t index = 0; index < value.size(); ++index) {
          path_.push_back(std::to_string(index));
          elements.push_back(readValue(type.ofType(), value[index]));
          path_.pop_back();
        }
        return elements;
      }
      case GraphQLOutputType::Kind::object:
        if (!value.is_object()) {
          fail(GraphQLExecutionError::Reason::couldNotConvert, value, std::string(type.name()));
        }
        return readObject(type.selectionSet(), value);
      case GraphQLOutputType::Kind::nonNull:
        return readValue(type, value);
    }
    return value;
  }

  std::vector<std::string> path_;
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
  Reader reader;
  if (!object.is_object()) {
    reader.fail(GraphQLExecutionError::Reason::couldNotConvert, object,
                std::string(selectionSet.parentType().typename_));
  }
  return reader.readObject(selectionSet, object);
}
