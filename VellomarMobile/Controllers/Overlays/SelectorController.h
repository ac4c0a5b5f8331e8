#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/UUID.h"
#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Controllers/Overlays/CalendarViewModelBuilder.h"
#include "VellomarMobile/Controllers/Overlays/CardMenuActionsViewModel.h"
#include "VellomarMobile/Controllers/Overlays/Dependencies.h"
#include "VellomarMobile/Models/Shared/SelectorChoice.h"
#include "VellomarMobile/Models/Shared/SelectorMessage.h"

// The app-wide presenter of the bottom-sheet selector, which picks one thing:
// a date, a start or end time, a priority, a reminder, the task filter, a
// call or e-mail app, a card action, a document type, or an entry of the
// create-new menu. A view model opens a selector with one of the `choose...`
// operations (or hands a ready message to `select`); the root view
// controller shows the sheet and reports a choice (`choose`) or a close
// (`cancel`). Every choice is published in `selectedOption`, where every
// interested view model listens and acts only on the kind of choice that
// belongs to the selector it asked for.
//
// One selector at a time: a request while one is open is dropped. Made once
// by the composition root, which owns it (kept weakly) and makes itself the
// delegate. Used on the main thread.
class SelectorController : public ObservableObject {
 public:
  explicit SelectorController(const std::shared_ptr<HasDateController>& dependencies);

  SelectorController(const SelectorController&) = delete;
  SelectorController& operator=(const SelectorController&) = delete;

  // The open selector; none while no selector is open.
  Published<std::optional<SelectorMessage>> selectorMessage{this, std::nullopt};
  // The last choice made, kept until the next choice or `reset()`. Opening
  // or cancelling a selector leaves it as it is.
  Published<std::optional<SelectorChoice>> selectedOption{this, std::nullopt};

  // Makes the calendar of the date selector; held weakly.
  virtual std::shared_ptr<CalendarViewModelBuilder> delegate() const { return delegate_.lock(); }
  virtual void setDelegate(const std::shared_ptr<CalendarViewModelBuilder>& delegate) {
    delegate_ = delegate;
  }

  // The create-new menu, with no entry chosen.
  virtual void createNew();
  // The date selector over a new calendar in selector mode at the date;
  // nothing opens without a delegate.
  virtual void chooseDate(std::optional<Date> date);
  virtual void chooseStartTime(Date startTime);
  // The end-time selector: from the start up to one second before the end's
  // time on the next calendar day.
  virtual void chooseEndTime(Date endTime, Date startAt);
  virtual void choosePriority(std::optional<VellomarAPI::UserTaskPriority> priority);
  virtual void chooseReminder(TaskReminder reminder = TaskReminder::none);
  virtual void chooseTaskFilter(TaskFilter filter);
  virtual void chooseEmailOption(ContactOption option);
  virtual void chooseCallOption(ContactOption option);
  // The actions the card offers under the menu button at `index`, titled with
  // the card's name; nothing opens when the card offers none there.
  virtual void chooseCardMenuAction(const std::string& name, const CardMenuActionsViewModel& item,
                                    CardMenuActionIndex index, UUID screenId);
  virtual void chooseDocumentType(std::optional<AttachmentCategory> initial,
                                  std::vector<AttachmentCategory> attachmentCategories);

  // Opens the selector unless one is open.
  virtual void select(const SelectorMessage& message);
  // The sheet was closed without a choice.
  virtual void cancel();
  // The user chose: publishes the choice, then withdraws the selector.
  virtual void choose(const SelectorChoice& choice);
  // Forgets the last choice; a view model calls it once it has acted on one.
  virtual void reset();

 private:
  std::shared_ptr<DateController> dateController() const;

  std::weak_ptr<HasDateController> dependencies_;
  std::weak_ptr<CalendarViewModelBuilder> delegate_;
};
