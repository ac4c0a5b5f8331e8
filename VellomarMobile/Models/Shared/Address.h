#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as an address. The
// address selection sets of the lookup, detail and interview queries offer
// it as they are.
template <class Source>
concept AddressProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::string>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.street() } -> std::convertible_to<std::string>;
  { source.lines() } -> std::convertible_to<std::vector<std::string>>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  { source.countryCode() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
  { source.fax() } -> std::convertible_to<std::string>;
  { source.url() } -> std::convertible_to<std::string>;
};

// A postal address with the phone, fax and web address kept with it. Every
// text is what the service sent, possibly empty.
//
// Equal and hashed over all eleven fields (lines in order); coded as an
// object with the keys "id", "name", "phone", "fax", "url", "street",
// "lines", "city", "state", "country", "countryCode", all required.
struct Address {
  // The service's identifier, a text.
  std::string id{};
  // For a company location, the location's name.
  std::string name{};
  std::string phone{};
  std::string fax{};
  std::string url{};
  std::string street{};
  std::vector<std::string> lines{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::string countryCode{};

  template <AddressProtocol Source>
  static Address from(const Source& source) {
    return {.id = source.id(),
            .name = source.name(),
            .phone = source.phone(),
            .fax = source.fax(),
            .url = source.url(),
            .street = source.street(),
            .lines = source.lines(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .countryCode = source.countryCode()};
  }
  // None for no source; a source of empty texts still gives an address.
  template <AddressProtocol Source>
  static std::optional<Address> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // Every text empty, no lines.
  static Address empty() { return {}; }

  // The city, which the records show as their suburb.
  const std::string& suburb() const { return city; }
  // The address on one line: the lines, the city, the state and the country,
  // those with no characters left out, joined by ", ". Nothing is trimmed
  // or merged.
  std::string full() const;
  // Whether phone, fax and web address are all empty.
  bool isOthersEmpty() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Address::id},
                      CodingKey{"name", &Address::name},
                      CodingKey{"phone", &Address::phone},
                      CodingKey{"fax", &Address::fax},
                      CodingKey{"url", &Address::url},
                      CodingKey{"street", &Address::street},
                      CodingKey{"lines", &Address::lines},
                      CodingKey{"city", &Address::city},
                      CodingKey{"state", &Address::state},
                      CodingKey{"country", &Address::country},
                      CodingKey{"countryCode", &Address::countryCode}};
  }

  friend bool operator==(const Address&, const Address&) = default;
};

template <>
struct std::hash<Address> {
  std::size_t operator()(const Address& address) const noexcept;
};
