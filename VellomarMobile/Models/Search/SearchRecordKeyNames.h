#pragma once

#include <string>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"

// The search records' keys and lists by name, for the headers that only
// name them (a record's searchRecord()), and the texts a key is made from;
// SearchRecordKeys.h has the keys whole.
template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey;
template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKeyList;

using SearchCandidate = SearchRecordKey<VellomarAPI::SearchRecordType::candidate>;
using SearchContact = SearchRecordKey<VellomarAPI::SearchRecordType::contact>;
using SearchCompany = SearchRecordKey<VellomarAPI::SearchRecordType::company>;
using SearchJob = SearchRecordKey<VellomarAPI::SearchRecordType::job>;

using SearchCandidates = SearchRecordKeyList<VellomarAPI::SearchRecordType::candidate>;
using SearchContacts = SearchRecordKeyList<VellomarAPI::SearchRecordType::contact>;
using SearchCompanies = SearchRecordKeyList<VellomarAPI::SearchRecordType::company>;
using SearchJobs = SearchRecordKeyList<VellomarAPI::SearchRecordType::job>;

// The texts a record key is made from; every one defaults to the empty
// text, so a caller that knows only part of a record names only that part.
struct SearchRecordKeyFields {
  std::string firstName{};
  std::string lastName{};
  std::string salutation{};
  std::string jobTitle{};
  std::string companyName{};
  std::string email{};
  std::string mobile{};
  std::string phone{};
  std::string avatarUrl{};
  std::string resumeUrl{};
  std::string city{};
  std::string state{};
  std::string country{};
};
