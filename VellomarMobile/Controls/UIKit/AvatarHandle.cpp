#include "VellomarMobile/Controls/UIKit/AvatarHandle.h"

#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

std::shared_ptr<AvatarViewModel> AvatarHandle::viewModel(
    const AvatarConfiguration& configuration) const {
  if (auto held = held_.lock()) return held;
  auto made = builder_->createAvatarViewModel(configuration);
  held_ = made;
  return made;
}
