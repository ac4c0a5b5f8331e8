#include "VellomarMobile/Screens/Selector/SelectorView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Platform/UI/Render/ViewRenderer.h"
#include "SelectorTesting.h"
#include "Tests/Support/PictureForAPerson.h"
#include "Tests/Support/ReferencePicture.h"
#include "Tests/VellomarMobile/Controls/SwiftUI/OverlayTesting.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Screens/Selector/SelectorTitleView.h"
#include "VellomarMobile/Screens/Selector/SelectorViewPreviews.h"

using selectortesting::HostedSheet;
using selectortesting::isChecked;
using selectortesting::SheetReports;
using selectortesting::textsTopDown;
using VellomarAPI::UserTaskPriority;
using VellomarAPI::UserTaskSort;

namespace {

const std::vector<std::string> sheetSelected{"selected"};
const std::vector<std::string> sheetCancelled{"cancel"};

SelectorChoice priorityChoice(std::optional<UserTaskPriority> priority) {
  return {SelectorChoice::taskPriority{priority}};
}

// Moves the virtual clock on a frame at a time until the running slide has
// ended, noting whether the sheet reported anything before that.
bool reportedBeforeTheSlideEnded(const SheetReports& reports) {
  auto& loop = RunLoop::main();
  bool early = false;
  for (int frame = 0; frame < 600 && loop.scheduledTimerCount() > 0; ++frame) {
    early = early || !reports.events.empty();
    loop.advance(selectortesting::frameInterval);
  }
  EXPECT_EQ(loop.scheduledTimerCount(), 0u);
  return early;
}

TEST(SelectorView, APickClosesTheSheetAndIsReportedWhenTheSlideHasEnded) {
  // The slides run on the virtual clock, frame by frame.
  RunLoop::main().useVirtualClock();
  HostedSheet sheet(SelectorMessage::choosePriority(UserTaskPriority::medium));
  EXPECT_TRUE(sheet.reports->events.empty());  // the slide up reports nothing

  ASSERT_TRUE(sheet.tap("High Priority"));
  // The sheet is sliding out; the check mark has not moved.
  EXPECT_GT(RunLoop::main().scheduledTimerCount(), 0u);
  EXPECT_TRUE(isChecked(sheet.screen, "Medium Priority"));
  EXPECT_FALSE(isChecked(sheet.screen, "High Priority"));
  EXPECT_FALSE(reportedBeforeTheSlideEnded(*sheet.reports));
  sheet.settle();
  EXPECT_EQ(sheet.reports->events, sheetSelected);
  EXPECT_EQ(sheet.reports->choices,
            std::vector<SelectorChoice>{priorityChoice(UserTaskPriority::high)});
}

TEST(SelectorView, APickIsReportedOnceThoughTwoFramesDrawTheSlidesEnd) {
  // A frame a tenth of a microsecond before the slide's end already draws
  // the column at its end (the ease's last stretch rounds to it), before the
  // frame due at the end.
  RunLoop::main().useVirtualClock();
  HostedSheet sheet(SelectorMessage::choosePriority(UserTaskPriority::medium));
  ASSERT_TRUE(sheet.tap("High Priority"));
  ASSERT_GT(RunLoop::main().scheduledTimerCount(), 0u);  // sliding out, from now
  RunLoop::main().advance(Animation::defaultAnimation().duration() - 1e-7);
  EXPECT_TRUE(sheet.reports->events.empty());
  // The next frame comes early: drawn at its end, the column has slid out.
  RunLoop::main().skipAhead(selectortesting::frameInterval);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(sheet.reports->events, sheetSelected);
  // The last frame, on time, reports nothing more.
  sheet.settle();
  EXPECT_EQ(sheet.reports->events, sheetSelected);
  EXPECT_EQ(sheet.reports->choices,
            std::vector<SelectorChoice>{priorityChoice(UserTaskPriority::high)});
}

TEST(SelectorView, TheColumnSlidesUpFromOneHeightBelowItsPlace) {
  RunLoop::main().useVirtualClock();
  const auto message = SelectorMessage::choosePriority(UserTaskPriority::medium);
  HostedSheet atRest(message);
  const auto rest = selectortesting::shownCentre(atRest.screen, "Set Priority");
  ASSERT_TRUE(rest);

  // A new sheet, turn by turn until its slide has begun.
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->setSafeAreaInsets(selectortesting::phoneSafeArea);
  auto host = std::make_shared<HostingView>(SelectorView(
      message, [] {}, [](const SelectorChoice&) {}, Calendar::current()));
  host->setFrame(window->bounds());
  window->addSubview(host);
  for (int turn = 0; turn < 20 && RunLoop::main().scheduledTimerCount() == 0; ++turn) {
    window->layoutIfNeeded();
    RunLoop::main().runOneTurn();
  }
  ASSERT_GT(RunLoop::main().scheduledTimerCount(), 0u);
  auto title = [&] {
    for (const auto& view : UITesting::findViewsWithText(window, "Set Priority")) {
      if (auto label = std::dynamic_pointer_cast<UILabel>(view)) {
        const CGRect b = label->bounds();
        return label->convertTo(CGPoint{b.midX(), b.midY()}, window.get()).y;
      }
    }
    return CGFloat(-1);
  };
  // It starts from far below, the first measured height of the column,
  // and the screen is not dimmed before the sheet shows.
  EXPECT_GT(title(), rest->y + 300);
  const auto above = [&] { return ViewRenderer::image(*window, 1)->pixel(195, 100); };
  const auto undimmed = above();
  EXPECT_TRUE(selectortesting::settleSlides());
  window->layoutIfNeeded();
  EXPECT_EQ(title(), rest->y);
  EXPECT_NE(above(), undimmed);  // dimmed with the sheet at rest
}

TEST(SelectorView, RemovingThePriorityReportsAChoiceWithoutOne) {
  RunLoop::main().useVirtualClock();
  HostedSheet sheet(SelectorMessage::choosePriority(std::nullopt));
  ASSERT_TRUE(sheet.tap("Remove Priority"));
  sheet.settle();
  EXPECT_EQ(sheet.reports->events, sheetSelected);
  EXPECT_EQ(sheet.reports->choices, std::vector<SelectorChoice>{priorityChoice(std::nullopt)});
}

TEST(SelectorView, ATapOnTheDimmedAreaWhileAPickSlidesOutTurnsTheReportIntoACancel) {
  RunLoop::main().useVirtualClock();
  HostedSheet picked(SelectorMessage::choosePriority(UserTaskPriority::medium));
  ASSERT_TRUE(picked.tap("Low Priority"));
  ASSERT_GT(RunLoop::main().scheduledTimerCount(), 0u);  // sliding out
  ASSERT_TRUE(picked.tapOverlay());
  EXPECT_FALSE(reportedBeforeTheSlideEnded(*picked.reports));
  picked.settle();
  EXPECT_EQ(picked.reports->events, sheetCancelled);
}

TEST(SelectorView, TheDimmedAreaAndCancelCloseWithoutAChoice) {
  RunLoop::main().useVirtualClock();
  HostedSheet sheet(SelectorMessage::chooseReminder(TaskReminder::min10));
  // Anywhere on the dimmed area above the sheet.
  const CGRect title = sheet.screen.frameOfText("Set Reminder");
  ASSERT_TRUE(UITesting::tap(*sheet.screen.window, CGPoint{60, title.minY() - 40}));
  sheet.settle();
  EXPECT_EQ(sheet.reports->events, sheetCancelled);

  HostedSheet other(SelectorMessage::createNew());
  ASSERT_TRUE(other.tap("Cancel"));
  other.settle();
  EXPECT_EQ(other.reports->events, sheetCancelled);
}

TEST(SelectorView, ADragReleasedAtExactly150RestsAndBeyondCancels) {
  RunLoop::main().useVirtualClock();
  // With the 34-point inset counted in, a drag of 116 points leaves the
  // column 150 points down.
  HostedSheet sheet(SelectorMessage::choosePriority(UserTaskPriority::medium));
  const auto atRest = ViewRenderer::pngData(*sheet.screen.window, 1);
  const CGRect title = sheet.screen.frameOfText("Set Priority");
  const CGPoint start{title.midX(), title.midY()};
  auto drag = [&](CGFloat down) {
    ASSERT_TRUE(DeclarativeTesting::drag(sheet.host(), start, {start.x, start.y + down}));
    sheet.settle();
  };

  drag(116);
  EXPECT_TRUE(sheet.reports->events.empty());
  EXPECT_EQ(ViewRenderer::pngData(*sheet.screen.window, 1), atRest);  // back in its place
  // A drag up leaves it where it is.
  drag(-80);
  EXPECT_TRUE(sheet.reports->events.empty());
  EXPECT_EQ(ViewRenderer::pngData(*sheet.screen.window, 1), atRest);

  drag(117);
  EXPECT_EQ(sheet.reports->events, sheetCancelled);
}

TEST(SelectorView, TheTaskFilterWaitsForApplyWhichReportsTheLastFilterWritten) {
  RunLoop::main().useVirtualClock();
  const auto filter = [](bool completed) {
    return SelectorChoice{
        SelectorChoice::taskFilter{TaskFilter{true, completed, UserTaskSort::dueDate}}};
  };
  // Untouched, Apply reports the filter the sheet opened with.
  HostedSheet untouched(SelectorMessage::chooseTaskFilter(TaskFilter::defaultValue()));
  ASSERT_TRUE(untouched.tap("Apply"));
  untouched.settle();
  EXPECT_EQ(untouched.reports->events, sheetSelected);
  EXPECT_EQ(untouched.reports->choices, std::vector<SelectorChoice>{filter(false)});

  // A change does not close the sheet; Apply reports it.
  HostedSheet changed(SelectorMessage::chooseTaskFilter(TaskFilter::defaultValue()));
  auto toggles = DeclarativeTesting::findNodes(changed.host(), "Toggle");
  ASSERT_EQ(toggles.size(), 2u);
  ASSERT_TRUE(DeclarativeTesting::flipToggle(changed.host(), toggles[1]));
  changed.settle();
  EXPECT_TRUE(changed.reports->events.empty());
  ASSERT_TRUE(changed.tap("Apply"));
  changed.settle();
  EXPECT_EQ(changed.reports->choices, std::vector<SelectorChoice>{filter(true)});

  // Cancel drops it.
  HostedSheet dropped(SelectorMessage::chooseTaskFilter(TaskFilter::defaultValue()));
  toggles = DeclarativeTesting::findNodes(dropped.host(), "Toggle");
  ASSERT_TRUE(DeclarativeTesting::flipToggle(dropped.host(), toggles[1]));
  dropped.settle();
  ASSERT_TRUE(dropped.tap("Cancel"));
  dropped.settle();
  EXPECT_EQ(dropped.reports->events, sheetCancelled);
  EXPECT_TRUE(dropped.reports->choices.empty());
}

TEST(SelectorView, TheCardActionsHaveNoCancelButYetCloseByTheDimmedArea) {
  RunLoop::main().useVirtualClock();
  SelectorMessage message{
      "Actions", "Ann Smith",
      SelectorOption{SelectorOption::cardMenuAction{
          "card-1", {CardMenuAction::createTask, CardMenuAction::addNote}, UUID()}}};
  HostedSheet sheet(message);
  const auto texts = textsTopDown(sheet.host());
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Actions", "Ann Smith", name(CardMenuAction::createTask),
                                      name(CardMenuAction::addNote)}));
  ASSERT_TRUE(sheet.tapOverlay());
  sheet.settle();
  EXPECT_EQ(sheet.reports->events, sheetCancelled);
}

