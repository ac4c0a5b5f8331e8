#pragma once

#include <string>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"

namespace VellomarAPI {

// A record's status over the status object `Parent`: its name and whether it
// counts as active. `Owner` is the selection set that selects it, so that each
// place has a status type of its own.
template <const GraphQLObjectType& Parent, class Owner>
struct StatusSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Parent, (std::string, name), (bool, isActive))
};

}  // namespace VellomarAPI
