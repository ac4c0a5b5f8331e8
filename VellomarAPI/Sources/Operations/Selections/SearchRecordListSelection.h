#pragma once

#include <string>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"

namespace VellomarAPI {

// One page of quick-search hits, the same for every quick search. A hit of
// any kind carries every field; `entityType` tells the kinds apart. `Owner` is
// the selection set that selects the page, so that each quick search has types
// of its own.
template <class Owner>
struct SearchRecordListSelection : SelectionSet {
  struct Item : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::SearchRecord,
                        (GraphQLEnum<SearchRecordType>, entityType),
                        (Long, entityId),
                        (std::string, salutation),
                        (std::string, givenName),
                        (std::string, familyName),
                        (std::string, companyName),
                        (std::string, jobTitle),
                        (std::string, email),
                        (std::string, mobile),
                        (std::string, phone),
                        (std::string, city),
                        (std::string, state),
                        (std::string, country),
                        (std::string, status),
                        (bool, isStatusActive),
                        (std::string, avatarUrl),
                        (std::string, resumeUrl),
                        (int, newApplicationCount),
                        (int, applicationCount),
                        (double, estimatedFee),
                        (std::string, currencyCode))
  };
  VELLOMAR_SELECTIONS(Objects::SearchRecordList,
                      (std::vector<Item>, items),
                      (int, offset),
                      (int, limit),
                      (int, total))
};

}  // namespace VellomarAPI
