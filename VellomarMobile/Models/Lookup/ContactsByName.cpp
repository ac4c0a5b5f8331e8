#include "VellomarMobile/Models/Lookup/ContactsByName.h"

#include "VellomarAPI/Sources/Operations/Queries/ContactsByNameQuery.graphql.h"

// The contact lookup's page is read as it is.
static_assert(ContactsByNameProtocol<VellomarAPI::ContactsByNameQuery::Data::ContactsByName>);

TaskContact ContactItem::taskContact() const {
  const Address* address = company && company->address ? &*company->address : nullptr;
  return {.id = id,
          .salutation = {},
          .firstName = firstName,
          .lastName = lastName,
          .avatarUrl = avatarUrl,
          .role = role,
          .companyName = company ? company->name : std::string(),
          .city = address ? address->city : std::string(),
          .state = address ? address->state : std::string(),
          .country = address ? address->country : std::string(),
          .contactStatus = contactStatus};
}