TEST(SelectorTitleView, KeepsTheTitleCentredWhicheverButtonsShow) {
  using Kind = SelectorTitleButtonType::Kind;
  int taps = 0;
  auto count = [&taps] { ++taps; };
  HostedScreen screen(
      VStack({SelectorView::TitleView("Only cancel", std::nullopt,
                                      SelectorTitleButtonType{Kind::cancel, count}),
              SelectorView::TitleView("Both", "", SelectorTitleButtonType{Kind::cancel, count},
                                      SelectorTitleButtonType{Kind::apply, count}),
              SelectorView::TitleView("Neither", "   "),
              SelectorView::TitleView("A title far too long for the middle of the bar to hold")}));
  for (const char* title : {"Only cancel", "Both", "Neither"}) {
    EXPECT_NEAR(screen.frameOfText(title).midX(), 195, 0.5) << title;
  }
  // An empty subtitle is no line; one of blanks is.
  EXPECT_EQ(DeclarativeTesting::findTexts(*screen.host, "").size(), 0u);
  EXPECT_TRUE(screen.text("   "));
  // One line, cut to the middle column.
  const CGRect longTitle =
      screen.frameOfText("A title far too long for the middle of the bar to hold");
  EXPECT_LE(longTitle.height(), 24);
  EXPECT_LE(longTitle.width(), 358);

  // The leading button in the regular face, the trailing one semibold.
  auto cancel = overlaytesting::label(screen, "Cancel");
  auto apply = overlaytesting::label(screen, "Apply");
  ASSERT_TRUE(cancel && apply);
  EXPECT_EQ(overlaytesting::fontAt(*cancel, 0), DeclarativeFonts::textSubtitle().uiFont());
  EXPECT_EQ(overlaytesting::fontAt(*apply, 0), DeclarativeFonts::textTitle().uiFont());
  screen.tap(screen.text("Apply"));
  screen.tap(screen.text("Apply"));
  EXPECT_EQ(taps, 2);

  // The design-time bars' look, against the picture kept of them.
  HostedScreen previews(TitleView_Previews::previews());
  EXPECT_TRUE(previews.text("Done"));
  const auto picture = ViewRenderer::image(*previews.window, 2);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(testsupport::matchesReference(
      *picture, "Tests/VellomarMobile/Screens/Core/Selector/references/selector-title-bars.png",
      testsupport::drawnRegion(*picture)));
}

}  // namespace

