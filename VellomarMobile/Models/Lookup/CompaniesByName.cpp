/*
 * Flattens a looked-up company into a TaskCompany; members not named in the initializer keep that
 * type's defaults.
 */
#include "VellomarMobile/Models/Lookup/CompaniesByName.h"

TaskCompany CompanyItem::taskCompany() const {
  return {.id = id,
          .name = name,
          .avatarUrl = avatarUrl,
          .city = address ? address->city : std::string(),
          .state = address ? address->state : std::string(),
          .country = address ? address->country : std::string()};
}
