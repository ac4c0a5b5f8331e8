#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Shared/Address.h"

// What the company of a found contact or job offers in a lookup result. The
// company selection sets of the contact and job lookups offer it as they are.
template <class Source>
concept ContactCompanyProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  requires AddressProtocol<typename decltype(source.address())::value_type>;
};

// The company of a contact or job found by a lookup. Equal when every field
// is (the address by all its fields).
//
// Coded as {"id", "name", "avatarUrl", "address"}: the address is written
// only when there is one and reads back as none when missing or null; the
// other three are required.
struct ContactCompany {
  std::int64_t id = 0;
  std::string name{};
  std::string avatarUrl{};
  std::optional<Address> address{};

  // None for no source.
  template <ContactCompanyProtocol Source>
  static std::optional<ContactCompany> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return ContactCompany{.id = source->id(),
                          .name = source->name(),
                          .avatarUrl = source->avatarUrl(),
                          .address = Address::from(source->address())};
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &ContactCompany::id},
                      CodingKey{"name", &ContactCompany::name},
                      CodingKey{"avatarUrl", &ContactCompany::avatarUrl},
                      CodingKey{"address", &ContactCompany::address}};
  }

  friend bool operator==(const ContactCompany&, const ContactCompany&) = default;
};
