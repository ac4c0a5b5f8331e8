#pragma once

#include <memory>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"

// The task list's calendar card: the month calendar in white on the brand
// colour, its bottom corners rounded and a soft shadow below, over a
// transparent area that closes the calendar when tapped (`hideCalendar`).
// The host puts `CalendarConfiguration::task()` into its environment.
class CalendarView : public View {
 public:
  explicit CalendarView(std::shared_ptr<CalendarViewModel> viewModel);

  AnyView body() const override;

  // Held, not observed: only the calendar inside redraws on a change.
  std::shared_ptr<CalendarViewModel> viewModel;
};
