#pragma once

#include "VellomarAPI/Sources/Schema/InputObjects/RecordReferenceInput.h"

namespace VellomarAPI {

// A task's activity, by its id.
class UserTaskActivityInput : public RecordReferenceInput {
 public:
  using RecordReferenceInput::RecordReferenceInput;
};

}  // namespace VellomarAPI
