#pragma once

#include <utility>

#include "Platform/GraphQL/GraphQLInput.h"
#include "VellomarAPI/Sources/Schema/CustomScalars/Long.h"

namespace VellomarAPI {

// The shape shared by the input objects that name one record by its id:
// {id: Long!}, sent as a JSON object with the one member "id".
class RecordReferenceInput : public InputObject {
 public:
  explicit RecordReferenceInput(InputDict data) : InputObject(std::move(data)) {}
  explicit RecordReferenceInput(Long id) : InputObject(InputDict{{"id", id}}) {}

  Long id() const { return dict.get<Long>("id"); }
  void setId(Long value) { dict.set("id", value); }
};

}  // namespace VellomarAPI
