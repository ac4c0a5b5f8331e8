#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"

#include <utility>

#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

DetailPageItemViewModel::DetailPageItemViewModel(ItemDependencies dependencies)
    : dependencies(std::move(dependencies)) {}

std::shared_ptr<ViewModelBuilder> DetailPageItemViewModel::viewModelBuilder() const {
  return dependencies.get<HasViewModelBuilder>().viewModelBuilder();
}

AvatarViewModelBuilder& DetailPageItemViewModel::avatarViewModelBuilder() const {
  return dependencies.get<AvatarViewModelBuilder>();
}

DetailPageItemAvatarViewModel::DetailPageItemAvatarViewModel(
    ItemDependencies dependencies, const std::optional<std::string>& avatarUrl)
    : DetailPageItemViewModel(std::move(dependencies)) {
  avatarViewModel = avatarViewModelBuilder().createAvatarViewModel(avatarUrl);
}

DetailPageItemAvatarViewModel::DetailPageItemAvatarViewModel(
    ItemDependencies dependencies, const AvatarConfiguration& avatarConfiguration)
    : DetailPageItemViewModel(std::move(dependencies)) {
  avatarViewModel = avatarViewModelBuilder().createAvatarViewModel(avatarConfiguration);
}
