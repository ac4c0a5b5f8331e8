#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Reactive/Published.h"
#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"

// One recruiter as a view shows them: the id (the identity), the names (a
// person to `Formattable`: `Formattable::fullName` and `initials` follow the
// names as they are now) and the avatar's address, with the slots an avatar
// view binds to. Only the two avatar slots announce their changes; the
// names, the address and `isAvatarEmpty` change silently. Nothing here
// loads the avatar or derives the slots from the address: whoever shows the
// recruiter fills them.
class RecruiterViewModel : public ObservableObject {
 public:
  RecruiterViewModel(std::int64_t id, std::string givenName, std::string familyName,
                     std::string avatarUrl);

  // True while the avatar image is being loaded.
  Published<bool> isLoadingAvatar{this, false};
  // The loaded avatar image.
  Published<std::shared_ptr<UIImage>> avatar{this, nullptr};
  // True once the recruiter is known to have no avatar image.
  bool isAvatarEmpty = false;

  const std::int64_t id;
  std::string givenName;
  std::string familyName;
  // The avatar's address as the service gave it.
  std::string avatarUrl;
};
