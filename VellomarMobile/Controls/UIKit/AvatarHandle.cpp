#include "VellomarMobile/Controls/UIKit/AvatarHandle.h"

#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

std::shared_ptr<AvatarViewModel> AvatarHandle::viewModel(std::weak_ptr<AvatarViewModel>& held,
                                                         AvatarViewModelBuilder& builder,
                                                         const AvatarConfiguration& configuration) {
  if (auto kept = held.lock()) return kept;
  auto made = builder.createAvatarViewModel(configuration);
  // Made for the row's view being built: what it can show at once it
  // shows from its first look.
  made->loadAvatarForNewView();
  held = made;
  return made;
}
