/*
 * Copies the shown fields out of the user during construction, so the card does not depend on that
 * `User` object afterwards.
 */
#include "VellomarMobile/Screens/Settings/SettingsUserCardViewModel.h"

#include <utility>

#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/User/User.h"

// The base gets a null presenting model.
SettingsUserCardViewModel::SettingsUserCardViewModel(
    PageDependencies dependencies, const User& user,
    std::shared_ptr<AvatarViewModel> avatarViewModel)
    : PageViewModel(std::move(dependencies), nullptr),
      avatarViewModel(this, std::move(avatarViewModel)),
      id_(user.id) {
  userName = Formattable::fullName(user);
  email = user.email;
  employer = user.employerName;
}
