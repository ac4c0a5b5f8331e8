#include "VellomarMobile/Models/Shared/CustomField.h"

std::string CustomField::displayText() const {
  if (value.value) return *value.value;
  if (!value.multiValues) return {};
  std::string text;
  for (std::size_t index = 0; index < value.multiValues->size(); ++index) {
    if (index > 0) text += ", ";
    text += (*value.multiValues)[index];
  }
  return text;
}
