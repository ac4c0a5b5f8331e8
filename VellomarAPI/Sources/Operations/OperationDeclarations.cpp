#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"

#include <algorithm>
#include <stdexcept>

namespace VellomarAPI {

GraphQLSelections selectionList(
    bool withTypename, std::initializer_list<std::variant<GraphQLField, SelectedAgain>> declared) {
  GraphQLSelections selections;
  if (withTypename) selections.push_back(GraphQLField::typenameField());
  for (const auto& declaration : declared) {
    if (const auto* field = std::get_if<GraphQLField>(&declaration)) {
      selections.push_back(*field);
      continue;
    }
    const std::string& name = std::get<SelectedAgain>(declaration).name;
    auto first = std::find_if(selections.begin(), selections.end(), [&](const GraphQLField& field) {
      return field.name() == name;
    });
    if (first == selections.end()) {
      throw std::logic_error("\"" + name + "\" is selected again before it is selected");
    }
    selections.push_back(GraphQLField(*first));
  }
  return selections;
}

}  // namespace VellomarAPI
