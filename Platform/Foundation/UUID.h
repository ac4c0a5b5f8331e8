#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A universally unique identifier. A value type; `UUID()` makes a new random
// (version 4) identifier, as on the platform.
class UUID {
 public:
  UUID();
  explicit constexpr UUID(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}
  // Reads "E621E1F8-C36C-495A-93FC-0C247A3E6E5F" (either letter case); none
  // for any other text.
  static std::optional<UUID> fromString(std::string_view text);

  // Upper-case, with hyphens.
  std::string uuidString() const;
  const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

  friend bool operator==(const UUID&, const UUID&) = default;
  friend auto operator<=>(const UUID&, const UUID&) = default;

 private:
  std::array<std::uint8_t, 16> bytes_;
};

template <>
struct std::hash<UUID> {
  std::size_t operator()(const UUID& uuid) const noexcept {
    std::size_t hash = 0;
    for (auto byte : uuid.bytes()) hash = hash * 131 + byte;
    return hash;
  }
};
