#include "VellomarMobile/Models/Lookup/JobsByTitle.h"

#include "VellomarAPI/Sources/Operations/Queries/JobsByTitleQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"

// The job lookup's page and the interview company's primary contact are read
// as they are.
static_assert(JobsByTitleProtocol<VellomarAPI::JobsByTitleQuery::Data::JobsByTitle>);
static_assert(CompanyContactProtocol<VellomarAPI::UserInterviewsByDateRangeQuery::Data::
                                         UserInterviewsByDateRange::Item::Company::PrimaryContact>);

TaskJob JobItem::taskJob() const {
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
