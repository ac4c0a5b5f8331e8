#include "VellomarMobile/Models/Shared/CardMenuAction.h"

#include "VellomarMobile/Foundation/Translatable.h"

std::string name(CardMenuAction action) {
  switch (action) {
    case CardMenuAction::createTask:
      return Translatable::localized("card-menu-action-create-task");
    case CardMenuAction::addNote:
      return Translatable::localized("card-menu-action-add-note");
    case CardMenuAction::addDocument:
      return Translatable::localized("card-menu-action-add-document");
  }
  return {};
}
