/*
 * Stores and finds observable objects by type, one for each: setting a type again replaces its
 * object, and a missing type reads as null.
 */
#include "Platform/DeclarativeUI/Environment.h"

std::shared_ptr<ObservableObject> EnvironmentValues::object(std::type_index type) const {
  const auto it = objects_.find(type);
  return it == objects_.end() ? nullptr : it->second;
}

void EnvironmentValues::setObject(std::type_index type, std::shared_ptr<ObservableObject> object) {
  objects_[type] = std::move(object);
}
