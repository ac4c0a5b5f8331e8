/*
 * Builds a company's search key from its id, status and display fields; fields not named in the
 * braces keep their defaults.
 */
#include "VellomarMobile/Models/Search/LinkedRecordKeys.h"

SearchRecordKey<VellomarAPI::SearchRecordType::company> linkedCompanyKey(
    const ProjectedCompany& company) {
  return SearchRecordKey<VellomarAPI::SearchRecordType::company>::make(
      company.id, company.companyStatus,
      {.companyName = company.name,
       .avatarUrl = company.avatarUrl,
       .city = company.city,
       .state = company.state,
       .country = company.country});
}
