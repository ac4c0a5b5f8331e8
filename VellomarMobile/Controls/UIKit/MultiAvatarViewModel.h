#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/AvatarViewModelBuilder.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

// How many avatars of a group a row does not show.
class ExtraAvatarsViewModel : public ObservableObject {
 public:
  explicit ExtraAvatarsViewModel(int extras) { this->extras = extras; }
  Published<int> extras{this, 0};
};

// A group of avatars (a task's assignees, an interview's interviewers, a
// record's recruiters), of which a row shows the first few and counts the
// rest. Members are only ever appended.
class MultiAvatarViewModel : public ObservableObject {
 public:
  using GroupDependencies =
      Dependencies<HasImageController, HasViewModelQueue, AvatarViewModelBuilder>;

  // One avatar per configuration, in order; none of them loads yet.
  MultiAvatarViewModel(GroupDependencies dependencies,
                       const std::vector<AvatarConfiguration>& configurations);

  Published<std::vector<std::shared_ptr<AvatarViewModel>>> avatars{this, {}};

  // The count of the avatars beyond the first `maxAvatars`; none when all
  // of them are shown. A new count on every call.
  virtual std::shared_ptr<ExtraAvatarsViewModel> createExtraAvatarsViewModel(int maxAvatars) const;
  // Adds an avatar made by the builder at the end; it does not load.
  virtual void appendAvatar(const AvatarConfiguration& configuration);
  // Loads the first `maxAvatars` avatars, in order.
  virtual void loadAvatars(int maxAvatars);

 private:
  GroupDependencies dependencies_;
};

// The chip of one chosen entry in a picker: its id and its avatar, which
// starts loading as soon as the chip model exists.
class AvatarSelectedViewModel : public ObservableObject {
 public:
  AvatarSelectedViewModel(AvatarViewModel::AvatarDependencies dependencies, std::int64_t id,
                          const std::string& avatarUrl, const std::string& initials,
                          AvatarStyle avatarStyle = AvatarStyle::person);

  const std::int64_t selectorId;
  Published<std::shared_ptr<AvatarViewModel>> avatarViewModel{this, nullptr};
};
