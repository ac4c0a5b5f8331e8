#include "VellomarMobile/Models/Tasks/TaskFilter.h"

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
