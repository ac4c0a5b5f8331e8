#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Companies/CompanyAttachment.h"
#include "VellomarMobile/Models/Companies/ProjectedCompany.h"
#include "VellomarMobile/Models/Contacts/ProjectedContact.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Models/Shared/CustomField.h"
#include "VellomarMobile/Models/Shared/Folder.h"
#include "VellomarMobile/Models/Shared/Owner.h"
#include "VellomarMobile/Models/Shared/RecordLists.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"
#include "VellomarMobile/Models/Shared/Social.h"
#include "VellomarMobile/Models/Shared/Status.h"

// What a record of the service must offer to be read as a company. The
// company detail query's selection set offers it as it is; its nested
// selection sets offer the protocols of the company's parts.
template <class Source>
concept CompanyProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.legalName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.website() } -> std::convertible_to<std::string>;
  source.companyStatus();
  { source.phone() } -> std::convertible_to<std::string>;
  { source.fax() } -> std::convertible_to<std::string>;
  source.address();
  source.locations();
  source.social();
  source.owner();
  source.recruiters();
  source.folders();
  { source.summary() } -> std::convertible_to<std::string>;
  { source.terms() } -> std::convertible_to<std::string>;
  source.customFields();
  source.projectedSubsidiaryCompanies();
  source.projectedParentCompany();
  source.projectedPrimaryContact();
  source.projectedTermsAttachment();
};

// One company's details as the service gave them: names, logo, web site,
// status, phone and fax, the primary address and the other locations,
// social links, owner and recruiters, folders, summary and terms, custom
// fields, the parent company and the subsidiaries, the primary contact and
// the terms document. Texts are kept as they arrived (possibly empty); a
// part or list the service left out is absent, an empty list stays empty.
// A place (the primary address's city, state and country) to
// `Formattable`.
//
// Coded with one key per field, named as the field, in field order; the 12
// optional fields are written only when present and read back as none when
// missing or null, the 9 others are required. Folder dates take the coder's
// date form.
struct Company {
  std::int64_t id = 0;
  std::string name{};
  std::string legalName{};
  // The company's logo.
  std::string avatarUrl{};
  std::string website{};
  std::optional<Status> companyStatus{};
  std::string phone{};
  std::string fax{};
  // The primary address.
  std::optional<Address> address{};
  // The other locations, in the service's order.
  std::optional<std::vector<Address>> locations{};
  std::optional<Social> social{};
  std::optional<Owner> owner{};
  std::optional<std::vector<Recruiter>> recruiters{};
  std::optional<std::vector<Folder>> folders{};
  std::string summary{};
  std::string terms{};
  std::optional<std::vector<CustomField>> customFields{};
  std::optional<std::vector<ProjectedCompany>> subsidiaries{};
  std::optional<ProjectedCompany> parentCompany{};
  std::optional<ProjectedContact> primaryContact{};
  std::optional<CompanyAttachment> termsAttachment{};

  // Throws DecodingError when a folder's date is not a date-time (see
  // `serviceDate`): the answer is refused like any unreadable one.
  template <CompanyProtocol Source>
  static Company from(const Source& source) {
    using RecordLists::mapEach;
    Company company;
    company.id = source.id();
    company.name = source.name();
    company.legalName = source.legalName();
    company.avatarUrl = source.avatarUrl();
    company.website = source.website();
    company.companyStatus = Status::from(source.companyStatus());
    company.phone = source.phone();
    company.fax = source.fax();
    company.address = Address::from(source.address());
    company.locations = mapEach<Address>(source.locations());
    company.social = Social::from(source.social());
    company.owner = Owner::from(source.owner());
    company.recruiters = mapEach<Recruiter>(source.recruiters());
    company.folders = mapEach<Folder>(source.folders());
    company.summary = source.summary();
    company.terms = source.terms();
    company.customFields = mapEach<CustomField>(source.customFields());
    company.subsidiaries = mapEach<ProjectedCompany>(source.projectedSubsidiaryCompanies());
    company.parentCompany = ProjectedCompany::from(source.projectedParentCompany());
    company.primaryContact = ProjectedContact::from(source.projectedPrimaryContact());
    company.termsAttachment = CompanyAttachment::from(source.projectedTermsAttachment());
    return company;
  }

  // The primary address's; empty without one (the other locations never
  // count).
  std::string city() const { return address ? address->suburb() : std::string(); }
  std::string state() const { return address ? address->state : std::string(); }
  std::string country() const { return address ? address->country : std::string(); }
  const std::string& companyName() const { return name; }

  // The company's key: kind company, its name, logo, place and status, and
  // the names, role and contact data of its primary contact (empty without
  // one; the company's own phone is not used).
  SearchCompany searchRecord() const;

  // A company with the id, empty texts and no optional part, for the rows
  // shown while the record loads.
  static Company placeholder(std::int64_t id = 1);

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Company::id},
                      CodingKey{"name", &Company::name},
                      CodingKey{"legalName", &Company::legalName},
                      CodingKey{"avatarUrl", &Company::avatarUrl},
                      CodingKey{"website", &Company::website},
                      CodingKey{"companyStatus", &Company::companyStatus},
                      CodingKey{"phone", &Company::phone},
                      CodingKey{"fax", &Company::fax},
                      CodingKey{"address", &Company::address},
                      CodingKey{"locations", &Company::locations},
                      CodingKey{"social", &Company::social},
                      CodingKey{"owner", &Company::owner},
                      CodingKey{"recruiters", &Company::recruiters},
                      CodingKey{"folders", &Company::folders},
                      CodingKey{"summary", &Company::summary},
                      CodingKey{"terms", &Company::terms},
                      CodingKey{"customFields", &Company::customFields},
                      CodingKey{"subsidiaries", &Company::subsidiaries},
                      CodingKey{"parentCompany", &Company::parentCompany},
                      CodingKey{"primaryContact", &Company::primaryContact},
                      CodingKey{"termsAttachment", &Company::termsAttachment}};
  }
};

// One company, coded as {"companyDetail": {...}} (required).
struct CompanyDetail {
  Company companyDetail{};

  static auto codingKeys() {
    return std::tuple{CodingKey{"companyDetail", &CompanyDetail::companyDetail}};
  }
};

// A list of companies, coded as {"data": [...]} (required).
struct Companies {
  std::vector<Company> data{};

  static auto codingKeys() { return std::tuple{CodingKey{"data", &Companies::data}}; }
};
