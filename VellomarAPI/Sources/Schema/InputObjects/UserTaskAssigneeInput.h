#pragma once

#include "VellomarAPI/Sources/Schema/InputObjects/RecordReferenceInput.h"

namespace VellomarAPI {

// A user assigned to a task, by its id.
class UserTaskAssigneeInput : public RecordReferenceInput {
 public:
  using RecordReferenceInput::RecordReferenceInput;
};

}  // namespace VellomarAPI
