#pragma once

#include <optional>

#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Shared/Status.h"

// The keys of the records a record links to (its company, its people, a
// job's matches), from which their record screens open and load the full
// record by id.

// A company's key is `ProjectedCompany::searchRecord()`.

// A person's key (a candidate or contact), with the person's own employer:
// names, role, employer, photo, place and status; no e-mail, numbers or
// résumé.
template <VellomarAPI::SearchRecordType Kind, class Person>
SearchRecordKey<Kind> linkedPersonKey(const Person& person, const std::optional<Status>& status) {
  return SearchRecordKey<Kind>::person(person, person.employerName, status);
}
