#include "VellomarMobile/Models/Tasks/TaskFilter.h"

#include "Platform/Foundation/Coding.h"

#include "VellomarMobile/Foundation/Translatable.h"

std::string TaskFilter::filterTitle() const {
  const std::int64_t count = (viewOverdue ? 1 : 0) + (viewCompleted ? 1 : 0);
  return Translatable::localized("list-title-view-filter-count-format", count);
}

std::string name(VellomarAPI::UserTaskSort sortOrder) {
  switch (sortOrder) {
    case VellomarAPI::UserTaskSort::dueDate:
      return "Upcoming";
    case VellomarAPI::UserTaskSort::priority:
      return "Priority";
  }
  return {};
}

void Coding<VellomarAPI::UserTaskSort>::encode(Encoder& encoder, VellomarAPI::UserTaskSort value) {
  encoder.encode(std::string(rawValue(value)));
}

VellomarAPI::UserTaskSort Coding<VellomarAPI::UserTaskSort>::decode(const Decoder& decoder) {
  auto text = decoder.decode<std::string>();
  if (auto sort = fromRawValue<VellomarAPI::UserTaskSort>(text)) return *sort;
  throw decoder.dataCorrupted("Cannot initialize UserTaskSort from an invalid value.");
}
