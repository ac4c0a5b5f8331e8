#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <vector>

#include "VellomarMobile/Models/Shared/PagedList.h"
#include "VellomarMobile/Models/Tasks/TaskItem.h"

// What a section of a page of tasks offers in a service result. The section
// selection set of the tasks query offers it as it is.
template <class Source>
concept TaskSectionProtocol = requires(const Source& source) {
  { source.value() } -> std::convertible_to<bool>;
  { source.count() } -> std::convertible_to<std::int64_t>;
};

// One section of the task list as the service counts it: the completion
// state its tasks share (false for open, true for completed) and how many
// tasks of the whole range it holds.
struct TaskSection {
  bool value = false;
  std::int64_t count = 0;

  template <TaskSectionProtocol Source>
  static TaskSection from(const Source& source) {
    return {.value = source.value(), .count = source.count()};
  }

  friend bool operator==(const TaskSection&, const TaskSection&) = default;
};

// What a page of tasks offers in a service result. The page of the tasks
// query offers it as it is.
template <class Source>
concept TasksByDateRangeProtocol = PageNumbersProtocol<Source> &&
    TaskItemProtocol<PageItemOf<Source>> && requires(const Source& source) {
  requires TaskSectionProtocol<std::ranges::range_value_t<decltype(source.sections())>>;
};

// One page of the tasks of a date range: the tasks and the sections in the
// service's order, the page's offset and limit, and the number of tasks in
// the whole range, all as the service gave them (nothing is filtered,
// sorted or checked against the items).
struct TasksByDateRange {
  std::vector<TaskItem> items{};
  std::vector<TaskSection> sections{};
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  std::int64_t total = 0;

  // Throws DecodingError when a task's date text is not a date-time: the
  // page is refused whole.
  template <TasksByDateRangeProtocol Source>
  static TasksByDateRange from(const Source& source) {
    TasksByDateRange page = pageFrom<TasksByDateRange>(source);
    for (const auto& section : source.sections()) {
      page.sections.push_back(TaskSection::from(section));
    }
    return page;
  }
};
