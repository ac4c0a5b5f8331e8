#pragma once

#include "VellomarAPI/Sources/Schema/InputObjects/RecordReferenceInput.h"

namespace VellomarAPI {

// An opportunity attached to a task, by its id.
class UserTaskAttachedOpportunityInput : public RecordReferenceInput {
 public:
  using RecordReferenceInput::RecordReferenceInput;
};

}  // namespace VellomarAPI
