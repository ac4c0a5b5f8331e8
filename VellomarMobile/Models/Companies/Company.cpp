#include "VellomarMobile/Models/Companies/Company.h"

#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

SearchCompany Company::searchRecord() const {
  SearchRecordKeyFields fields =
      primaryContact ? primaryContact->personKeyFields() : SearchRecordKeyFields{};
  if (primaryContact) fields.jobTitle = primaryContact->role;
  fields.companyName = name;
  fields.avatarUrl = avatarUrl;
  fields.city = city();
  fields.state = state();
  fields.country = country();
  return SearchCompany::make(id, companyStatus, fields);
}

Company Company::placeholder(std::int64_t id) {
  Company company;
  company.id = id;
  return company;
}
