/*
 * Builds the search key of a linked company from its own id, status and texts, leaving every key
 * field not named unset.
 */
#include "VellomarMobile/Models/Companies/ProjectedCompany.h"

#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

SearchCompany ProjectedCompany::searchRecord() const {
  return SearchCompany::make(id, companyStatus,
                             {.companyName = name,
                              .avatarUrl = avatarUrl,
                              .city = city,
                              .state = state,
                              .country = country});
}
