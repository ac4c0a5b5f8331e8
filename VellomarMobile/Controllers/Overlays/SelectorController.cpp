/*
 * Publishes one selector request at a time and the option picked in answer to it. The methods that
 * open a selector build a message and pass it to select(), which drops it while another is shown.
 * choose() and cancel() empty the request and so make room for the next one.
 */
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"

#include <utility>

#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"

SelectorController::SelectorController(const std::shared_ptr<HasDateController>& dependencies)
    : dependencies_(dependencies) {}

std::shared_ptr<DateController> SelectorController::dateController() const {
  auto dependencies = dependencies_.lock();
  return dependencies ? dependencies->dateController() : nullptr;
}

void SelectorController::createNew() {
  select(SelectorMessage::createNew());
}

void SelectorController::chooseDate(std::optional<Date> date) {
  auto builder = delegate();
  // Without a delegate there is nothing to build the calendar, and no selector opens.
  if (!builder) return;
  // Built before select() checks for a shown selector, so a dropped request still creates a
  // calendar. An empty date opens it at today.
  auto calendar = builder->createCalendarViewModel(CalendarViewMode::selector, date);
  select(SelectorMessage::chooseDate(std::move(calendar)));
}

void SelectorController::chooseStartTime(Date startTime) {
  select(SelectorMessage::chooseStartTime(startTime));
}

void SelectorController::chooseEndTime(Date endTime, Date startAt) {
  auto dates = dateController();
  // The date controller is null once its owner is gone; the request is then dropped.
  if (!dates) return;
  select(SelectorMessage::chooseEndTime(endTime, startAt, dates->calendar));
}

void SelectorController::choosePriority(std::optional<VellomarAPI::UserTaskPriority> priority) {
  select(SelectorMessage::choosePriority(priority));
}

void SelectorController::chooseReminder(TaskReminder reminder) {
  select(SelectorMessage::chooseReminder(reminder));
}

void SelectorController::chooseTaskFilter(TaskFilter filter) {
  select(SelectorMessage::chooseTaskFilter(filter));
}

void SelectorController::chooseEmailOption(ContactOption option) {
  select(SelectorMessage::chooseEmailOption(option));
}

void SelectorController::chooseCallOption(ContactOption option) {
  select(SelectorMessage::chooseCallOption(option));
}

void SelectorController::chooseCardMenuAction(const std::string& name,
                                              const CardMenuActionsViewModel& item,
                                              CardMenuActionIndex index, UUID screenId) {
  auto message = SelectorMessage::chooseCardMenuAction(name, item.id(), item.searchMenuActions(),
                                                       index, screenId);
  // The message may come back empty, in which case no selector is shown.
  if (message) select(*message);
}

void SelectorController::chooseDocumentType(std::optional<AttachmentCategory> initial,
                                            std::vector<AttachmentCategory> attachmentCategories) {
  select(SelectorMessage::chooseDocumentType(std::move(initial), std::move(attachmentCategories)));
}

void SelectorController::select(const SelectorMessage& message) {
  if (selectorMessage.get()) return;
  selectorMessage = message;
}

void SelectorController::cancel() {
  // Leaves selectedOption as it was, so an earlier choice survives a cancel until reset() or the
  // next choose().
  selectorMessage = std::nullopt;
}

void SelectorController::choose(const SelectorChoice& choice) {
  // Published before the request is emptied, so the choice is in place when the selector goes
  // away.
  selectedOption = choice;
  selectorMessage = std::nullopt;
}

void SelectorController::reset() {
  // Clears only the choice; a selector being shown stays.
  selectedOption = std::nullopt;
}
