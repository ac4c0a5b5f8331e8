#include "VellomarMobile/Models/Shared/FloatingActionType.h"

#include "VellomarMobile/Foundation/Translatable.h"

std::string FloatingActionType::text() const {
  if (const auto* entry = std::get_if<sendEmail>(&value)) {
    return Translatable::localized("floatingactiontype-email-contact", entry->name);
  }
  if (std::holds_alternative<createTask>(value)) {
    return Translatable::localized("floatingactiontype-create-task");
  }
  return Translatable::localized("floatingactiontype-add-document");
}

std::string FloatingActionType::icon() const {
  if (std::holds_alternative<sendEmail>(value)) return "envelope.fill";
  if (std::holds_alternative<createTask>(value)) return "calendar.badge.plus";
  return "doc.text.fill";
}
