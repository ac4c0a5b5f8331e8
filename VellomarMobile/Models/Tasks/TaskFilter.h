#pragma once

#include <cstdint>
#include <string>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskSort.h"

// The saved filter of the task list: which tasks it shows besides the day's
// open ones, and their order.
//
// Coded as {"viewOverdue": ..., "viewCompleted": ..., "sortOrder": ...} with
// the sort order as its wire value ("DUE_DATE", "PRIORITY").
struct TaskFilter {
  bool viewOverdue = true;
  bool viewCompleted = false;
  VellomarAPI::UserTaskSort sortOrder = VellomarAPI::UserTaskSort::dueDate;

  // Overdue tasks shown, completed ones hidden, by due date.
  static TaskFilter defaultValue() { return {}; }

  // The list's caption: "list-title-view-filter-count-format" filled with
  // how many of the two inclusions are set (0, 1 or 2; the order does not
  // count).
  std::string filterTitle() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"viewOverdue", &TaskFilter::viewOverdue},
                      CodingKey{"viewCompleted", &TaskFilter::viewCompleted},
                      CodingKey{"sortOrder", &TaskFilter::sortOrder}};
  }

  friend bool operator==(const TaskFilter&, const TaskFilter&) = default;
};

// The title of a sort order, the same in every language: "Upcoming" for
// `dueDate`, "Priority" for `priority`.
std::string name(VellomarAPI::UserTaskSort sortOrder);

// A sort order is coded as its wire value; any other text fails to decode.
template <>
struct Coding<VellomarAPI::UserTaskSort> {
  static void encode(Encoder& encoder, VellomarAPI::UserTaskSort value);
  static VellomarAPI::UserTaskSort decode(const Decoder& decoder);
};
