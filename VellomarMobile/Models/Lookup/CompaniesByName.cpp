#include "VellomarMobile/Models/Lookup/CompaniesByName.h"

#include "VellomarAPI/Sources/Operations/Queries/CompaniesByNameQuery.graphql.h"

// The company lookup's page is read as it is.
static_assert(CompaniesByNameProtocol<VellomarAPI::CompaniesByNameQuery::Data::CompaniesByName>);

TaskCompany CompanyItem::taskCompany() const {
  return {.id = id,
          .name = name,
          .avatarUrl = avatarUrl,
          .city = address ? address->city : std::string(),
          .state = address ? address->state : std::string(),
          .country = address ? address->country : std::string()};
}
