/*
 * Fills the card's properties from the constructor's arguments and makes the avatar's view model.
 */
#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardViewModel.h"

#include <utility>

DetailHeaderCardViewModel::DetailHeaderCardViewModel(
    PageDependencies pageDependencies, AvatarViewModel::AvatarDependencies avatarDependencies,
    const std::optional<std::string>& avatarUrl, AvatarStyle avatarStyle,
    const std::string& initials, const std::string& title, const std::string& subtitle,
    const std::string& detail, bool isStatusActive, const std::string& status)
    : PageViewModel(std::move(pageDependencies), nullptr) {
  // The initials are stored twice, here and in cardInitials. Only cardInitials is followed by the
  // card, which copies later changes into the avatar, so write new initials there.
  avatarViewModel = std::make_shared<AvatarViewModel>(
      std::move(avatarDependencies),
      AvatarConfiguration{.url = avatarUrl, .initials = initials, .style = avatarStyle});
  cardInitials = initials;
  cardTitle = title;
  cardSubtitle = subtitle;
  cardDetail = detail;
  cardActive = isStatusActive;
  cardStatus = status;
}
