/*
 * Turns both containers into JSON objects, leaving out entries without a value but keeping a
 * present JSON null, and reads a field dictionary back from an object; input that is no object
 * gives an empty dictionary.
 */
#include "Platform/GraphQL/GraphQLInput.h"

InputDict InputDict::fromJSON(const nlohmann::json& object) {
  InputDict dict;
  if (!object.is_object()) return dict;
  for (const auto& [key, value] : object.items()) {
    dict.fields_[key] = GraphQLInputValue::fromJSON(value);
  }
  return dict;
}

nlohmann::json InputDict::jsonValue() const {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : fields_) {
    if (value.json()) object[key] = *value.json();
  }
  return object;
}

const GraphQLInputValue* GraphQLVariables::find(std::string_view name) const {
  // With two entries of one name this finds the first, while jsonValue keeps the last present one.
  // The pointer refers into entries_, so it must not outlive this object.
  for (const auto& [key, value] : entries_) {
    if (key == name) return &value;
  }
  return nullptr;
}

nlohmann::json GraphQLVariables::jsonValue() const {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : entries_) {
    if (value.json()) object[key] = *value.json();
  }
  return object;
}
