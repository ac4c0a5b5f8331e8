#pragma once

#include "VellomarAPI/Sources/Schema/InputObjects/RecordReferenceInput.h"

namespace VellomarAPI {

// A candidate attached to a task, by its id.
class UserTaskAttachedCandidateInput : public RecordReferenceInput {
 public:
  using RecordReferenceInput::RecordReferenceInput;
};

}  // namespace VellomarAPI
