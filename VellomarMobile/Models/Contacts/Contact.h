#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Candidates/ProjectedCandidate.h"
#include "VellomarMobile/Models/Companies/ProjectedCompany.h"
#include "VellomarMobile/Models/Contacts/ContactReportsTo.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Models/Shared/CustomField.h"
#include "VellomarMobile/Models/Shared/Folder.h"
#include "VellomarMobile/Models/Shared/Owner.h"
#include "VellomarMobile/Models/Shared/RecordLists.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"
#include "VellomarMobile/Models/Shared/Social.h"
#include "VellomarMobile/Models/Shared/Status.h"

// What a record of the service must offer to be read as a contact. The
// contact detail query's selection set offers it as it is; its nested
// selection sets offer the protocols of the contact's parts.
template <class Source>
concept ContactProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.email() } -> std::convertible_to<std::string>;
  { source.otherEmails() } -> std::convertible_to<std::optional<std::vector<std::string>>>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.mobile() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
  { source.summary() } -> std::convertible_to<std::string>;
  source.projectedCompany();
  source.projectedCandidate();
  source.contactStatus();
  source.address();
  source.social();
  source.owner();
  source.recruiters();
  source.customFields();
  source.folders();
  { source.isInvitedToHiringManager() } -> std::convertible_to<bool>;
  source.reportsTo();
};

// One contact's details as the service gave them: the person, the company
// the person belongs to, the linked candidate record, status, address,
// social links, owner, recruiters, custom fields, folders, whether the
// person was invited to the hiring-manager portal and the person they report
// to. Texts are kept as they arrived (possibly empty); a part or list the
// service left out is absent, an empty list stays empty. A person, a job
// holder (role at the company) and a place (the contact's own address, never
// the company's) to `Formattable`.
//
// Coded with one key per field, named as the field, in field order; the 13
// optional fields are written only when present and read back as none when
// missing or null, the 9 others are required. Folder dates take the coder's
// date form.
struct Contact {
  std::int64_t id = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  // The contact's job title.
  std::string role{};
  std::string email{};
  std::optional<std::vector<std::string>> otherEmails{};
  std::string avatarUrl{};
  std::string mobile{};
  std::string phone{};
  std::string summary{};
  std::optional<ProjectedCompany> company{};
  std::optional<ProjectedCandidate> candidate{};
  std::optional<Status> contactStatus{};
  std::optional<Address> address{};
  std::optional<Social> social{};
  std::optional<Owner> owner{};
  std::optional<std::vector<Recruiter>> recruiters{};
  std::optional<std::vector<CustomField>> customFields{};
  std::optional<std::vector<Folder>> folders{};
  bool isInvitedToHiringManager = false;
  std::optional<ContactReportsTo> reportsTo{};

  // Throws DecodingError when a folder's date is not a date-time (see
  // `serviceDate`): the answer is refused like any unreadable one.
  template <ContactProtocol Source>
  static Contact from(const Source& source) {
    using RecordLists::mapEach;
    Contact contact;
    contact.id = source.id();
    contact.salutation = source.salutation();
    contact.firstName = source.firstName();
    contact.lastName = source.lastName();
    contact.role = source.role();
    contact.email = source.email();
    contact.otherEmails = source.otherEmails();
    contact.avatarUrl = source.avatarUrl();
    contact.mobile = source.mobile();
    contact.phone = source.phone();
    contact.summary = source.summary();
    contact.company = ProjectedCompany::from(source.projectedCompany());
    contact.candidate = ProjectedCandidate::from(source.projectedCandidate());
    contact.contactStatus = Status::from(source.contactStatus());
    contact.address = Address::from(source.address());
    contact.social = Social::from(source.social());
    contact.owner = Owner::from(source.owner());
    contact.recruiters = mapEach<Recruiter>(source.recruiters());
    contact.customFields = mapEach<CustomField>(source.customFields());
    contact.folders = mapEach<Folder>(source.folders());
    contact.isInvitedToHiringManager = source.isInvitedToHiringManager();
    contact.reportsTo = ContactReportsTo::from(source.reportsTo());
    return contact;
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }
  const std::string& jobTitle() const { return role; }
  // The linked company's name; empty without a company.
  std::string companyName() const { return company ? company->name : std::string(); }
  // The contact's own address's; empty without an address.
  std::string city() const { return address ? address->suburb() : std::string(); }
  std::string state() const { return address ? address->state : std::string(); }
  std::string country() const { return address ? address->country : std::string(); }

  // The contact's key: kind contact, the names, role, company name, contact
  // data, photo, place and status; inactive with an empty status text
  // without a status.
  SearchContact searchRecord() const;

  // A sample contact of the given id, with a company, a linked candidate, a
  // status, an address and empty lists, for the rows shown while the record
  // loads.
  static Contact placeholder(std::int64_t id = 1);

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Contact::id},
                      CodingKey{"salutation", &Contact::salutation},
                      CodingKey{"firstName", &Contact::firstName},
                      CodingKey{"lastName", &Contact::lastName},
                      CodingKey{"role", &Contact::role},
                      CodingKey{"email", &Contact::email},
                      CodingKey{"otherEmails", &Contact::otherEmails},
                      CodingKey{"avatarUrl", &Contact::avatarUrl},
                      CodingKey{"mobile", &Contact::mobile},
                      CodingKey{"phone", &Contact::phone},
                      CodingKey{"summary", &Contact::summary},
                      CodingKey{"company", &Contact::company},
                      CodingKey{"candidate", &Contact::candidate},
                      CodingKey{"contactStatus", &Contact::contactStatus},
                      CodingKey{"address", &Contact::address},
                      CodingKey{"social", &Contact::social},
                      CodingKey{"owner", &Contact::owner},
                      CodingKey{"recruiters", &Contact::recruiters},
                      CodingKey{"customFields", &Contact::customFields},
                      CodingKey{"folders", &Contact::folders},
                      CodingKey{"isInvitedToHiringManager", &Contact::isInvitedToHiringManager},
                      CodingKey{"reportsTo", &Contact::reportsTo}};
  }
};

// One contact, coded as {"contactDetail": {...}} (required).
struct ContactDetail {
  Contact contactDetail{};

  static auto codingKeys() {
    return std::tuple{CodingKey{"contactDetail", &ContactDetail::contactDetail}};
  }
};

// A list of contacts, coded as {"data": [...]} (required).
struct Contacts {
  std::vector<Contact> data{};

  static auto codingKeys() { return std::tuple{CodingKey{"data", &Contacts::data}}; }
};
