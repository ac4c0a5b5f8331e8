#pragma once

// How long before a task's start its reminder goes off, shortest first.
enum class TaskReminder {
  none,
  min0,
  min5,
  min10,
  min15,
  min30,
  hour01,
  hour02,
  hour03,
  hour04,
  hour05,
  hour06,
};
