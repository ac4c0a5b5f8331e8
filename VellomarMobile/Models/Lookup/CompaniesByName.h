#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Models/Shared/PagedList.h"
#include "VellomarMobile/Models/Tasks/TaskCompany.h"

// What a company found by name offers in the lookup result (its status is
// not read). The item selection set of the company lookup offers it as it is.
template <class Source>
concept CompanyItemProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  requires AddressProtocol<typename decltype(source.address())::value_type>;
};

// A company found by name, as the task record picker lists it.
struct CompanyItem {
  std::int64_t id = 0;
  std::string name{};
  std::string avatarUrl{};
  std::optional<Address> address{};

  template <CompanyItemProtocol Source>
  static CompanyItem from(const Source& source) {
    return {.id = source.id(),
            .name = source.name(),
            .avatarUrl = source.avatarUrl(),
            .address = Address::from(source.address())};
  }

  // The company as a task links it: its place from the address (empty
  // texts without one), no status.
  TaskCompany taskCompany() const;
};

// What a page of the company lookup offers. The page selection set of the
// company lookup offers it as it is.
template <class Source>
concept CompaniesByNameProtocol =
    PageNumbersProtocol<Source> && CompanyItemProtocol<PageItemOf<Source>>;

// One page of companies found by name, in the service's order, with the
// paging numbers as the service gave them.
struct CompaniesByName {
  std::vector<CompanyItem> items{};
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  std::int64_t total = 0;

  template <CompaniesByNameProtocol Source>
  static CompaniesByName from(const Source& source) {
    return pageFrom<CompaniesByName>(source);
  }
};
