#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/GraphQLInput.h"
#include "Platform/GraphQL/SelectionSet.h"

// Operations.
//
// A generated operation is a class derived from GraphQLQuery or
// GraphQLMutation with:
//   static constexpr std::string_view operationName = "UserTasksByDateRange";
//   static const std::string& operationDocument();   // rendered once, see below
//   struct Data : <schema>::SelectionSet { ... };     // the root selection set
//   GraphQLVariables variables() const override;      // rebuilt on each read
//
// and renders its document once from its variable definitions and Data:
//   const std::string& UserTasksByDateRangeQuery::operationDocument() {
//     static const std::string document = GraphQLDocument::render(
//         operationType, operationName, {{"start", "DateTime!"}, ...}, Data::selections());
//     return document;
//   }

enum class GraphQLOperationType { query, mutation, subscription };

// `$name: Type` in an operation's first line.
struct GraphQLVariableDefinition {
  std::string name;  // without "$"
  std::string type;  // as GraphQL writes it: "DateTime!", "[String!]!"
};

class GraphQLOperation {
 public:
  virtual ~GraphQLOperation() = default;

  // The variables map, built anew from the current property values.
  virtual GraphQLVariables variables() const { return {}; }
  // Its JSON object: what the request sends as "variables".
  nlohmann::json variablesJSON() const { return variables().jsonValue(); }

  // Operations of one class are equal when their variables' JSON values are.
  bool operator==(const GraphQLOperation& other) const {
    return typeid(*this) == typeid(other) && variablesJSON() == other.variablesJSON();
  }
  std::size_t hashValue() const { return std::hash<nlohmann::json>()(variablesJSON()); }
};

class GraphQLQuery : public GraphQLOperation {
 public:
  static constexpr GraphQLOperationType operationType = GraphQLOperationType::query;
};

class GraphQLMutation : public GraphQLOperation {
 public:
  static constexpr GraphQLOperationType operationType = GraphQLOperationType::mutation;
};

class GraphQLSubscription : public GraphQLOperation {
 public:
  static constexpr GraphQLOperationType operationType = GraphQLOperationType::subscription;
};

template <class O>
concept GraphQLOperationClass = std::derived_from<O, GraphQLOperation> && requires {
  { O::operationName } -> std::convertible_to<std::string_view>;
  { O::operationDocument() } -> std::convertible_to<const std::string&>;
  { O::operationType } -> std::convertible_to<GraphQLOperationType>;
  requires SelectionSetType<typename O::Data>;
};

template <class O>
concept GraphQLQueryClass = GraphQLOperationClass<O> && std::derived_from<O, GraphQLQuery>;
template <class O>
concept GraphQLMutationClass = GraphQLOperationClass<O> && std::derived_from<O, GraphQLMutation>;
template <class O>
concept GraphQLSubscriptionClass =
    GraphQLOperationClass<O> && std::derived_from<O, GraphQLSubscription>;

template <class T>
requires std::derived_from<T, GraphQLOperation>
struct std::hash<T> {
  std::size_t operator()(const T& value) const noexcept { return value.hashValue(); }
};

// The document text of an operation, laid out as the service receives it:
//   - first line: keyword, name, "(" + "$name: Type" joined by ", " + ")" (no
//     parentheses without variables), " {";
//   - one field per line, two blanks of indentation per level;
//   - arguments "name: $variable" joined by ", " in parentheses after the
//     field name; when the name with its parenthesised arguments is longer
//     than 80 characters, the line ends with "(", each argument stands alone
//     one level deeper and ")" closes at the field's indentation;
//   - a field with a selection set ends its line with " {", its selections
//     follow one level deeper, and "}" closes at the field's indentation;
//   - the last line is the operation's "}", with no line feed after it.
class GraphQLDocument {
 public:
  static std::string render(GraphQLOperationType type, std::string_view operationName,
                            const std::vector<GraphQLVariableDefinition>& variables,
                            const GraphQLSelections& selections);
};

// What the network layer needs of one operation, whatever its class. It
// takes the variables once, when the request is made.
class AnyGraphQLOperation {
 public:
  template <class O>
  requires GraphQLOperationClass<std::remove_const_t<O>>
  explicit AnyGraphQLOperation(std::shared_ptr<O> operation)
      : operationName_(std::remove_const_t<O>::operationName),
        operationType_(std::remove_const_t<O>::operationType),
        document_(&std::remove_const_t<O>::operationDocument()),
        variables_(operation->variablesJSON()),
        responseSelectionSet_(&selectionSetSchema<typename std::remove_const_t<O>::Data>()),
        operation_(std::move(operation)) {}

  const std::string& operationName() const { return operationName_; }
  GraphQLOperationType operationType() const { return operationType_; }
  const std::string& document() const { return *document_; }
  const nlohmann::json& variables() const { return variables_; }
  // The selection set of the response's "data".
  const SelectionSetSchema& responseSelectionSet() const { return *responseSelectionSet_; }
  const std::shared_ptr<const GraphQLOperation>& operation() const { return operation_; }

 private:
  std::string operationName_;
  GraphQLOperationType operationType_;
  const std::string* document_;
  nlohmann::json variables_;
  const SelectionSetSchema* responseSelectionSet_;
  std::shared_ptr<const GraphQLOperation> operation_;
};
