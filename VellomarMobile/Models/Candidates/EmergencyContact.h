#pragma once

#include <concepts>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as an emergency
// contact. The emergency-contact selection set of the candidate detail
// query offers it as it is.
template <class Source>
concept EmergencyContactProtocol = requires(const Source& source) {
  { source.name() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
};

// The person to call for a candidate in an emergency, as the service sent
// it (empty texts included). Coded as {"name", "phone"}, both required.
struct EmergencyContact {
  std::string name{};
  std::string phone{};

  template <EmergencyContactProtocol Source>
  static EmergencyContact from(const Source& source) {
    return {source.name(), source.phone()};
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"name", &EmergencyContact::name},
                      CodingKey{"phone", &EmergencyContact::phone}};
  }
};
