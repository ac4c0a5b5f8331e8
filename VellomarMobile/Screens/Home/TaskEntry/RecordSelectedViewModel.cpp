/*
 * Fills the published values of a record chip from plain arguments and starts loading its avatar,
 * all within the constructor, so a view can read them as soon as the object exists.
 */
#include "VellomarMobile/Screens/Home/TaskEntry/RecordSelectedViewModel.h"

#include <utility>

#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"

RecordSelectedViewModel::RecordSelectedViewModel(AvatarViewModel::AvatarDependencies dependencies,
                                                 std::int64_t id, TaskRecordType recordType,
                                                 const std::string& name,
                                                 const std::string& initials,
                                                 const std::string& avatarUrl,
                                                 AvatarStyle avatarStyle)
    : recordId(id), recordType(recordType) {
  // The parameters hide the members of the same name, so this-> is needed to reach the published
  // fields.
  this->name = name;
  this->avatarStyle = avatarStyle;
  auto avatar = std::make_shared<AvatarViewModel>(
      std::move(dependencies),
      AvatarConfiguration{.url = avatarUrl, .initials = initials, .style = avatarStyle});
  avatarViewModel = avatar;
  avatar->loadAvatar();
}
