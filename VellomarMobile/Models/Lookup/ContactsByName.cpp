/*
 * Flattens a looked-up contact and its company into one TaskContact.
 */
#include "VellomarMobile/Models/Lookup/ContactsByName.h"

TaskContact ContactItem::taskContact() const {
  // Folds two optionals into one test: null when either is missing. It points into this item, and
  // the texts are copied from there.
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
