#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VellomarMobile/Models/Shared/AvatarStyle.h"

// One row of the record and assignee pickers: the record or user it stands
// for (by its service id), what the row shows, and whether it is chosen and
// may be toggled. The pickers keep items in lists and flip the two flags on
// their copies; `id` identifies the row.
struct SelectableItem {
  std::int64_t id = 0;
  std::string name{};
  // Empty for records that are not people.
  std::string initials{};
  // Empty for no avatar image.
  std::string avatarUrl{};
  // None for sources that give no style.
  std::optional<AvatarStyle> avatarStyle{};
  // The three detail lines: a role or employment, a place (or a company and
  // its place), and the person linked to the record.
  std::string role{};
  std::string location{};
  std::string contactName{};
  bool isSelected = false;
  // False for a row that is listed as chosen but may not be changed.
  bool isEnabled = true;

  friend bool operator==(const SelectableItem&, const SelectableItem&) = default;
};