namespace {

TEST(SelectorViewPreviews, TenSampleSheetsOnFixedDates) {
  RunLoop::main().useVirtualClock();
  using Previews = SelectorView_Previews;
  const Calendar& calendar = Previews::calendar();
  auto wallClock = [&](Date date) {
    return std::vector<std::int64_t>{year(date, calendar),   month(date, calendar),
                                     day(date, calendar),    hour(date, calendar),
                                     minute(date, calendar), second(date, calendar)};
  };
  EXPECT_EQ(wallClock(Previews::initialDate()),
            (std::vector<std::int64_t>{2022, 7, 12, 13, 15, 0}));
  EXPECT_EQ(wallClock(Previews::appointmentDate()),
            (std::vector<std::int64_t>{2022, 7, 12, 14, 15, 0}));
  EXPECT_EQ(Previews::range().lowerBound(), Previews::initialDate());
  EXPECT_EQ(wallClock(Previews::range().upperBound()),
            (std::vector<std::int64_t>{2022, 7, 12, 23, 59, 59}));

  // Every kind once but the document types.
  const auto messages = Previews::messages();
  ASSERT_EQ(messages.size(), 10u);
  std::set<std::size_t> kinds;
  for (const auto& message : messages) kinds.insert(message.option.value.index());
  EXPECT_EQ(kinds.size(), 10u);
  EXPECT_FALSE(kinds.count(SelectorOption{SelectorOption::chooseDocumentType{}}.value.index()));

  // Each sheet shows its title; the gallery is kept as pictures for a person.
  const auto sheets = Previews::previews();
  for (std::size_t index = 0; index < sheets.size(); ++index) {
    HostedScreen screen(sheets[index], selectortesting::phoneSafeArea);
    EXPECT_TRUE(selectortesting::settleSlides());
    screen.window->layoutIfNeeded();
    EXPECT_TRUE(screen.text(messages[index].title)) << messages[index].title;
    testsupport::writePictureForAPerson(*screen.window,
                                        "selector-gallery-" + std::to_string(index + 1) + ".png");
  }
}

}  // namespace
