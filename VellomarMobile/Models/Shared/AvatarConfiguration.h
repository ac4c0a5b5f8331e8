#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Models/Shared/AvatarStyle.h"

class UIImage;

// What an avatar shows: the picture at `url`, or a picture already at hand,
// else the initials, in the person or company look. Every part may be left
// out; a missing style leaves the avatar view's own.
struct AvatarConfiguration {
  // The address of the picture as the service gave it (possibly empty).
  std::optional<std::string> url{};
  // A picture at hand: nothing needs to be downloaded.
  std::shared_ptr<UIImage> avatar{};
  std::optional<std::string> initials{};
  std::optional<AvatarStyle> style{};

  friend bool operator==(const AvatarConfiguration&, const AvatarConfiguration&) = default;
};

// A record that can be drawn as an avatar.
template <class T>
concept AvatarConfigurable = requires(const T& record) {
  { record.avatarConfiguration() } -> std::same_as<AvatarConfiguration>;
};
