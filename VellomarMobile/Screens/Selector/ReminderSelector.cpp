/*
 * Lists the known reminders and routes a tap from the row through the selector to the sheet's
 * choice binding. The current reminder is a plain value rather than an optional, so "none" is an
 * ordinary row that can be checked and picked like the others.
 */
#include "VellomarMobile/Screens/Selector/ReminderSelector.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Screens/Selector/SelectorChoiceRow.h"

SelectorView::ReminderSelector::ReminderView::ReminderView(
    TaskReminder option, TaskReminder reminder, std::function<void(TaskReminder)> onSelected)
    : option(option), reminder(reminder), onSelected(std::move(onSelected)) {}

AnyView SelectorView::ReminderSelector::ReminderView::body() const {
  // The mark depends on the reminder the list was opened with, not on the binding, so writing a
  // choice leaves it in place.
  return SelectorChoiceRow::row(
      std::nullopt, name(option),
      option == reminder ? SelectorChoiceRow::checkMark() : SelectorChoiceRow::emptyMark(),
      [onSelected = onSelected, option = option] {
        // The guard lets a row exist without a callback; calling an empty function would throw.
        if (onSelected) onSelected(option);
      });
}

SelectorView::ReminderSelector::ReminderSelector(Selection selectedOption, TaskReminder initial)
    : selectedOption(std::move(selectedOption)), reminder_(initial) {}

void SelectorView::ReminderSelector::select(TaskReminder reminder) const {
  selectedOption.set(SelectorChoice{SelectorChoice::taskReminder{reminder}});
}

AnyView SelectorView::ReminderSelector::body() const {
  // The raw value identifies each row, so it must be unique among the reminders. Both closures
  // work on copies of the selector because they can run after this body has returned.
  return ScrollView(
      Axis::vertical, false,
      LazyVStack({ForEach(
                     allTaskReminders(), [](TaskReminder option) { return rawValue(option); },
                     [self = *this](TaskReminder option) {
                       return ReminderView(option, self.reminder_,
                                           [self](TaskReminder picked) { self.select(picked); });
                     })})
          .padding(EdgeSet::bottom(), 2 * Sizes::spacingXL));
}
