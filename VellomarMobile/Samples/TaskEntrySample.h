#pragma once

#include <string>

// The sample `vellomar-samples --sample task-entry` shows in place of the app: the
// app's root view controller (with its toast, alert and selector overlays)
// over a navigation stack whose first screen offers a new task (its day
// already picked, as the date sheet would answer) and two sample tasks, one
// open and overdue, one completed, each opening the task detail. A
// design-time composition root with the sample user; the task mutations
// are answered in place and change only the sample's own tasks. It stays
// out of the app's own flow.
//
// What happens is told on standard output, one line each after
// "task-entry-test: ": "at X Y TEXT" (every text drawn, in whole window
// points, once the screen has come to rest, then "settled"), "screen NAME"
// (the screen on top), "shown TITLE" (a selector sheet), "alert TITLE",
// "toast TEXT", "added JSON" and "updated JSON" (the variables sent),
// "completed ID FLAG" and "deleted ID".
namespace TaskEntrySample {

// Registers the sample's application and scene delegates and answers the
// application delegate's class name.
std::string registerClasses();

}  // namespace TaskEntrySample
