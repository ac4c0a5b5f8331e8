#pragma once

#include "Platform/Foundation/NotificationCenter.h"

// The app's own notifications on the default notification centre, each with
// the object it carries. Observers register without a sender filter and
// ignore an object of any other type.
namespace AppNotifications {

// A home tab's child screen was swiped away; no object. Posted by the tasks,
// searches, jobs and folders tabs; the home screen resets its create-new state.
const Notification::Name& didSwipeBackToHome();
// A task was created; the UserTaskInput that was sent. The task list pages
// reload the day when the task falls on it.
const Notification::Name& taskAdded();
// A task was edited; the UserTaskUpdate that was sent.
const Notification::Name& taskUpdated();
// A task row's completed flag was flipped; the row's TasksItemViewModel. The
// task list page runs the completion.
const Notification::Name& taskCompletion();
// A task row asked to be deleted; the row's TasksItemViewModel. The task
// list page runs the deletion.
const Notification::Name& taskDeletion();
// A record was stored as recently viewed; its SearchRecordType. Search
// pages showing recent records of that kind (or of all kinds) reload them.
const Notification::Name& updateRecentRecords();

}  // namespace AppNotifications
