#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/UUID.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"
#include "VellomarMobile/Models/Shared/CardMenuAction.h"
#include "VellomarMobile/Models/Shared/ClosedRange.h"
#include "VellomarMobile/Models/Shared/SelectorTitleButtonType.h"
#include "VellomarMobile/Models/Tasks/TaskFilter.h"
#include "VellomarMobile/Models/Tasks/TaskReminder.h"
#include "VellomarMobile/Models/User/AttachmentCategory.h"

class CalendarViewModel;

// Which list the app-wide selector sheet shows, with the data the list
// starts from. Each kind is a struct named after it:
//
//   SelectorOption option{SelectorOption::taskReminder{TaskReminder::min15}};
//
// The kind also decides the buttons of the sheet's title bar and whether a
// picked value closes the sheet at once (see `hasAction`). The list reports
// the matching kind of `SelectorChoice`.
struct SelectorOption {
  // The create-new grid.
  struct createNew {};
  // The month calendar, bound to a calendar view model in selector mode that
  // stands on the field's date. The view model is shared with the sheet.
  struct chooseDate {
    std::shared_ptr<CalendarViewModel> viewModel{};
  };
  // A time wheel starting at the current start time.
  struct chooseStartTime {
    Date value{};
  };
  // A time wheel starting at the current end time, offering only the times
  // of `range`.
  struct chooseEndTime {
    Date value{};
    ClosedRange<Date> range;
  };
  // The priorities, starting from the current one (none for no priority).
  struct taskPriority {
    std::optional<VellomarAPI::UserTaskPriority> value{};
  };
  struct taskReminder {
    TaskReminder value = TaskReminder::none;
  };
  struct taskFilter {
    TaskFilter value{};
  };
  // The call apps, starting from the current preference.
  struct callOption {
    ContactOption value = ContactOption::ask;
  };
  // The mail apps, starting from the current preference.
  struct emailOption {
    ContactOption value = ContactOption::ask;
  };
  // One row per action, for the card whose view model has the id, on the
  // screen with the id.
  struct cardMenuAction {
    std::string viewModelId{};
    std::vector<CardMenuAction> actions{};
    UUID screenId{};
  };
  // One row per category, starting from the current one.
  struct chooseDocumentType {
    std::optional<AttachmentCategory> value{};
    std::vector<AttachmentCategory> categories{};
  };

  std::variant<createNew, chooseDate, chooseStartTime, chooseEndTime, taskPriority, taskReminder,
               taskFilter, callOption, emailOption, cardMenuAction, chooseDocumentType>
      value;

  // The leading button: cancel, for every kind but the card actions, which
  // the sheet leaves only by its dismiss gesture or by a pick.
  std::optional<SelectorTitleButtonType> cancelButton(std::function<void()> callback) const;
  // The trailing button: done for the two time wheels, apply for the task
  // filter, none for the others.
  std::optional<SelectorTitleButtonType> actionButton(std::function<void()> callback) const;
  // Whether a picked value waits for the action button; without one it
  // closes the sheet at once.
  bool hasAction() const;

  // Options of the same kind are equal whatever they start from, except card
  // actions, which must also be for the same card, actions (in order) and
  // screen.
  friend bool operator==(const SelectorOption& lhs, const SelectorOption& rhs);
};
