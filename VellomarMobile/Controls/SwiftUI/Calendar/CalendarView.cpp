/*
 * Stacks the coloured calendar card over a button that takes up the rest of the space; both work
 * on the same view model.
 */
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarView.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/DateSelectorView.h"
#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"

CalendarView::CalendarView(std::shared_ptr<CalendarViewModel> viewModel)
    : viewModel(std::move(viewModel)) {}

AnyView CalendarView::body() const {
  AnyView card = AnyView(DateSelectorView(viewModel))
                     .foregroundColor(DeclarativeColors::textInverse())
                     .background(DeclarativeColors::brandPrimary());
  // The background comes before the rounding, so that its corners are cut too, and the shadow
  // comes last to follow the rounded shape.
  card = roundedCorners(card, 20, UIRectCorner::bottomLeft() | UIRectCorner::bottomRight())
             .shadow(DeclarativeColors::calendarShadow(), 12, 0, 8);
  // The closure holds its own shared pointer to the model, so it does not depend on this view
  // object staying alive.
  AnyView dismiss = Button([viewModel = viewModel] { viewModel->hideCalendar(); },
                           AnyView(Spacer()).frame({.maxWidth = infinity, .maxHeight = infinity}));
  return VStack({.alignment = HorizontalAlignment::center}, {card, dismiss});
}
