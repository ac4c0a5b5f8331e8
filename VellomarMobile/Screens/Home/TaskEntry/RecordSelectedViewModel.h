#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Models/Shared/AvatarStyle.h"
#include "VellomarMobile/Models/Tasks/TaskRecordType.h"

// One record linked to a task, as the task editor shows it in a chip: its
// id and kind (sent with a removal request), its name and its avatar, whose
// picture starts loading when the view model is made.
class RecordSelectedViewModel : public ObservableObject {
 public:
  RecordSelectedViewModel(AvatarViewModel::AvatarDependencies dependencies, std::int64_t id,
                          TaskRecordType recordType, const std::string& name,
                          const std::string& initials, const std::string& avatarUrl,
                          AvatarStyle avatarStyle);

  std::int64_t recordId;
  TaskRecordType recordType;
  Published<std::string> name{this, ""};
  Published<std::shared_ptr<AvatarViewModel>> avatarViewModel{this, nullptr};
  Published<AvatarStyle> avatarStyle{this, AvatarStyle::person};
};
