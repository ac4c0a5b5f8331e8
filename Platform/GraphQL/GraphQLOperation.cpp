/*
 * Writes an operation's document by appending to a single string: the header line first, then the
 * selections by recursion, each level closing the brace it opened. Each field, argument line and
 * closing brace puts its line feed in front of itself, so the text ends right at the last brace.
 * Fields, arguments and variables keep the order of the lists given.
 */
#include "Platform/GraphQL/GraphQLOperation.h"

namespace {

constexpr std::size_t maximumArgumentLineLength = 80;

void renderSelections(const GraphQLSelections& selections, int level, std::string& text) {
  const std::string indent(static_cast<std::size_t>(level) * 2, ' ');
  for (const auto& field : selections) {
    text += "\n" + indent + field.name();
    if (!field.arguments().empty()) {
      std::vector<std::string> arguments;
      std::string joined;
      for (const auto& argument : field.arguments()) {
        arguments.push_back(argument.name + ": $" + argument.variable);
        joined += (joined.empty() ? "" : ", ") + arguments.back();
      }
      // The 2 counts the parentheses; the indentation is not counted. A 5-character name with 73
      // characters of joined arguments makes 80 and stays on one line, with 74 it makes 81 and is
      // broken up. The broken form has no commas, which GraphQL treats as optional.
      if (field.name().size() + joined.size() + 2 > maximumArgumentLineLength) {
        text += "(";
        for (const auto& argument : arguments) text += "\n" + indent + "  " + argument;
        text += "\n" + indent + ")";
      } else {
        text += "(" + joined + ")";
      }
    }
    // Recursion goes by the named type and stops at fields whose named type is not an object.
    const GraphQLOutputType& named = field.type().namedType();
    if (named.kind() == GraphQLOutputType::Kind::object) {
      text += " {";
      renderSelections(named.selectionSet().selections(), level + 1, text);
      text += "\n" + indent + "}";
    }
  }
}

}  // namespace

std::string GraphQLDocument::render(GraphQLOperationType type, std::string_view operationName,
                                    const std::vector<GraphQLVariableDefinition>& variables,
                                    const GraphQLSelections& selections) {
  std::string text;
  switch (type) {
    case GraphQLOperationType::query:
      text = "query ";
      break;
    case GraphQLOperationType::mutation:
      text = "mutation ";
      break;
    case GraphQLOperationType::subscription:
      text = "subscription ";
      break;
  }
  text += operationName;
  if (!variables.empty()) {
    text += "(";
    for (std::size_t index = 0; index < variables.size(); ++index) {
      if (index > 0) text += ", ";
      text += "$" + variables[index].name + ": " + variables[index].type;
    }
    text += ")";
  }
  text += " {";
  renderSelections(selections, 1, text);
  text += "\n}";
  return text;
}
