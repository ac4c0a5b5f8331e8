/*
 * Gives rows their view-model builders from the injected dependencies, and rows with a picture an
 * avatar view model on request. Both public avatar constructors end in one stored configuration,
 * which avatarViewModel() reads through a virtual call.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"

#include <utility>

#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controls/UIKit/AvatarHandle.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

DetailPageItemViewModel::DetailPageItemViewModel(ItemDependencies dependencies)
    : dependencies(std::move(dependencies)) {}

std::shared_ptr<ViewModelBuilder> DetailPageItemViewModel::viewModelBuilder() const {
  return dependencies.get<HasViewModelBuilder>().viewModelBuilder();
}

AvatarViewModelBuilder& DetailPageItemViewModel::avatarViewModelBuilder() const {
  return dependencies.get<AvatarViewModelBuilder>();
}

// A missing address still yields a stored configuration, one whose url is empty.
DetailPageItemAvatarViewModel::DetailPageItemAvatarViewModel(
    ItemDependencies dependencies, const std::optional<std::string>& avatarUrl)
    : DetailPageItemAvatarViewModel(std::move(dependencies),
                                    AvatarConfiguration{.url = avatarUrl}) {}

DetailPageItemAvatarViewModel::DetailPageItemAvatarViewModel(
    ItemDependencies dependencies, AvatarConfiguration avatarConfiguration)
    : DetailPageItemViewModel(std::move(dependencies)),
      avatarConfiguration_(
          std::make_unique<const AvatarConfiguration>(std::move(avatarConfiguration))) {}

// avatarConfiguration() is virtual and evaluated on every call, even while an earlier view model
// is still held, so an override should stay cheap. The weak member is mutable so that this const
// method can hand it over for updating.
std::shared_ptr<AvatarViewModel> DetailPageItemAvatarViewModel::avatarViewModel() const {
  return AvatarHandle::viewModel(avatarViewModel_, avatarViewModelBuilder(), avatarConfiguration());
}
