#pragma once

#include <functional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Models/Tasks/TaskReminder.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's reminder list: every reminder from none to six hours
// in a scrolling list, the one the sheet opened with checked. A tap writes
// `taskReminder` with the row's reminder, also on the checked row; the
// check mark does not move.
class SelectorView::ReminderSelector : public View {
 public:
  // One reminder's row; `reminder` is the list's current one.
  class ReminderView : public View {
   public:
    ReminderView(TaskReminder option, TaskReminder reminder,
                 std::function<void(TaskReminder)> onSelected);

    AnyView body() const override;

    const TaskReminder option;
    const TaskReminder reminder;
    const std::function<void(TaskReminder)> onSelected;
  };

  ReminderSelector(Selection selectedOption, TaskReminder initial);

  AnyView body() const override;

  // Writes `taskReminder` carrying the reminder.
  void select(TaskReminder reminder) const;

  Selection selectedOption;

 private:
  TaskReminder reminder_ = TaskReminder::none;
};
