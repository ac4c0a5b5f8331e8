#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Models/Shared/Status.h"

// What a record of the service must offer to be read as a linked company.
// The linked-company selection sets of the candidate, contact, company and
// job detail queries offer it as they are.
template <class Source>
concept ProjectedCompanyProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  source.companyStatus();
  source.address();
};

// The short form of a company that another record links to: enough for a
// row or a card, and the id that opens the company itself. Texts as the
// service sent them.
//
// Equal when every field is equal. Coded as {"id", "name", "avatarUrl",
// "city", "state", "country", "companyStatus", "address"}; the status and
// the address are written only when present and read back as none when
// missing or null, every other key is required.
struct ProjectedCompany {
  std::int64_t id = 0;
  std::string name{};
  // The company's logo.
  std::string avatarUrl{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::optional<Status> companyStatus{};
  std::optional<Address> address{};

  template <ProjectedCompanyProtocol Source>
  static ProjectedCompany from(const Source& source) {
    return {.id = source.id(),
            .name = source.name(),
            .avatarUrl = source.avatarUrl(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .companyStatus = Status::from(source.companyStatus()),
            .address = Address::from(source.address())};
  }
  template <ProjectedCompanyProtocol Source>
  static std::optional<ProjectedCompany> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &ProjectedCompany::id},
                      CodingKey{"name", &ProjectedCompany::name},
                      CodingKey{"avatarUrl", &ProjectedCompany::avatarUrl},
                      CodingKey{"city", &ProjectedCompany::city},
                      CodingKey{"state", &ProjectedCompany::state},
                      CodingKey{"country", &ProjectedCompany::country},
                      CodingKey{"companyStatus", &ProjectedCompany::companyStatus},
                      CodingKey{"address", &ProjectedCompany::address}};
  }

  // The key that opens the company's own screen: its name, logo, place
  // and status, empty person fields; the address is not carried.
  SearchCompany searchRecord() const;

  friend bool operator==(const ProjectedCompany&, const ProjectedCompany&) = default;
};
