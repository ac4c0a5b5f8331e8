#pragma once

#include "VellomarAPI/Sources/Schema/InputObjects/RecordReferenceInput.h"

namespace VellomarAPI {

// A contact attached to a task, by its id.
class UserTaskAttachedContactInput : public RecordReferenceInput {
 public:
  using RecordReferenceInput::RecordReferenceInput;
};

}  // namespace VellomarAPI
