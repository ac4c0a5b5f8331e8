#pragma once

#include <optional>
#include <variant>

#include "Platform/Foundation/Date.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"
#include "VellomarMobile/Models/Shared/CardMenuAction.h"
#include "VellomarMobile/Models/Shared/MenuCommand.h"
#include "VellomarMobile/Models/Tasks/TaskFilter.h"
#include "VellomarMobile/Models/Tasks/TaskReminder.h"
#include "VellomarMobile/Models/User/AttachmentCategory.h"

// What the selector sheet reports: one kind per kind of `SelectorOption`,
// each a struct named after it, in the same order:
//
//   SelectorChoice choice{SelectorChoice::taskReminder{TaskReminder::min15}};
//
// Choices are equal when they are of the same kind with equal values.
struct SelectorChoice {
  // The tapped create-new entry.
  struct command {
    CreateNewCommand value = CreateNewCommand::task;
    friend bool operator==(const command&, const command&) = default;
  };
  // The picked day; none when the user removed the date.
  struct date {
    std::optional<Date> value{};
    friend bool operator==(const date&, const date&) = default;
  };
  // The time on the wheel when Done was tapped.
  struct startTime {
    Date value{};
    friend bool operator==(const startTime&, const startTime&) = default;
  };
  struct endTime {
    Date value{};
    friend bool operator==(const endTime&, const endTime&) = default;
  };
  // The tapped priority; none for the remove-priority row.
  struct taskPriority {
    std::optional<VellomarAPI::UserTaskPriority> value{};
    friend bool operator==(const taskPriority&, const taskPriority&) = default;
  };
  struct taskReminder {
    TaskReminder value = TaskReminder::none;
    friend bool operator==(const taskReminder&, const taskReminder&) = default;
  };
  // The filter shown when Apply was tapped.
  struct taskFilter {
    TaskFilter value{};
    friend bool operator==(const taskFilter&, const taskFilter&) = default;
  };
  struct callOption {
    ContactOption value = ContactOption::ask;
    friend bool operator==(const callOption&, const callOption&) = default;
  };
  struct emailOption {
    ContactOption value = ContactOption::ask;
    friend bool operator==(const emailOption&, const emailOption&) = default;
  };
  // The tapped action with the card's view-model id and the screen id that
  // came with the option. The list always reports one; a listener ignores a
  // choice without one.
  struct cardMenuAction {
    std::optional<SelectedCardMenuAction> value{};
    friend bool operator==(const cardMenuAction&, const cardMenuAction&) = default;
  };
  struct chooseDocumentType {
    AttachmentCategory value{};
    friend bool operator==(const chooseDocumentType&, const chooseDocumentType&) = default;
  };

  std::variant<command, date, startTime, endTime, taskPriority, taskReminder, taskFilter,
               callOption, emailOption, cardMenuAction, chooseDocumentType>
      value;

  friend bool operator==(const SelectorChoice&, const SelectorChoice&) = default;
};
