/*
 * Builds the start and end wheels from one shared layout. The two types differ only in the limits
 * they pass and in the kind of choice they wrap the date in. Data runs one way: the picker, or the
 * first appearance, sets the wheel's state, and a change of that state is what writes the sheet's
 * choice.
 */
#include "VellomarMobile/Screens/Selector/TimeSelectors.h"

#include <functional>
#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/DateTimePicker.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// Both wheels: the picker centred between two spacers, writing every change
// of the wheel's value as the choice that `choice` makes of it, and set to
// `initial` once shown.
AnyView timeSelectorContent(const State<Date>& selection, Date initial,
                            std::optional<ClosedRange<Date>> range, const Calendar& calendar,
                            const SelectorView::Selection& selectedOption,
                            std::function<SelectorChoice(Date)> choice) {
  // Animation is switched off for changes of the value, so the wheel does not visibly spin from
  // the current time to `initial` when the view appears.
  AnyView picker = AnyView(DateTimePicker(Translatable::localized("timeselectorview-title"),
                                          initial, selection.binding(), std::move(range),
                                          DatePickerComponents::hourAndMinute(), calendar))
                       .animation(std::nullopt, selection.get());
  // The appearance handler sets only the wheel's state; the change handler then writes the opening
  // time as the choice, so Done works on an untouched wheel. Both capture by value, as this
  // function's parameters are gone when they run.
  return VStack({.alignment = HorizontalAlignment::center},
                {HStack({.alignment = VerticalAlignment::center}, {Spacer(), picker, Spacer()})})
      .padding(EdgeSet::top(), Sizes::spacingM)
      .padding(EdgeSet::bottom(), Sizes::spacingXL)
      .onChange(selection.get(),
                [selectedOption, choice](const Date& date) { selectedOption.set(choice(date)); })
      .onAppear([selection, initial] { selection.set(initial); });
}

}  // namespace

SelectorView::StartTimeSelector::StartTimeSelector(Selection selectedOption, Date initial,
                                                   Calendar calendar)
    : selectedOption(std::move(selectedOption)), initial(initial), calendar(std::move(calendar)) {}

AnyView SelectorView::StartTimeSelector::body() const {
  // Passes no range, so a start time is not limited here; a wheel at 14:15 yields `startTime`
  // holding that date.
  return timeSelectorContent(
      selection_, initial, std::nullopt, calendar, selectedOption,
      [](Date date) { return SelectorChoice{SelectorChoice::startTime{date}}; });
}

SelectorView::EndTimeSelector::EndTimeSelector(Selection selectedOption, Date initial,
                                               std::optional<ClosedRange<Date>> range,
                                               Calendar calendar)
    : selectedOption(std::move(selectedOption)),
      initial(initial),
      calendar(std::move(calendar)),
      range_(std::move(range)) {}

AnyView SelectorView::EndTimeSelector::body() const {
  // `range_` is copied into each build and stays in place, because `body` can be called again.
  return timeSelectorContent(selection_, initial, range_, calendar, selectedOption, [](Date date) {
    return SelectorChoice{SelectorChoice::endTime{date}};
  });
}
