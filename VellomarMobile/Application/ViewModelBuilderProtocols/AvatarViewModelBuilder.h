#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AvatarViewModel;
class MultiAvatarViewModel;
struct AvatarConfiguration;

// The part of the view-model builder that makes avatars. An avatar group
// asks it for each avatar it appends.
class AvatarViewModelBuilder {
 public:
  virtual ~AvatarViewModelBuilder() = default;

  // A new avatar shown by its configuration; it loads nothing yet.
  virtual std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const AvatarConfiguration& configuration) = 0;
  // A new avatar of the picture at the address (none: no picture).
  virtual std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const std::optional<std::string>& url) = 0;
  std::shared_ptr<AvatarViewModel> createAvatarViewModel() {
    return createAvatarViewModel(std::optional<std::string>());
  }
  // A new group of avatars, one per configuration, in order.
  virtual std::shared_ptr<MultiAvatarViewModel> createMultiAvatarViewModel(
      const std::vector<AvatarConfiguration>& configurations) = 0;
};
