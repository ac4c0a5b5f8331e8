/*
 * Shows the calendar views in a hosted window, taps them by text or by point, and checks the
 * `CalendarViewModel` behind them. The views take their look from a `CalendarConfiguration` in the
 * environment, with one preset for the task card and another for the selector. The colour rules
 * are checked without a window, through the static functions of the day view. Three tests also
 * compare the rendered window with a kept picture, so a deliberate change of look needs new
 * pictures too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Foundation/String.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"
#include "Tests/Support/ReferencePicture.h"
#include "Tests/VellomarMobile/Controls/Calendar/CalendarTestRoot.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarConfiguration.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarView.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/DateSelectorView.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

using DateSelectorDayView = DateSelectorView::DaysView::DayView;

// The helpers build a screen over a calendar that the test keeps, so a test can tap the one and
// read the result from the other. Each test has its own root from the fixture base.
class DateSelectorViewTest : public testing::Test, protected CalendarTestFixture {
 protected:
  // The calendar card of the task list over the calendar.
  HostedScreen card(const std::shared_ptr<CalendarViewModel>& calendar) {
    return HostedScreen(AnyView(VStack({AnyView(CalendarView(calendar))}))
                            .environmentObject(CalendarConfiguration::task()),
                        UIEdgeInsets{47, 0, 34, 0});
  }
  HostedScreen selector(const std::shared_ptr<CalendarViewModel>& calendar) {
    // Unlike the card, this shows `DateSelectorView` directly, over white and with the selector
    // preset.
    return HostedScreen(AnyView(DateSelectorView(calendar))
                            .background(Color::white())
                            .environmentObject(CalendarConfiguration::selector()),
                        UIEdgeInsets{47, 0, 34, 0});
  }
  // The calendar's look (the part of the window it draws), against the
  // picture kept of it as `name`.
  static void expectLooksAsKept(HostedScreen& screen, const std::string& name) {
    // Rendered at scale 2, which the kept pictures have to match. A failed assertion here leaves
    // this helper only; the calling test carries on.
    const auto picture = ViewRenderer::image(*screen.window, 2);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(testsupport::matchesReference(
        *picture, "Tests/VellomarMobile/Controls/Calendar/references/" + name,
        testsupport::drawnRegion(*picture)));
  }
  // Texts are looked up as they appear on screen, and this label appears in capitals.
  std::string todayLabel() { return uppercased(Translatable::localized("calendarview-today")); }
};

// What a day cell draws, by its flags: the selection wins over today, days
// of the neighbouring months are dimmed unless selected.
TEST_F(DateSelectorViewTest, DayCellsFollowTheColourTable) {
  // Each role has a colour of its own, so a mix-up between two roles fails a case.
  const Color selectedDay = Color::red(), selectedText = Color::green(), today = Color::blue(),
              text = Color::black(), events = Color::orange();
  CalendarConfiguration configuration(Color::gray(), true, today, text, selectedDay, selectedText,
                                      events, true);
  const Calendar& calendar = root->dates->calendar;
  const Date april5 = root->at(2022, 4, 5), april6 = root->at(2022, 4, 6);
  const Date may1 = root->at(2022, 5, 1);
  struct Case {
    const char* name;
    Date date, today, selected;
    bool highlightToday;
    Color circle, number;
  };
  const std::vector<Case> cases{
      {"selected and today", april5, april5, april5, true, selectedDay, selectedText},
      {"today", april5, april5, april6, true, today, text},
      {"today, not highlighted", april5, april5, april6, false, Color::clear(), text},
      {"today in the next month", may1, may1, april6, true, today, text.opacity(0.3)},
      {"another day", april6, april5, april5, true, Color::clear(), text},
      {"another month's day", may1, april5, april5, true, Color::clear(), text.opacity(0.3)},
      {"selected in the next month", may1, april5, may1, true, selectedDay, selectedText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The one configuration is shared by the cases, so the flag is set anew for each.
    configuration.highlightToday = c.highlightToday;
    // The displayed month is fixed at 4, which makes 1 May a neighbouring day. As today it gets
    // the today circle with its number at 0.3 opacity; once selected it gets both selection
    // colours undimmed.
    const CalendarDayViewModel day(c.date, c.today, c.selected, 4, false, calendar);
    EXPECT_EQ(DateSelectorDayView::circleColor(day, configuration), c.circle);
    EXPECT_EQ(DateSelectorDayView::numberColor(day, configuration), c.number);
    EXPECT_EQ(DateSelectorDayView::dotColor(day, configuration), Color::clear());
  }
  const CalendarDayViewModel marked(april5, april5, april5, 4, true, calendar);
  // The dot keeps its own colour on a day that is both selected and today; the selection does not
  // replace it.
  EXPECT_EQ(DateSelectorDayView::dotColor(marked, configuration), events.opacity(0.3));

  const auto preset = CalendarConfiguration::selector();
  EXPECT_TRUE(preset->highlightToday.get());
  EXPECT_FALSE(preset->hasResetOption.get());
  // The selector leaves the highlight of today switched on but gives it a fully transparent
  // colour, so no circle shows.
  EXPECT_EQ(preset->todayHighlightColor.get().uiColor().alphaComponent(), 0);
  EXPECT_EQ(preset->dayHasEventsColor.get().uiColor().alphaComponent(), 0);
  EXPECT_TRUE(CalendarConfiguration::task()->hasResetOption.get());
  // Each call makes a new object, so changing the settings of one card does not reach another.
  EXPECT_NE(CalendarConfiguration::task(), CalendarConfiguration::task());
}

TEST_F(DateSelectorViewTest, TheTaskCardHasAResetRowThatWorksOnlyWhenItCanReset) {
  auto calendar = root->makeCalendar(CalendarViewMode::event);
  int picks = 0;
  calendar->dateSelected = [&picks] { ++picks; };
  HostedScreen screen = card(calendar);
  expectLooksAsKept(screen, "calendar-card-month.png");

  auto reset = screen.text(todayLabel());
  ASSERT_TRUE(reset) << DeclarativeTesting::dumpTree(*screen.host);
  // The label is drawn even when there is nothing to reset, but outside any button, so the tap
  // below has no effect.
  EXPECT_FALSE(DeclarativeTesting::ancestor(reset, "Button"));
  screen.tap(reset);
  EXPECT_EQ(picks, 0);

  // A tap on the day 12 selects it once and tells the owner.
  ASSERT_TRUE(screen.tap(screen.text("12")));
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(calendar->selectedDate.get(), root->at(2022, 4, 12));
  EXPECT_TRUE(calendar->canReset.get());
  // The label is looked up again because the row is now built differently, with the text inside a
  // button.
  reset = screen.text(todayLabel());
  ASSERT_TRUE(DeclarativeTesting::ancestor(reset, "Button"));
  screen.tap(reset);
  EXPECT_EQ(picks, 2);
  EXPECT_EQ(calendar->selectedDate.get(), root->at(2022, 4, 5));

  // The area below the card closes the calendar.
  UITesting::tap(*screen.window, CGPoint{195, 700});
  screen.settle();
  // Closing tells the owner as well: one call for the day, one for the reset, one for this tap.
  EXPECT_EQ(picks, 3);
}

TEST_F(DateSelectorViewTest, TheTitleSwitchesToTheYearAndAMonthBack) {
  auto calendar = root->makeCalendar(CalendarViewMode::event);
  HostedScreen screen = card(calendar);
  ASSERT_TRUE(screen.tap(screen.text("APRIL 2022")));
  EXPECT_EQ(calendar->calendarMode.get(), CalendarMode::months);
  EXPECT_FALSE(screen.text("MON")) << "no weekday names in the year view";
  expectLooksAsKept(screen, "calendar-card-year.png");
  // The title now shows the year alone, without the month.
  ASSERT_TRUE(screen.text("2022"));
  ASSERT_TRUE(screen.tap(screen.text("SEPTEMBER")));
  EXPECT_EQ(calendar->calendarMode.get(), CalendarMode::days);
  EXPECT_EQ(calendar->displayedMonth.get(), 9);
  EXPECT_TRUE(screen.text("SEPTEMBER 2022"));
}

// A month of the year view takes a tap anywhere in its cell: on its name,
// just beside it, in the padding above it and out to its column's side.
TEST_F(DateSelectorViewTest, AMonthTakesATapAnywhereInItsCell) {
  struct Case {
    const char* name;
    CGFloat dx, dy;  // from the name's middle, in points
  };
  const std::vector<Case> cases{
      {"on the name", 0, 0},
      {"just after the name", 30, 0},
      {"just before the name", -30, 0},
      {"out to the column's side", 55, 0},
      {"above the name", 0, -18},
      {"below the name", 10, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new calendar and screen, because a tap that lands returns to the day grid
    // and the year view is gone.
    auto calendar = root->makeCalendar(CalendarViewMode::event);
    HostedScreen screen = card(calendar);
    ASSERT_TRUE(screen.tap(screen.text("APRIL 2022")));
    // The frame is read while the year view is showing; the offsets are measured from the middle
    // of this name, not of its cell.
    const CGRect may = screen.frameOfText("MAY");
    ASSERT_FALSE(may.isNull());
    UITesting::tap(*screen.window, CGPoint{may.midX() + c.dx, may.midY() + c.dy});
    screen.settle();
    EXPECT_EQ(calendar->calendarMode.get(), CalendarMode::days);
    // The month number shows which cell took the tap: landing in the one beside May would give
    // another month.
    EXPECT_EQ(calendar->displayedMonth.get(), 5);
  }
}

TEST_F(DateSelectorViewTest, TheSelectorPresetHasNoResetRow) {
  auto calendar = root->makeCalendar(CalendarViewMode::selector);
  HostedScreen screen = selector(calendar);
  expectLooksAsKept(screen, "calendar-selector-month.png");
  EXPECT_FALSE(screen.text(todayLabel()));
  // The names row lines up with the day columns: Monday over the 28th.
  const CGRect monday = screen.frameOfText("MON");
  // April's grid shows 28 twice, for Monday 28 March and Thursday 28 April. The check relies on
  // the lookup giving the March one, in the first column.
  const CGRect first = screen.frameOfText("28");
  EXPECT_NEAR(monday.midX(), first.midX(), 1.0);
}

}  // namespace
