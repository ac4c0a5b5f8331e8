#pragma once

#include <memory>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's date list: the month calendar over a calendar view
// model in selector mode and, below it, the button that removes the date.
// Picking a day writes `date` with the start of that day (through the view
// model's `dateSelected`, which this view installs while it is shown and
// removes when it goes); the remove button writes `date` with none. Moving
// through months and years writes nothing. The sheet puts the selector
// preset of the calendar configuration into its environment.
class SelectorView::DateSelector : public View {
 public:
  DateSelector(Selection selectedOption, std::shared_ptr<CalendarViewModel> viewModel);

  AnyView body() const override;

  Selection selectedOption;

 private:
  ObservedObject<CalendarViewModel> viewModel_;
};
