#pragma once

#include <concepts>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What a record of the service must offer to be read as a support office.
// The support-centre selection set of the current-user query offers it as it
// is.
template <class Source>
concept SupportCenterProtocol = requires(const Source& source) {
  { source.center() } -> std::convertible_to<std::string>;
  { source.flag() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
};

// One support office of the user's organisation: its name, its flag and its
// phone number, as the service words them. Equal when all three texts are
// (letter case counts); coded as {"center", "flag", "phone"}, all required.
struct SupportCenter {
  std::string center{};
  // A flag emoji shown before the name.
  std::string flag{};
  // As displayed; may hold blanks and a leading "+".
  std::string phone{};

  template <SupportCenterProtocol Source>
  static SupportCenter from(const Source& source) {
    return {source.center(), source.flag(), source.phone()};
  }

  // The label of the office in the call-support menu: the flag, a blank,
  // the name, ": " and the phone number ("<flag> United Kingdom: +44 20
  // 7946 0958"). Empty parts are kept, separators and all.
  std::string menuText() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"center", &SupportCenter::center},
                      CodingKey{"flag", &SupportCenter::flag},
                      CodingKey{"phone", &SupportCenter::phone}};
  }

  friend bool operator==(const SupportCenter&, const SupportCenter&) = default;
};
