/*
 * Flattens a looked-up job, its contact person and its company into one TaskJob.
 */
#include "VellomarMobile/Models/Lookup/JobsByTitle.h"

TaskJob JobItem::taskJob() const {
  // Company and address are tested apart: a company without an address still gives companyName and
  // companyAvatarUrl, while city, state and country stay empty.
  const Address* address = company && company->address ? &*company->address : nullptr;
  return {.id = id,
          .title = title,
          .contactSalutation = contact ? contact->salutation : std::string(),
          .contactFirstName = contact ? contact->firstName : std::string(),
          .contactLastName = contact ? contact->lastName : std::string(),
          .companyName = company ? company->name : std::string(),
          .companyAvatarUrl = company ? company->avatarUrl : std::string(),
          .city = address ? address->city : std::string(),
          .state = address ? address->state : std::string(),
          .country = address ? address->country : std::string(),
          .jobStatus = jobStatus};
}
