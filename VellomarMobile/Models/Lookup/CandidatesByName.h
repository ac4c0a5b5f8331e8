#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Models/Shared/PagedList.h"
#include "VellomarMobile/Models/Shared/Status.h"
#include "VellomarMobile/Models/Tasks/TaskCandidate.h"

// What a candidate found by name or by keywords offers in the lookup result.
// The item selection sets of both candidate lookups offer it as they are.
template <class Source>
concept CandidateItemProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.employerName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  requires StatusProtocol<typename decltype(source.candidateStatus())::value_type>;
  requires AddressProtocol<typename decltype(source.address())::value_type>;
};

// A candidate found by name (the task record picker) or by keywords (a
// job's candidate matches). A person with a salutation, a job holder (role
// at employer) and a place (of the address; empty texts without one) to
// `Formattable`. Equal when every field is.
struct CandidateItem {
  std::int64_t id = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  // The candidate's current job title.
  std::string role{};
  std::string employerName{};
  std::string avatarUrl{};
  std::optional<Status> candidateStatus{};
  std::optional<Address> address{};

  template <CandidateItemProtocol Source>
  static CandidateItem from(const Source& source) {
    return {.id = source.id(),
            .salutation = source.salutation(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .role = source.role(),
            .employerName = source.employerName(),
            .avatarUrl = source.avatarUrl(),
            .candidateStatus = Status::from(source.candidateStatus()),
            .address = Address::from(source.address())};
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }
  std::string city() const { return address ? address->city : std::string(); }
  std::string state() const { return address ? address->state : std::string(); }
  std::string country() const { return address ? address->country : std::string(); }
  const std::string& jobTitle() const { return role; }
  const std::string& companyName() const { return employerName; }

  // The candidate as a task links it, with the place of the address.
  TaskCandidate taskCandidate() const;

  friend bool operator==(const CandidateItem&, const CandidateItem&) = default;
};

// What a page of a candidate lookup offers. The pages of the name and the
// keyword lookups offer it as they are.
template <class Source>
concept CandidatesByNameProtocol =
    PageNumbersProtocol<Source> && CandidateItemProtocol<PageItemOf<Source>>;

// One page of candidates found by name or by keywords, in the service's
// order, with the paging numbers as the service gave them.
struct CandidatesByName {
  std::vector<CandidateItem> items{};
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  std::int64_t total = 0;

  template <CandidatesByNameProtocol Source>
  static CandidatesByName from(const Source& source) {
    return pageFrom<CandidatesByName>(source);
  }
};
