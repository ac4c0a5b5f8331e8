#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/SelectionSet.h"

// A response that does not match the selections, with the response path of
// the offending value ("userTasksByDateRange.items.0.id"). The error names the
// kind of value found ("a string"), never the value itself: answers carry
// e-mail addresses and other personal data.
class GraphQLExecutionError : public std::runtime_error {
 public:
  enum class Reason {
    missingValue,     // a selected field is not in its object
    nullValue,        // null in a non-null field or list element
    couldNotConvert,  // a value of the wrong kind for its type
  };

  GraphQLExecutionError(Reason reason, std::vector<std::string> path,
                        const nlohmann::json& value = nullptr, std::string typeName = {});

  Reason reason() const { return reason_; }
  const std::vector<std::string>& path() const { return path_; }
  std::string pathString() const;
  // For couldNotConvert: the kind of value received ("an object") and the
  // target type's name.
  const std::string& valueKind() const { return valueKind_; }
  const std::string& typeName() const { return typeName_; }

 private:
  Reason reason_;
  std::vector<std::string> path_;
  std::string valueKind_;
  std::string typeName_;
};

// The strict reading of response data against a selection set, done before
// any view exists: every selected field must be present (nullable ones too),
// null only where the type allows it, and every scalar must convert. The
// result holds the selected fields only, with scalars as their readers kept
// them; a mismatch anywhere throws GraphQLExecutionError and yields nothing.
class GraphQLExecutor {
 public:
  static DataDict execute(const SelectionSetSchema& selectionSet, const nlohmann::json& object);

  // A response body (a JSON object) parsed with its "data" read as `execute`
  // reads it, in the same pass over the text, into one document: the whole
  // body, its "data" as read. None when the text is not JSON, nests deeper
  // than JSONDecoder allows, is not an object, or its data does not match:
  // parsing the body and reading its data apart then says why.
  static std::optional<DataDict> parseResponse(const SelectionSetSchema& selectionSet,
                                               std::string_view body);
};
