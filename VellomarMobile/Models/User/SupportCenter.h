#pragma once

#include <string>

// One support office of the user's organisation: its name, its flag and its
// phone number.
struct SupportCenter {
  std::string center{};
  std::string flag{};
  std::string phone{};

  friend bool operator==(const SupportCenter&, const SupportCenter&) = default;
};
