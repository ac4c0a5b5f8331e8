#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/AvatarViewModelBuilder.h"
#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"

class AvatarViewModel;

// What a row of a long list keeps of its avatar: the builder to make its
// view model with, and that view model only while something else holds it
// (the row's view, while it is built). Asked again once it has gone, it makes
// a new one and loads it for the view being built, which takes the picture
// from the image cache at once or asks for it again; a row out of view thus
// keeps neither a view model nor a picture.
// Main thread only.
class AvatarHandle {
 public:
  explicit AvatarHandle(std::shared_ptr<AvatarViewModelBuilder> builder)
      : builder_(std::move(builder)) {}

  // The view model held now, or a new one of the configuration.
  std::shared_ptr<AvatarViewModel> viewModel(const AvatarConfiguration& configuration) const {
    return viewModel(held_, *builder_, configuration);
  }
  // The same for a row that keeps the builder elsewhere: `held` is its
  // weak hold on the view model.
  static std::shared_ptr<AvatarViewModel> viewModel(std::weak_ptr<AvatarViewModel>& held,
                                                    AvatarViewModelBuilder& builder,
                                                    const AvatarConfiguration& configuration);

 private:
  std::shared_ptr<AvatarViewModelBuilder> builder_;
  mutable std::weak_ptr<AvatarViewModel> held_;
};
