#pragma once

#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskSort.h"
#include "VellomarMobile/Models/Tasks/TaskFilter.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's task-list filter: two switches (overdue tasks shown,
// completed tasks shown) under "FILTER" and the two sort orders under
// "SORT BY", each order with a check box that alone takes the tap. When the
// list first shows it takes the filter the sheet opened with and writes it
// as `taskFilter` at once; every later change of a switch or of the order
// writes the filter as it now stands. It never writes none; the sheet holds
// the last filter for its Apply button.
class SelectorView::TaskFilterSelector : public View {
 public:
  // A switch row: its text (as it stands) and the value it switches.
  class DisplayOptionView : public View {
   public:
    DisplayOptionView(std::string title, Binding<bool> value);

    AnyView body() const override;

    const std::string title;
    Binding<bool> value;
  };

  // A sort row: the order it offers and the list's chosen order. A tap on
  // its check box chooses the row's order.
  class SortOrderView : public View {
   public:
    SortOrderView(VellomarAPI::UserTaskSort option, Binding<VellomarAPI::UserTaskSort> order);

    AnyView body() const override;

    const VellomarAPI::UserTaskSort option;
    Binding<VellomarAPI::UserTaskSort> order;
  };

  TaskFilterSelector(Selection selectedOption, TaskFilter initial);

  AnyView body() const override;

  // Builds the filter from the given values, the shown ones standing in for
  // those not given, keeps it and writes it as `taskFilter`.
  void updateFilter(std::optional<bool> viewOverdue, std::optional<bool> viewCompleted,
                    std::optional<VellomarAPI::UserTaskSort> sortOrder) const;

  Selection selectedOption;
  const TaskFilter initial;

 private:
  // Shows the opening filter and writes it.
  void appeared() const;

  State<TaskFilter> selection_{this, TaskFilter::defaultValue()};
  State<bool> viewOverdue_{this, false};
  State<bool> viewCompleted_{this, false};
  State<VellomarAPI::UserTaskSort> sortOrder_{this, VellomarAPI::UserTaskSort::dueDate};
};
