/*
 * Shows a fixed set of priorities and sends both a picked priority and its removal through one
 * path: row or button, the local closure in the body, the selector's write method, then the
 * sheet's choice binding. An empty optional stands for no priority along that whole path. The
 * opening priority is handed to each row for comparison and stays as it was after a tap.
 */
#include "VellomarMobile/Screens/Selector/PrioritySelector.h"

#include <utility>
#include <vector>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Tasks/TaskPriority.h"
#include "VellomarMobile/Screens/Selector/SelectorChoiceRow.h"

using VellomarAPI::UserTaskPriority;

SelectorView::PrioritySelector::PriorityView::PriorityView(
    UserTaskPriority option, std::optional<UserTaskPriority> priority,
    std::function<void(std::optional<UserTaskPriority>)> onSelected)
    : option(option), priority(priority), onSelected(std::move(onSelected)) {}

AnyView SelectorView::PrioritySelector::PriorityView::body() const {
  // The check mark is laid out in every row and merely made transparent where the priority
  // differs, so its width is taken up either way. With no current priority, the comparison fails
  // for all three rows and no mark is visible.
  return SelectorChoiceRow::row(AnyView(Image(icon(option))).frame(Sizes::avatarS, Sizes::avatarS),
                                name(option),
                                SelectorChoiceRow::checkMark().opacity(isSelected() ? 1 : 0),
                                [onSelected = onSelected, option = option] {
                                  // The plain value becomes an engaged optional here, so a row
                                  // can't be mistaken for the remove button's empty one.
                                  if (onSelected) onSelected(option);
                                });
}

SelectorView::PrioritySelector::PrioritySelector(Selection selectedOption,
                                                 std::optional<UserTaskPriority> initial)
    : selectedOption(std::move(selectedOption)), priority(initial) {}

void SelectorView::PrioritySelector::select(std::optional<UserTaskPriority> priority) const {
  // The parameter hides the field of the same name: what is written is the argument, and the field
  // keeps the opening priority.
  selectedOption.set(SelectorChoice{SelectorChoice::taskPriority{priority}});
}

AnyView SelectorView::PrioritySelector::body() const {
  // This closure hides the member function of the same name and holds a copy of the selector, so
  // the rows and the remove button can call it after the body has returned.
  auto select = [self = *this](std::optional<UserTaskPriority> picked) { self.select(picked); };
  // The order of this list is the order on screen; a priority left out of it gets no row.
  std::vector<UserTaskPriority> priorities{UserTaskPriority::low, UserTaskPriority::medium,
                                           UserTaskPriority::high};
  // The enum's number identifies a row, so the listed values must differ from one another.
  AnyView rows = LazyVStack({ForEach(
      std::move(priorities), [](UserTaskPriority option) { return static_cast<int>(option); },
      [select, current = priority](UserTaskPriority option) {
        return PriorityView(option, current, select);
      })});
  // Passing no priority still writes an engaged choice, which the sheet can tell from nothing
  // having been chosen.
  AnyView remove =
      Button(
          [select] { select(std::nullopt); },
          AnyView(Text::verbatim(Translatable::localized("priorityselectorview-remove-priority")))
              .font(DeclarativeFonts::textTitle())
              .foregroundColor(DeclarativeColors::textDestructive()))
          .padding(EdgeSet::vertical(), Sizes::spacingM);
  return VStack({.alignment = HorizontalAlignment::center}, {rows, remove})
      .padding(EdgeSet::bottom(), 2 * Sizes::spacingXL);
}
