#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

struct User;

// The card at the top of the settings screen: the signed-in user's name,
// e-mail address and employer as they were when the screen opened, and the
// avatar of the user's picture (loaded by the settings screen's model). It
// listens to nothing and nothing changes it after it is made.
class SettingsUserCardViewModel : public PageViewModel {
 public:
  template <class Root>
  SettingsUserCardViewModel(const std::shared_ptr<Root>& dependencies, const User& user,
                            std::shared_ptr<AvatarViewModel> avatarViewModel)
      : SettingsUserCardViewModel(PageDependencies(dependencies), user,
                                  std::move(avatarViewModel)) {}
  SettingsUserCardViewModel(PageDependencies dependencies, const User& user,
                            std::shared_ptr<AvatarViewModel> avatarViewModel);

  // The full name in the device's order of given and family name.
  Published<std::string> userName{this, ""};
  Published<std::string> email{this, ""};
  Published<std::string> employer{this, ""};
  Published<std::shared_ptr<AvatarViewModel>> avatarViewModel;

  // The user's id: the card's identity.
  std::int64_t id() const { return id_; }

 private:
  std::int64_t id_ = 0;
};
