/*
 * Puts the calendar together from its rows and one of two grids, chosen by the view model's mode,
 * and turns each tap into a call on that view model.
 */
#include "VellomarMobile/Controls/SwiftUI/Calendar/DateSelectorView.h"

#include <utility>

DateSelectorView::DateSelectorView(std::shared_ptr<CalendarViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView DateSelectorView::body() const {
  // The closures below copy this shared pointer, so the view model lives at least as long as the
  // buttons that call it.
  const std::shared_ptr<CalendarViewModel> viewModel = viewModel_.get();
  AnyView title = TitleView(
      viewModel->titleText.get(), [viewModel] { viewModel->previous(); },
      [viewModel] { viewModel->next(); }, [viewModel] { viewModel->toggleDisplay(); });
  AnyView grid;
  if (viewModel->calendarMode.get() == CalendarMode::months) {
    grid = MonthsView(
        3, viewModel->calendarMonths.get(),
        [viewModel](const CalendarMonthViewModel& month) { viewModel->selectMonth(month); });
  } else {
    // The number of names is also the number of day columns: seven names lay 42 cells out in six
    // rows.
    const auto& names = viewModel->weekDayNames.get();
    grid = VStack({.alignment = HorizontalAlignment::center, .spacing = 0},
                  {DayNamesView(names),
                   DaysView(
                       static_cast<std::int64_t>(names.size()), viewModel->calendarDays.get(),
                       [viewModel](const CalendarDayViewModel& day) { viewModel->selectDay(day); },
                       viewModel->calendar())});
  }
  std::vector<AnyView> rows{title, ZStack({grid})};
  if (configuration_->hasResetOption.get()) {
    rows.push_back(ResetView([viewModel] { viewModel->reset(); }, viewModel->canReset.get()));
  }
  return VStack({.alignment = HorizontalAlignment::center, .spacing = 0}, std::move(rows));
}
