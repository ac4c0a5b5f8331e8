/*
 * Tests the selector sheet from opening to result: the option says what is being chosen and which
 * title buttons it has, the message adds a title and subtitle, and the choice carries what was
 * picked. Equality is the subtle part. Most options compare by kind alone, card actions compare
 * their payload as well, and choices compare their values. The end-time tests work in a fixed time
 * zone and check how the range of selectable times is derived from the start and the current end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/TimeZone.h"
#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Models/Shared/SelectorChoice.h"
#include "VellomarMobile/Models/Shared/SelectorMessage.h"

namespace {

using VellomarAPI::UserTaskPriority;
using Kind = SelectorTitleButtonType::Kind;

// The zone is set explicitly so that the day arithmetic does not depend on the machine's own zone.
Calendar sydneyCalendar() {
  Calendar calendar(Calendar::Identifier::gregorian);
  calendar.setTimeZone(*TimeZone::fromIdentifier("Australia/Sydney"));
  return calendar;
}

// A moment in May 2024. The result is dereferenced unchecked, so callers have to pass a day and
// time that exist.
Date at(const Calendar& calendar, int day, int hour, int minute, int second = 0) {
  return *dateFromValues(calendar, 2024, 5, day, hour, minute, second);
}

// The buttons one option is expected to have. An empty action means no confirming button at all.
struct ButtonCase {
  const char* kind;
  SelectorOption option;
  bool hasCancel;
  std::optional<Kind> action;
};

// One entry for each kind, written by hand, so a new kind is tested only after it is added. Only
// the two time kinds and the task filter have a confirming button, and only the card menu lacks a
// cancel button.
std::vector<ButtonCase> everyKind() {
  const Date date(700000000);
  return {
      {"createNew", {SelectorOption::createNew{}}, true, std::nullopt},
      {"chooseDate", {SelectorOption::chooseDate{}}, true, std::nullopt},
      {"chooseStartTime", {SelectorOption::chooseStartTime{date}}, true, Kind::done},
      {"chooseEndTime",
       {SelectorOption::chooseEndTime{date, ClosedRange<Date>(date, date + 3600)}},
       true,
       Kind::done},
      {"taskPriority", {SelectorOption::taskPriority{UserTaskPriority::high}}, true, std::nullopt},
      {"taskReminder", {SelectorOption::taskReminder{TaskReminder::min5}}, true, std::nullopt},
      {"taskFilter", {SelectorOption::taskFilter{}}, true, Kind::apply},
      {"callOption", {SelectorOption::callOption{ContactOption::phone}}, true, std::nullopt},
      {"emailOption", {SelectorOption::emailOption{ContactOption::gmail}}, true, std::nullopt},
      {"cardMenuAction",
       {SelectorOption::cardMenuAction{"card", {CardMenuAction::createTask}, UUID()}},
       false,
       std::nullopt},
      {"chooseDocumentType", {SelectorOption::chooseDocumentType{}}, true, std::nullopt},
  };
}

TEST(SelectorOptionTest, TitleButtonsAndClosingRuleOfEveryKind) {
  for (const ButtonCase& testCase : everyKind()) {
    SCOPED_TRACE(testCase.kind);
    // The counters start afresh for each kind. A count of 1 after pressing shows that the button
    // calls the function it was given, and that creating the button did not call it already.
    int cancelled = 0;
    int confirmed = 0;
    auto cancel = testCase.option.cancelButton([&] { ++cancelled; });
    auto action = testCase.option.actionButton([&] { ++confirmed; });

    ASSERT_EQ(cancel.has_value(), testCase.hasCancel);
    if (cancel) {
      EXPECT_EQ(cancel->kind, Kind::cancel);
      cancel->callback();
      EXPECT_EQ(cancelled, 1);
    }
    // Reduces the button to its kind, so a missing button, an unexpected one and one of the wrong
    // kind all fail in this one comparison.
    ASSERT_EQ(action ? std::optional(action->kind) : std::nullopt, testCase.action);
    if (action) {
      action->callback();
      EXPECT_EQ(confirmed, 1);
    }
    // hasAction() has to agree with actionButton() for each kind, since both tell whether the
    // choice needs confirming.
    EXPECT_EQ(testCase.option.hasAction(), action.has_value());
  }
}

TEST(SelectorOptionTest, ButtonTitlesAreLocalised) {
  // Titles in another language make sure that a title fixed in English would be noticed.
  TranslationTable table(R"(
"general-cancel" = "Abbrechen";
"general-done" = "Fertig";
"general-apply" = "Anwenden";
)");
  EXPECT_EQ((SelectorTitleButtonType{Kind::cancel, {}}.title()), "Abbrechen");
  EXPECT_EQ((SelectorTitleButtonType{Kind::done, {}}.title()), "Fertig");
  EXPECT_EQ((SelectorTitleButtonType{Kind::apply, {}}.title()), "Anwenden");
}

TEST(SelectorOptionTest, OnlyCardActionsCompareTheirPayload) {
  const Date date(700000000);
  // A new UUID differs from any other, so the same object has to be reused wherever two options
  // should be equal.
  const UUID screen;
  using Option = SelectorOption;

  // The other kinds are equal whatever they start from.
  EXPECT_EQ((Option{Option::taskPriority{UserTaskPriority::low}}),
            (Option{Option::taskPriority{std::nullopt}}));
  // Both the value and the range differ, yet the options are equal. Equality therefore cannot tell
  // whether a sheet's starting value has changed.
  EXPECT_EQ((Option{Option::chooseEndTime{date, ClosedRange<Date>(date, date + 60)}}),
            (Option{Option::chooseEndTime{date + 5, ClosedRange<Date>(date - 60, date + 90)}}));
  EXPECT_EQ((Option{Option::chooseDocumentType{AttachmentCategory{"CV"}, {{"CV"}, {"Visa"}}}}),
            (Option{Option::chooseDocumentType{std::nullopt, {}}}));
  // The same contact option under two kinds: the kind still separates them.
  EXPECT_NE((Option{Option::callOption{ContactOption::phone}}),
            (Option{Option::emailOption{ContactOption::phone}}));

  const Option actions{Option::cardMenuAction{
      "card-1", {CardMenuAction::createTask, CardMenuAction::addNote}, screen}};
  EXPECT_EQ(actions, actions);
  // The same two actions in reverse order make a different option, so the order of the menu
  // counts. The next two comparisons change only the card and only the screen.
  EXPECT_NE(actions,
            (Option{Option::cardMenuAction{
                "card-1", {CardMenuAction::addNote, CardMenuAction::createTask}, screen}}));
  EXPECT_NE(actions,
            (Option{Option::cardMenuAction{
                "card-2", {CardMenuAction::createTask, CardMenuAction::addNote}, screen}}));
  EXPECT_NE(actions,
            (Option{Option::cardMenuAction{
                "card-1", {CardMenuAction::createTask, CardMenuAction::addNote}, UUID()}}));
}

TEST(SelectorMessageTest, EqualityFollowsTitleSubtitleAndOption) {
  // Both messages have the same title and no subtitle, and their options compare by kind, so the
  // different priorities do not show.
  EXPECT_EQ(SelectorMessage::choosePriority(UserTaskPriority::low),
            SelectorMessage::choosePriority(UserTaskPriority::high));

  SelectorMessage withSubtitle = SelectorMessage::choosePriority(UserTaskPriority::low);
  withSubtitle.subtitle = "Task";
  EXPECT_NE(withSubtitle, SelectorMessage::choosePriority(UserTaskPriority::low));
  SelectorMessage otherSubtitle = withSubtitle;
  otherSubtitle.subtitle = "Other task";
  EXPECT_NE(withSubtitle, otherSubtitle);

  SelectorMessage sameTitleOtherKind = SelectorMessage::chooseReminder(TaskReminder::min5);
  // Takes over the title of the priority sheet, which leaves the kind of option as the only
  // difference.
  sameTitleOtherKind.title = "Set Priority";
  EXPECT_NE(sameTitleOtherKind, SelectorMessage::choosePriority(std::nullopt));
}

TEST(SelectorMessageTest, TitlesOfEveryOpener) {
  // Holds the texts for five of the openers. The remaining titles are expected in English although
  // the table has no entry for them.
  TranslationTable table(R"(
"homeview-create-new" = "New";
"selectorcontroller-select-call-preferences" = "Call using";
"selectorcontroller-select-email-preferences" = "Mail using";
"selectorcontroller-select-card-actions" = "Card actions";
"selectorcontroller-select-document-type" = "Type of document";
)");
  const Date date(700000000);
  const CardMenuActions menu{{CardMenuActionIndex::third, {CardMenuAction::createTask}}};
  struct Case {
    SelectorMessage message;
    std::string title;
  };
  // The card menu opener returns an optional. Dereferencing it is sound here because the menu
  // above has actions for the third button, the one asked for.
  const Case cases[] = {
      {SelectorMessage::createNew(), "New"},
      {SelectorMessage::chooseDate(nullptr), "Select Date"},
      {SelectorMessage::chooseStartTime(date), "Set Start Time"},
      {SelectorMessage::chooseEndTime(date, date, sydneyCalendar()), "Set End Time"},
      {SelectorMessage::choosePriority(std::nullopt), "Set Priority"},
      {SelectorMessage::chooseReminder(TaskReminder::none), "Set Reminder"},
      {SelectorMessage::chooseTaskFilter(TaskFilter::defaultValue()), "Filter Tasks"},
      {SelectorMessage::chooseCallOption(ContactOption::ask), "Call using"},
      {SelectorMessage::chooseEmailOption(ContactOption::ask), "Mail using"},
      {*SelectorMessage::chooseCardMenuAction("Ada", "card", menu, CardMenuActionIndex::third,
                                              UUID()),
       "Card actions"},
      {SelectorMessage::chooseDocumentType(std::nullopt, {}), "Type of document"},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.title);
    EXPECT_EQ(testCase.message.title, testCase.title);
    // Only the end-time and card-action sheets have a second line.
    const bool hasSubtitle = testCase.title == "Set End Time" || testCase.title == "Card actions";
    EXPECT_EQ(testCase.message.subtitle.has_value(), hasSubtitle);
  }
}

TEST(SelectorMessageTest, EndTimeWheelRunsFromTheStartToJustBeforeTheEndOnTheNextDay) {
  const Calendar calendar = sydneyCalendar();
  const Date start = at(calendar, 14, 9, 0);
  const Date end = at(calendar, 14, 10, 30);

  // The end comes first and the start second, both of the same type, so swapped arguments would
  // still compile.
  const SelectorMessage message = SelectorMessage::chooseEndTime(end, start, calendar);

  // The expected time is written with the same formatter, so the test does not depend on the
  // device's time format.
  EXPECT_EQ(
      message.subtitle,
      "Start time: " + Formatting::format(start, *Formatting::shortDateTimeTimeOnlyFormatter()));
  // std::get throws if the message holds another kind, which fails the test.
  const auto& option = std::get<SelectorOption::chooseEndTime>(message.option.value);
  EXPECT_EQ(option.value, end);
  EXPECT_EQ(option.range.lowerBound(), start);
  // The last time is one second before the end's time of day, on the day after: an end of 10:30 on
  // the 14th gives 10:29:59 on the 15th. The range is thus just short of a full day past the
  // current end.
  EXPECT_EQ(option.range.upperBound(), at(calendar, 15, 10, 29, 59));
}

TEST(SelectorMessageTest, EndTimeLateInTheDayEndsOneSecondEarlierOnTheNextDay) {
  const Calendar calendar = sydneyCalendar();
  // With an end of 23:45 on the 14th the range stops at 23:44:59 on the 15th, so a late hour does
  // not push it into a third day.
  const auto message =
      SelectorMessage::chooseEndTime(at(calendar, 14, 23, 45), at(calendar, 14, 23, 0), calendar);
  EXPECT_EQ(std::get<SelectorOption::chooseEndTime>(message.option.value).range.upperBound(),
            at(calendar, 15, 23, 44, 59));
}

TEST(SelectorMessageTest, StartAfterTheWheelsLastTimeOffersTheStartAlone) {
  const Calendar calendar = sydneyCalendar();
  // The end on the 14th at 10:00 would put the last time at 09:59:59 on the 15th, days before this
  // start. A closed range cannot run backwards, so it shrinks to the start alone.
  const Date start = at(calendar, 20, 9, 0);
  const Date end = at(calendar, 14, 10, 0);

  const auto message = SelectorMessage::chooseEndTime(end, start, calendar);

  const ClosedRange<Date>& range =
      std::get<SelectorOption::chooseEndTime>(message.option.value).range;
  EXPECT_EQ(range.lowerBound(), start);
  EXPECT_EQ(range.upperBound(), start);
  EXPECT_TRUE(range.contains(start));
  // The current end is outside the range, so code that shows it cannot assume that the value lies
  // within the bounds.
  EXPECT_FALSE(range.contains(end));
}

TEST(SelectorMessageTest, CardActionsOfTheAskedButton) {
  const UUID screen;
  // The two buttons have different actions, so taking those of the wrong one would be noticed.
  const CardMenuActions menu{
      {CardMenuActionIndex::first, {CardMenuAction::addNote}},
      {CardMenuActionIndex::third, {CardMenuAction::createTask, CardMenuAction::addDocument}},
  };

  const auto message = SelectorMessage::chooseCardMenuAction("Ada Lovelace", "card-7", menu,
                                                             CardMenuActionIndex::third, screen);

  // Stops the test if nothing was returned, because the lines below dereference the message.
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->subtitle, "Ada Lovelace");
  EXPECT_EQ(message->option,
            (SelectorOption{SelectorOption::cardMenuAction{
                "card-7", {CardMenuAction::createTask, CardMenuAction::addDocument}, screen}}));
  // A button the card has no actions for opens nothing.
  EXPECT_FALSE(SelectorMessage::chooseCardMenuAction("Ada Lovelace", "card-7", menu,
                                                     CardMenuActionIndex::second, screen));
}

TEST(SelectorChoiceTest, EqualWhenOfTheSameKindWithEqualValues) {
  using Choice = SelectorChoice;
  const UUID screen;
  EXPECT_EQ((Choice{Choice::taskPriority{UserTaskPriority::high}}),
            (Choice{Choice::taskPriority{UserTaskPriority::high}}));
  // Unlike the options, choices compare their values: a chosen priority differs from none, because
  // the choice is the result itself.
  EXPECT_NE((Choice{Choice::taskPriority{UserTaskPriority::high}}),
            (Choice{Choice::taskPriority{std::nullopt}}));
  EXPECT_EQ((Choice{Choice::date{std::nullopt}}), (Choice{Choice::date{std::nullopt}}));
  // Equal dates do not make equal choices; a start time and an end time remain different kinds.
  EXPECT_NE((Choice{Choice::startTime{Date(100)}}), (Choice{Choice::endTime{Date(100)}}));
  EXPECT_NE((Choice{Choice::callOption{ContactOption::zoom}}),
            (Choice{Choice::emailOption{ContactOption::zoom}}));

  const SelectedCardMenuAction picked{"card-1", CardMenuAction::createTask, screen};
  EXPECT_EQ((Choice{Choice::cardMenuAction{picked}}), (Choice{Choice::cardMenuAction{picked}}));
  // Same card and same action but another screen, so a pick made on one screen is not taken for a
  // pick on another.
  EXPECT_NE((Choice{Choice::cardMenuAction{picked}}),
            (Choice{Choice::cardMenuAction{
                SelectedCardMenuAction{"card-1", CardMenuAction::createTask, UUID()}}}));
  // A card menu choice can also be empty, and that differs from one with an action picked.
  EXPECT_NE((Choice{Choice::cardMenuAction{picked}}), (Choice{Choice::cardMenuAction{}}));
}

}  // namespace
