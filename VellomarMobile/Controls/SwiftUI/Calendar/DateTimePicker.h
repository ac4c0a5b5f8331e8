#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DatePicker.h"
#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/Representable.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/UI/UIDatePicker.h"
#include "VellomarMobile/Models/Shared/ClosedRange.h"

// The platform's wheel date picker in a declarative view: it shows
// `initial` when it is made and the bound date from its first update on,
// steps its minute wheel by `minuteInterval`, keeps to `range` when one is
// given, and writes every date the user turns the wheels to into
// `selection`. Updates only configure the picker (on a later turn of the
// main loop, so the last update queued decides); they never write the
// binding, and nothing is rounded or clamped here.
//
// `displayedComponents` chooses the wheels: hour and minute (time), the
// date, or both; any other set leaves the picker's mode alone. The title
// is not shown, and the picker counts in the platform's calendar.
class DateTimePicker : public UIViewRepresentable {
 public:
  class Coordinator;

  DateTimePicker(std::string title, Date initial, Binding<Date> selection,
                 std::optional<ClosedRange<Date>> range, DatePickerComponents displayedComponents,
                 Calendar calendar);
  DateTimePicker(std::string title, Date initial, Binding<Date> selection,
                 std::int64_t minuteInterval, std::optional<ClosedRange<Date>> range,
                 DatePickerComponents displayedComponents, Calendar calendar);

  std::shared_ptr<void> makeCoordinator() const override;
  std::shared_ptr<UIView> makeUIView(Context& context) const override;
  void updateUIView(UIView& view, Context& context) const override;

  std::string title;
  Date initial;
  Binding<Date> selection;
  std::int64_t minuteInterval = 5;
  std::optional<ClosedRange<Date>> range;
  DatePickerComponents displayedComponents;
  Calendar calendar;

 private:
  // What the queued update does to the picker.
  void configure(UIDatePicker& picker) const;
};

// The target of the picker's value-changed action: writes the picker's date
// through the binding the view had when the coordinator was made.
class DateTimePicker::Coordinator {
 public:
  explicit Coordinator(DateTimePicker datePicker);
  virtual ~Coordinator() = default;

  virtual void dateChanged(UIControl* sender);

  DateTimePicker datePicker;
};
