// Turns the date picker's wheels by taps and drags, in each mode, with a
// locale, a time zone, a minute step and limits taken from the input, as a
// user turns the task editor's day and time wheels. Whatever the wheels
// reach stays within the limits, shows a title on every wheel, has a text
// in the service's form and reads back from it as the same instant.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/TimeZone.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIDatePicker.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "VellomarMobile/Foundation/DateHelpers.h"

namespace {

// Written in the service's form, the date reads back: to the millisecond,
// give or take the double's own grain, which far from 2001 is coarser.
void checkWrittenDateReadsBack(Date date) {
  const std::string text = toIsoString(date);
  fuzzsupport::check(!text.empty(), "a date the wheels reached has no text to send");
  const std::optional<Date> again = toIsoDate(text);
  fuzzsupport::check(again.has_value(), "a date the wheels reached does not read back");
  const double grain = std::fabs(date.timeIntervalSinceReferenceDate) * 1e-15;
  fuzzsupport::check(std::fabs(*again - date) <= 0.0006 + grain,
                     "a date the wheels reached reads back as another instant");
}

void checkPicker(const UIDatePicker& picker) {
  const Date date = picker.date();
  if (picker.minimumDate()) {
    fuzzsupport::check(date >= *picker.minimumDate(), "the wheels went below the minimum");
  }
  if (picker.maximumDate()) {
    fuzzsupport::check(date <= *picker.maximumDate(), "the wheels went past the maximum");
  }
  for (const auto& wheel : picker.wheels()) {
    fuzzsupport::check(!wheel.title.empty(), "a wheel shows no title");
  }
  checkWrittenDateReadsBack(date);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const locales[] = {"en_US", "en_GB", "de_DE", "ja_JP", "ar_EG", "fr_CA"};
  static const UIDatePicker::Mode modes[] = {UIDatePicker::Mode::time, UIDatePicker::Mode::date,
                                             UIDatePicker::Mode::dateAndTime};
  FuzzedDataProvider input(data, size);

  Calendar calendar(Calendar::Identifier::gregorian);
  calendar.setLocale(Locale(locales[input.ConsumeIntegralInRange<std::size_t>(0, 5)]));
  const int offset = input.ConsumeIntegralInRange<int>(-14 * 4, 14 * 4) * 900;
  calendar.setTimeZone(TimeZone::fromSecondsFromGMT(offset).value_or(TimeZone::gmt()));

  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 320, 300});
  auto picker = std::make_shared<UIDatePicker>();
  picker->setFrame({{0, 0}, picker->intrinsicContentSize()});
  picker->setPreferredDatePickerStyle(UIDatePicker::Style::wheels);
  picker->setDatePickerMode(modes[input.ConsumeIntegralInRange<std::size_t>(0, 2)]);
  picker->setCalendar(calendar);
  picker->setMinuteInterval(input.ConsumeIntegralInRange<int>(0, 61));
  // Anywhere from before year 1 to far past 9999 (about ±300,000 years).
  const double reach = 1e13;
  // Limits as the app sets them: the minimum not after the maximum.
  std::optional<double> minimum;
  std::optional<double> maximum;
  if (input.ConsumeBool()) minimum = input.ConsumeFloatingPointInRange<double>(-reach, reach);
  if (input.ConsumeBool()) maximum = input.ConsumeFloatingPointInRange<double>(-reach, reach);
  if (minimum && maximum && *maximum < *minimum) std::swap(minimum, maximum);
  if (minimum) picker->setMinimumDate(Date::fromTimeIntervalSince1970(*minimum));
  if (maximum) picker->setMaximumDate(Date::fromTimeIntervalSince1970(*maximum));
  picker->setDate(
      Date::fromTimeIntervalSince1970(input.ConsumeFloatingPointInRange<double>(-reach, reach)));
  window->addSubview(picker);
  checkPicker(*picker);

  for (int step = 0; step < 12 && input.remaining_bytes() > 0; ++step) {
    const std::vector<UIDatePicker::Wheel> wheels = picker->wheels();
    if (wheels.empty()) break;
    const CGRect frame =
        wheels[input.ConsumeIntegralInRange<std::size_t>(0, wheels.size() - 1)].frame;
    const CGFloat x = frame.midX();
    const CGFloat y = frame.midY();
    if (input.ConsumeBool()) {
      UITesting::tap(*window, {x, y + input.ConsumeIntegralInRange<int>(-3, 3) *
                                          UIDatePicker::wheelRowHeight});
    } else {
      const double rows = input.ConsumeFloatingPointInRange<double>(-40, 40);
      UITesting::drag(*window, {x, y}, {x, y - rows * UIDatePicker::wheelRowHeight});
    }
    checkPicker(*picker);
  }
  return 0;
}
