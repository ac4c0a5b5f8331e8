#pragma once

#include <string>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"

namespace VellomarAPI {

// The address of a looked-up record: every field of `Address`, all non-null.
// `Owner` is the selection set that selects it, so that each place has an
// address type of its own.
template <class Owner>
struct AddressSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Objects::Address,
                      (std::string, id),
                      (std::string, name),
                      (std::vector<std::string>, lines),
                      (std::string, state),
                      (std::string, country),
                      (std::string, countryCode),
                      (std::string, city),
                      (std::string, postalCode),
                      (std::string, street),
                      (std::string, phone),
                      (std::string, fax),
                      (std::string, url))
};

}  // namespace VellomarAPI
