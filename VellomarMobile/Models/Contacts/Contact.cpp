/*
 * Turns a contact into its search key and builds the sample contact. The key is read through the
 * contact's accessors, so parts that are absent become empty texts instead of being dereferenced.
 * The sample fills the same fields that those accessors read, so it can be turned into a key like
 * a loaded contact.
 */
#include "VellomarMobile/Models/Contacts/Contact.h"

#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

SearchContact Contact::searchRecord() const {
  // City, state and country come from the contact's own address even when a company is linked: for
  // the sample, the country is "country", not the company's "VN".
  return SearchContact::make(id, contactStatus,
                             {.firstName = firstName,
                              .lastName = lastName,
                              .salutation = salutation,
                              .jobTitle = jobTitle(),
                              .companyName = companyName(),
                              .email = email,
                              .mobile = mobile,
                              .phone = phone,
                              .avatarUrl = avatarUrl,
                              .city = city(),
                              .state = state(),
                              .country = country()});
}

Contact Contact::placeholder(std::int64_t id) {
  // Fields not assigned below keep their defaults: no photo, mobile, phone or summary text, no
  // owner or reports-to person, and not invited.
  Contact contact;
  contact.id = id;
  contact.salutation = "MR";
  contact.firstName = "first name";
  contact.lastName = "last name";
  contact.role = "role";
  contact.email = "first.last@example.com";
  contact.otherEmails = std::vector<std::string>{"other@example.com"};
  contact.company = ProjectedCompany{.id = 1,
                                     .name = "Company",
                                     .avatarUrl = "",
                                     .city = "HCM",
                                     .state = "700000",
                                     .country = "VN",
                                     .companyStatus = std::nullopt,
                                     .address = std::nullopt};
  // The linked records keep id 1 whatever id is passed in; only the contact's own id follows the
  // parameter.
  contact.candidate = ProjectedCandidate{.id = 1,
                                         .salutation = "MR",
                                         .firstName = "first name",
                                         .lastName = "last name",
                                         .role = "role",
                                         .avatarUrl = "https://www.example.com/avatar.png",
                                         .employerName = "Other employer",
                                         .city = "HCM",
                                         .state = "state",
                                         .country = "VN",
                                         .candidateStatus = Status{"Active", true}};
  contact.contactStatus = Status{"status", true};
  contact.address = Address{.city = "city", .country = "country"};
  contact.social = Social{};
  // Present but empty, which differs from absent: these lists are still written when the sample is
  // encoded, while an absent one is left out.
  contact.recruiters = std::vector<Recruiter>{};
  contact.customFields = std::vector<CustomField>{};
  contact.folders = std::vector<Folder>{};
  return contact;
}
