/*
 * Works out, from the alternative that `value` holds, the sheet's title bar buttons and whether a
 * pick waits for one, and compares options. The callbacks are moved into the returned button and
 * not called here; when no button is due, the callback is dropped.
 */
#include "VellomarMobile/Models/Shared/SelectorOption.h"

#include <utility>

std::optional<SelectorTitleButtonType> SelectorOption::cancelButton(
    std::function<void()> callback) const {
  if (std::holds_alternative<cardMenuAction>(value)) return std::nullopt;
  return SelectorTitleButtonType{SelectorTitleButtonType::Kind::cancel, std::move(callback)};
}

std::optional<SelectorTitleButtonType> SelectorOption::actionButton(
    std::function<void()> callback) const {
  if (std::holds_alternative<chooseStartTime>(value) ||
      std::holds_alternative<chooseEndTime>(value)) {
    return SelectorTitleButtonType{SelectorTitleButtonType::Kind::done, std::move(callback)};
  }
  if (std::holds_alternative<taskFilter>(value)) {
    return SelectorTitleButtonType{SelectorTitleButtonType::Kind::apply, std::move(callback)};
  }
  return std::nullopt;
}

// Must name the same kinds as `actionButton`: a kind listed only here would wait for a button that
// never appears.
bool SelectorOption::hasAction() const {
  return std::holds_alternative<chooseStartTime>(value) ||
         std::holds_alternative<chooseEndTime>(value) || std::holds_alternative<taskFilter>(value);
}

bool operator==(const SelectorOption& lhs, const SelectorOption& rhs) {
  // Once the indices are equal, the `std::get` below cannot throw.
  if (lhs.value.index() != rhs.value.index()) return false;
  if (const auto* actions = std::get_if<SelectorOption::cardMenuAction>(&lhs.value)) {
    const auto& other = std::get<SelectorOption::cardMenuAction>(rhs.value);
    return actions->viewModelId == other.viewModelId && actions->actions == other.actions &&
           actions->screenId == other.screenId;
  }
  // Two `taskReminder` options with different reminders end here and are equal.
  return true;
}
