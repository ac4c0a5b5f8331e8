#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Lookup/ContactCompany.h"
#include "VellomarMobile/Models/Shared/PagedList.h"
#include "VellomarMobile/Models/Shared/Status.h"
#include "VellomarMobile/Models/Tasks/TaskContact.h"

// What a contact found by name offers in the lookup result. The item
// selection set of the contact lookup offers it as it is.
template <class Source>
concept ContactItemProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  requires StatusProtocol<typename decltype(source.contactStatus())::value_type>;
  requires ContactCompanyProtocol<typename decltype(source.company())::value_type>;
};

// A contact found by name, as the task record picker lists it.
struct ContactItem {
  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};
  std::string role{};
  std::string avatarUrl{};
  std::optional<Status> contactStatus{};
  std::optional<ContactCompany> company{};

  template <ContactItemProtocol Source>
  static ContactItem from(const Source& source) {
    return {.id = source.id(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .role = source.role(),
            .avatarUrl = source.avatarUrl(),
            .contactStatus = Status::from(source.contactStatus()),
            .company = ContactCompany::from(source.company())};
  }

  // The contact as a task links it: no salutation (the lookup has none),
  // the company's name and its address's place, each an empty text where
  // the company or its address is missing.
  TaskContact taskContact() const;
};

// What a page of the contact lookup offers. The page selection set of the
// contact lookup offers it as it is.
template <class Source>
concept ContactsByNameProtocol =
    PageNumbersProtocol<Source> && ContactItemProtocol<PageItemOf<Source>>;

// One page of contacts found by name, in the service's order, with the
// paging numbers as the service gave them.
struct ContactsByName {
  std::vector<ContactItem> items{};
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  std::int64_t total = 0;

  template <ContactsByNameProtocol Source>
  static ContactsByName from(const Source& source) {
    return pageFrom<ContactsByName>(source);
  }
};
