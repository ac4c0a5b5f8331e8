/*
 * Turns the kind of a title bar button into its text, looked up anew on each call.
 */
#include "VellomarMobile/Models/Shared/SelectorTitleButtonType.h"

#include "VellomarMobile/Foundation/Translatable.h"

std::string SelectorTitleButtonType::title() const {
  switch (kind) {
    case Kind::cancel:
      return Translatable::localized("general-cancel");
    case Kind::done:
      return Translatable::localized("general-done");
    case Kind::apply:
      return Translatable::localized("general-apply");
  }
  // Reached only when `kind` holds no named enumerator.
  return {};
}
