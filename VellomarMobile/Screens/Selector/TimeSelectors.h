#pragma once

#include <optional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Shared/ClosedRange.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's time wheel for a task's start: hours and minutes in
// steps of 5, starting at `initial`. Every value the wheel takes (the
// initial one too, once the view is shown) becomes the sheet's pending
// `startTime`; the sheet reports it when Done is tapped.
class SelectorView::StartTimeSelector : public View {
 public:
  StartTimeSelector(Selection selectedOption, Date initial, Calendar calendar);

  AnyView body() const override;

  Selection selectedOption;
  Date initial;
  Calendar calendar;

 private:
  // The wheel's value: now until the view is shown, then `initial`.
  State<Date> selection_{this, Date::now()};
};

// The twin of the start wheel for a task's end: it writes `endTime`, and
// the wheel offers only the times of `range` (none: no limits).
class SelectorView::EndTimeSelector : public View {
 public:
  EndTimeSelector(Selection selectedOption, Date initial, std::optional<ClosedRange<Date>> range,
                  Calendar calendar);

  AnyView body() const override;

  Selection selectedOption;
  Date initial;
  Calendar calendar;

 private:
  State<Date> selection_{this, Date::now()};
  std::optional<ClosedRange<Date>> range_;
};
