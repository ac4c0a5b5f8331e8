#pragma once

#include <optional>
#include <string>

#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Shared/Status.h"

// The keys of the records a record links to (its company, its people, a
// job's matches), from which their record screens open and load the full
// record by id.

// A company's key is `ProjectedCompany::searchRecord()`.

// A person's key (a candidate or contact): names, role, employer, photo,
// place and status; no e-mail, numbers or résumé. The place is read from
// the person's fields or, where it keeps an address, from that.
template <VellomarAPI::SearchRecordType Kind, class Person>
SearchRecordKey<Kind> linkedPersonKey(const Person& person, const std::optional<Status>& status) {
  SearchRecordKeyFields fields{.firstName = person.firstName,
                               .lastName = person.lastName,
                               .salutation = person.salutation,
                               .jobTitle = person.role,
                               .companyName = person.employerName,
                               .avatarUrl = person.avatarUrl};
  if constexpr (requires { person.city(); }) {
    fields.city = person.city();
    fields.state = person.state();
    fields.country = person.country();
  } else {
    fields.city = person.city;
    fields.state = person.state;
    fields.country = person.country;
  }
  return SearchRecordKey<Kind>::make(person.id, status, fields);
}
