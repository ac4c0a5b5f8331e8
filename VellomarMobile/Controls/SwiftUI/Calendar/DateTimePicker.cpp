/*
 * Wraps the platform's wheel date picker for use in a declarative view. Dates travel two ways: the
 * user's turns go from the picker through the coordinator into the binding, and view updates go
 * from the binding into the picker through a queued block.
 */
#include "VellomarMobile/Controls/SwiftUI/Calendar/DateTimePicker.h"

#include <utility>

#include "Platform/Dispatch/DispatchQueue.h"

DateTimePicker::Coordinator::Coordinator(DateTimePicker datePicker)
    : datePicker(std::move(datePicker)) {}

void DateTimePicker::Coordinator::dateChanged(UIControl* sender) {
  // A sender that is not a date picker is ignored.
  if (auto* picker = dynamic_cast<UIDatePicker*>(sender)) datePicker.selection.set(picker->date());
}

// Without an explicit interval the minute wheel steps by 5.
DateTimePicker::DateTimePicker(std::string title, Date initial, Binding<Date> selection,
                               std::optional<ClosedRange<Date>> range,
                               DatePickerComponents displayedComponents, Calendar calendar)
    : DateTimePicker(std::move(title), initial, std::move(selection), 5, std::move(range),
                     displayedComponents, std::move(calendar)) {}

DateTimePicker::DateTimePicker(std::string title, Date initial, Binding<Date> selection,
                               std::int64_t minuteInterval, std::optional<ClosedRange<Date>> range,
                               DatePickerComponents displayedComponents, Calendar calendar)
    : title(std::move(title)),
      initial(initial),
      selection(std::move(selection)),
      minuteInterval(minuteInterval),
      range(std::move(range)),
      displayedComponents(displayedComponents),
      calendar(std::move(calendar)) {}

std::shared_ptr<void> DateTimePicker::makeCoordinator() const {
  // The coordinator gets its own copy of the view, binding included, as the view is a value that
  // may be gone when the user turns a wheel.
  return std::make_shared<Coordinator>(*this);
}

std::shared_ptr<UIView> DateTimePicker::makeUIView(Context& context) const {
  auto picker = std::make_shared<UIDatePicker>();
  picker->setDate(initial);
  // The context holds the coordinator as an untyped pointer, so this cast is unchecked and relies
  // on `makeCoordinator` creating exactly this type.
  auto coordinator = std::static_pointer_cast<Coordinator>(context.coordinator);
  picker->addTarget(coordinator, &Coordinator::dateChanged, UIControl::Event::valueChanged());
  return picker;
}

void DateTimePicker::updateUIView(UIView& view, Context&) const {
  auto picker = std::dynamic_pointer_cast<UIDatePicker>(view.shared_from_this());
  if (!picker) return;
  // The block owns the picker and a copy of the view, so both outlast the wait. The binding is
  // read only when the block runs, which gives the value of that moment.
  DispatchQueue::main().async([picker, self = *this] { self.configure(*picker); });
}

void DateTimePicker::configure(UIDatePicker& picker) const {
  picker.setMinuteInterval(static_cast<int>(minuteInterval));
  picker.setDate(selection.get());
  picker.setPreferredDatePickerStyle(UIDatePicker::Style::wheels);
  if (range) {
    picker.setMinimumDate(range->lowerBound());
    picker.setMaximumDate(range->upperBound());
  }
  // The sets are compared as a whole, so a request for time and date matches neither of the first
  // two cases and reaches the third.
  if (displayedComponents == DatePickerComponents::hourAndMinute()) {
    picker.setDatePickerMode(UIDatePicker::Mode::time);
  } else if (displayedComponents == DatePickerComponents::date()) {
    picker.setDatePickerMode(UIDatePicker::Mode::date);
  } else if (displayedComponents ==
             (DatePickerComponents::hourAndMinute() | DatePickerComponents::date())) {
    picker.setDatePickerMode(UIDatePicker::Mode::dateAndTime);
  }
}
