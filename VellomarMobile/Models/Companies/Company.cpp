#include "VellomarMobile/Models/Companies/Company.h"

#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"

// The company detail answer, its terms attachment and every linked company
// and contact of the four detail answers are read as they are.
static_assert(CompanyProtocol<VellomarAPI::CompanyDetailQuery::Data::CompanyDetail>);
static_assert(CompanyAttachmentProtocol<
              VellomarAPI::CompanyDetailQuery::Data::CompanyDetail::ProjectedTermsAttachment>);
static_assert(ProjectedCompanyProtocol<
              VellomarAPI::CompanyDetailQuery::Data::CompanyDetail::ProjectedParentCompany>);
static_assert(ProjectedCompanyProtocol<
              VellomarAPI::CompanyDetailQuery::Data::CompanyDetail::ProjectedSubsidiaryCompany>);
static_assert(ProjectedCompanyProtocol<
              VellomarAPI::ContactDetailQuery::Data::ContactDetail::ProjectedCompany>);
static_assert(
    ProjectedCompanyProtocol<VellomarAPI::JobDetailQuery::Data::JobDetail::ProjectedCompany>);
static_assert(ProjectedCompanyProtocol<VellomarAPI::CandidateDetailQuery::Data::CandidateDetail::
                                           ProjectedSuitability::Preference::ProjectedCompany>);
static_assert(ProjectedContactProtocol<
              VellomarAPI::CompanyDetailQuery::Data::CompanyDetail::ProjectedPrimaryContact>);
static_assert(ProjectedContactProtocol<
              VellomarAPI::CandidateDetailQuery::Data::CandidateDetail::ProjectedContact>);
static_assert(
    ProjectedContactProtocol<VellomarAPI::JobDetailQuery::Data::JobDetail::ProjectedContact>);
static_assert(
    ProjectedContactProtocol<VellomarAPI::JobDetailQuery::Data::JobDetail::ProjectedOtherContact>);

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
