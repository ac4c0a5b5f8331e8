#include "Platform/DeclarativeUI/View.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

void DynamicPropertyOwner::registerProperty(const DynamicProperty* property) {
  offsets_.push_back(reinterpret_cast<const char*>(property) - reinterpret_cast<const char*>(this));
}

std::vector<const DynamicProperty*> DynamicPropertyOwner::dynamicProperties() const {
  std::vector<const DynamicProperty*> properties;
  properties.reserve(offsets_.size());
  for (const std::ptrdiff_t offset : offsets_) {
    properties.push_back(
        reinterpret_cast<const DynamicProperty*>(reinterpret_cast<const char*>(this) + offset));
  }
  return properties;
}

std::string demangledTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : type.name();
  // The unqualified name: the part after the last "::" outside template arguments.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') ++depth;
    if (text[i] == '>') --depth;
    if (depth == 0 && text.compare(i, 2, "::") == 0) start = i + 2;
  }
  return text.substr(start);
}

std::string View::typeName() const {
  return demangledTypeName(typeid(*this));
}

std::string ViewModifier::typeName() const {
  return demangledTypeName(typeid(*this));
}
