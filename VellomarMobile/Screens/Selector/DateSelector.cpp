/*
 * Two writers share one choice binding here: the remove button sets it directly, while a picked
 * day travels through the view model, whose callback reads the selected date and then sets the
 * binding. The closures hold copies of the binding and pointers to the view model, so none of them
 * depends on this view object staying alive.
 */
#include "VellomarMobile/Screens/Selector/DateSelector.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/DateSelectorView.h"
#include "VellomarMobile/Foundation/Translatable.h"

SelectorView::DateSelector::DateSelector(Selection selectedOption,
                                         std::shared_ptr<CalendarViewModel> viewModel)
    : selectedOption(std::move(selectedOption)), viewModel_(this, std::move(viewModel)) {}

AnyView SelectorView::DateSelector::body() const {
  const std::shared_ptr<CalendarViewModel> viewModel = viewModel_.get();
  const Selection selection = selectedOption;
  // Removal is an engaged choice that holds no date, unlike an empty selection, so the sheet's
  // change handler takes it as an answer.
  AnyView remove =
      Button([selection] { selection.set(SelectorChoice{SelectorChoice::date{std::nullopt}}); },
             AnyView(Text::verbatim(Translatable::localized("dateselectorview-remove-date")))
                 .font(DeclarativeFonts::textTitle())
                 .foregroundColor(DeclarativeColors::textDestructive()));
  AnyView column =
      VStack({.alignment = HorizontalAlignment::center}, {DateSelectorView(viewModel), remove});
  // The view model's callback reaches it weakly: the view model keeps it.
  auto appeared = [viewModel, selection] {
    // A strong capture would make a cycle, the view model owning a callback that owns the view
    // model, broken only by the reset on disappearing.
    viewModel->dateSelected = [weak = std::weak_ptr<CalendarViewModel>(viewModel), selection] {
      const auto calendar = weak.lock();
      if (!calendar) return;
      // The date is read when the callback runs, so the view model must have stored the new day
      // before calling it.
      selection.set(SelectorChoice{SelectorChoice::date{calendar->selectedDate.get()}});
    };
  };
  return HStack({.alignment = VerticalAlignment::center, .spacing = 0},
                {Spacer(), column, Spacer()})
      .padding(EdgeSet::bottom(), Sizes::spacingM)
      .background(DeclarativeColors::backgroundPrimary())
      .onAppear(appeared)
      .onDisappear([viewModel] { viewModel->dateSelected = nullptr; });
}
