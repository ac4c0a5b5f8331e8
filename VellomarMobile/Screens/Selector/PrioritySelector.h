#pragma once

#include <functional>
#include <optional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's priority list: low, medium and high, each with its
// icon and name, the current one checked, and under them the button that
// removes the priority. A tap writes `taskPriority` with the row's priority,
// the remove button `taskPriority` with none; every tap writes, also on the
// checked row. The check mark stays on the priority the sheet opened with
// (the other rows keep an invisible one, so the names line up).
class SelectorView::PrioritySelector : public View {
 public:
  // One priority's row; `priority` is the list's current one.
  class PriorityView : public View {
   public:
    PriorityView(VellomarAPI::UserTaskPriority option,
                 std::optional<VellomarAPI::UserTaskPriority> priority,
                 std::function<void(std::optional<VellomarAPI::UserTaskPriority>)> onSelected);

    AnyView body() const override;

    const VellomarAPI::UserTaskPriority option;
    const std::optional<VellomarAPI::UserTaskPriority> priority;
    const std::function<void(std::optional<VellomarAPI::UserTaskPriority>)> onSelected;

   private:
    bool isSelected() const { return priority == option; }
  };

  PrioritySelector(Selection selectedOption, std::optional<VellomarAPI::UserTaskPriority> initial);

  AnyView body() const override;

  // Writes `taskPriority` carrying exactly `priority`.
  void select(std::optional<VellomarAPI::UserTaskPriority> priority) const;

  Selection selectedOption;
  std::optional<VellomarAPI::UserTaskPriority> priority;
};
