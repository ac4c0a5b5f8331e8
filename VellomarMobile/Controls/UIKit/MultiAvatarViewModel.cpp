/*
 * Keeps a group's avatar models in one published list, which the constructor fills and
 * appendAvatar extends. Loading is a separate step, limited to the avatars a row shows, and the
 * remainder is worked out from the list's size on request. The model of a single chosen entry
 * stands apart from the group and loads its avatar at once.
 */
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

#include <algorithm>
#include <utility>

MultiAvatarViewModel::MultiAvatarViewModel(GroupDependencies dependencies,
                                           const std::vector<AvatarConfiguration>& configurations)
    : dependencies_(std::move(dependencies)) {
  // Collected in a local list and assigned once, so the avatars are published together and not one
  // by one.
  std::vector<std::shared_ptr<AvatarViewModel>> list;
  list.reserve(configurations.size());
  // Taken from the member, because the parameter has already been moved from.
  const AvatarViewModel::AvatarDependencies avatarDependencies(dependencies_);
  for (const auto& configuration : configurations) {
    list.push_back(std::make_shared<AvatarViewModel>(avatarDependencies, configuration));
  }
  avatars = std::move(list);
}

std::shared_ptr<ExtraAvatarsViewModel> MultiAvatarViewModel::createExtraAvatarsViewModel(
    int maxAvatars) const {
  // Five avatars with a limit of 3 give 2; three give 0 and so null. The result is a snapshot that
  // later appends do not update.
  const int extras = static_cast<int>(avatars.get().size()) - maxAvatars;
  if (extras <= 0) return nullptr;
  return std::make_shared<ExtraAvatarsViewModel>(extras);
}

void MultiAvatarViewModel::appendAvatar(const AvatarConfiguration& configuration) {
  auto avatar = dependencies_.get<AvatarViewModelBuilder>().createAvatarViewModel(configuration);
  avatars.modify([&](auto& list) { list.push_back(std::move(avatar)); });
}

void MultiAvatarViewModel::loadAvatars(int maxAvatars) {
  // A copy of the list, so a change to the group during loading cannot disturb the loop. A
  // negative limit is raised to 0 before the unsigned conversion.
  const auto list = avatars.get();
  const auto count =
      std::min<std::size_t>(list.size(), static_cast<std::size_t>(std::max(0, maxAvatars)));
  for (std::size_t i = 0; i < count; ++i) list[i]->loadAvatar();
}

AvatarSelectedViewModel::AvatarSelectedViewModel(AvatarViewModel::AvatarDependencies dependencies,
                                                 std::int64_t id, const std::string& avatarUrl,
                                                 const std::string& initials,
                                                 AvatarStyle avatarStyle)
    : selectorId(id) {
  auto avatar = std::make_shared<AvatarViewModel>(
      std::move(dependencies),
      AvatarConfiguration{.url = avatarUrl, .initials = initials, .style = avatarStyle});
  avatarViewModel = avatar;
  avatar->loadAvatar();
}
