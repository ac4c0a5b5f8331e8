/*
 * Hosts the selector lists one at a time and checks the rows they show, the row they mark as
 * chosen and the choices they write. A test gives HostedList a builder, which receives a binding
 * to a recorded selection; taps then go in by row text, and the recorded writes are compared in
 * order. The lists differ in when they write: the filter list writes its opening value straight
 * away, while the others write nothing until a tap. The contact tests also replace the shared URL
 * opener, which decides the apps on offer, and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Services/URLOpener.h"
#include "SelectorTesting.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Selector/CardMenuActionSelector.h"
#include "VellomarMobile/Screens/Selector/ContactPreferencesSelector.h"
#include "VellomarMobile/Screens/Selector/CreateNewSelector.h"
#include "VellomarMobile/Screens/Selector/DocumentTypeSelector.h"
#include "VellomarMobile/Screens/Selector/PrioritySelector.h"
#include "VellomarMobile/Screens/Selector/ReminderSelector.h"
#include "VellomarMobile/Screens/Selector/TaskFilterSelector.h"

using selectortesting::isChecked;
using selectortesting::RecordedSelection;
using selectortesting::textsTopDown;
using VellomarAPI::UserTaskPriority;
using VellomarAPI::UserTaskSort;

namespace {

// A list alone, full screen, bound to a recorded choice.
struct HostedList {
  // Declared before the screen so that it exists when the binding is taken and is destroyed only
  // after the screen that writes through it.
  RecordedSelection selection;
  std::unique_ptr<HostedScreen> screen;

  // The builder is called once, during construction, and its result is wrapped in AnyView so that
  // one host type fits every list.
  template <class MakeList>
  explicit HostedList(MakeList make) {
    screen = std::make_unique<HostedScreen>(AnyView(make(selection.binding())));
  }

  // An entry without a value would mean that the list cleared the selection, which is different
  // from a choice that holds "none".
  const std::vector<std::optional<SelectorChoice>>& writes() const { return *selection.writes; }
  bool tap(std::string_view text) { return screen->tap(screen->text(text)); }
};

// The order is overdue, completed, sort. The first two are both bool, so swapping them would still
// compile.
SelectorChoice filterChoice(bool overdue, bool completed, UserTaskSort order) {
  return {SelectorChoice::taskFilter{TaskFilter{overdue, completed, order}}};
}

TEST(TaskFilterSelector, WritesTheOpeningFilterBeforeAnyTouchThenEachChange) {
  HostedList list([](const SelectorView::Selection& selection) {
    return SelectorView::TaskFilterSelector(selection, TaskFilter::defaultValue());
  });
  // Shown: overdue on, completed off, "Upcoming" chosen; the opening filter
  // is written (the seeding writes it again), nothing else.
  ASSERT_FALSE(list.writes().empty());
  // The number of opening writes is left open; what matters is that there is at least one and that
  // they all carry the opening filter.
  for (const auto& write : list.writes()) {
    EXPECT_EQ(write, filterChoice(true, false, UserTaskSort::dueDate));
  }
  auto toggles = DeclarativeTesting::findNodes(*list.screen->host, "Toggle");
  // The toggles come in screen order: index 0 is overdue tasks, index 1 is completed tasks.
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_TRUE(DeclarativeTesting::isOn(toggles[0]));
  EXPECT_FALSE(DeclarativeTesting::isOn(toggles[1]));
  EXPECT_TRUE(isChecked(*list.screen, "Upcoming"));
  EXPECT_FALSE(isChecked(*list.screen, "Priority"));

  // Switching completed on writes the filter with only that changed.
  ASSERT_TRUE(DeclarativeTesting::flipToggle(*list.screen->host, toggles[1]));
  list.screen->settle();
  // Only the last write is compared, because the number of opening writes before it is not fixed.
  EXPECT_EQ(list.writes().back(), filterChoice(true, true, UserTaskSort::dueDate));

  // The sort row's text takes no tap; its box does.
  const auto count = list.writes().size();
  list.tap("Priority");
  // The count is taken just before the tap, so any write it caused would show here.
  EXPECT_EQ(list.writes().size(), count);
  const CGRect text = list.screen->frameOfText("Priority");
  // The row's box sits at the right edge, so the tap goes 28 points in from that edge, level with
  // the middle of the text.
  UITesting::tap(*list.screen->window,
                 CGPoint{list.screen->window->bounds().width() - 28, text.midY()});
  list.screen->settle();
  // Completed is still on from the earlier flip: a new sort order is applied to the current
  // filter, not to the opening one.
  EXPECT_EQ(list.writes().back(), filterChoice(true, true, UserTaskSort::priority));
  EXPECT_TRUE(isChecked(*list.screen, "Priority"));
  EXPECT_FALSE(isChecked(*list.screen, "Upcoming"));
  // Through all these changes the filter list never writes an empty selection.
  for (const auto& write : list.writes()) EXPECT_TRUE(write.has_value());
}

TEST(TaskFilterSelector, ShowsAnotherOpeningFilter) {
  HostedList list([](const SelectorView::Selection& selection) {
    return SelectorView::TaskFilterSelector(selection,
                                            TaskFilter{false, true, UserTaskSort::priority});
  });
  // All three fields are the opposite of the default filter, so a list that ignored its argument
  // would fail here.
  EXPECT_EQ(list.writes().back(), filterChoice(false, true, UserTaskSort::priority));
  auto toggles = DeclarativeTesting::findNodes(*list.screen->host, "Toggle");
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_FALSE(DeclarativeTesting::isOn(toggles[0]));
  EXPECT_TRUE(DeclarativeTesting::isOn(toggles[1]));
  EXPECT_TRUE(isChecked(*list.screen, "Priority"));
  EXPECT_FALSE(isChecked(*list.screen, "Upcoming"));
  // The headings are part of the order too, so a row moved to the other section would be noticed.
  EXPECT_EQ(textsTopDown(*list.screen->host),
            (std::vector<std::string>{"FILTER", "View Overdue Tasks", "View Completed Tasks",
                                      "SORT BY", "Upcoming", "Priority"}));
}

TEST(PrioritySelector, ChecksTheOpeningPriorityAndWritesEveryTap) {
  HostedList list([](const SelectorView::Selection& selection) {
    return SelectorView::PrioritySelector(selection, UserTaskPriority::medium);
  });
  EXPECT_TRUE(list.writes().empty());  // nothing until a tap
  EXPECT_EQ(textsTopDown(*list.screen->host),
            (std::vector<std::string>{"Low Priority", "Medium Priority", "High Priority",
                                      "Remove Priority"}));
  EXPECT_FALSE(isChecked(*list.screen, "Low Priority"));
  EXPECT_TRUE(isChecked(*list.screen, "Medium Priority"));
  EXPECT_FALSE(isChecked(*list.screen, "High Priority"));
  // The three names line up: the hidden marks keep their room.
  EXPECT_EQ(list.screen->frameOfText("Low Priority").minX(),
            list.screen->frameOfText("Medium Priority").minX());

  // After High is tapped, Medium is a change again even though the list opened on it.
  list.tap("High Priority");
  list.tap("Medium Priority");
  list.tap("Remove Priority");
  // "Remove Priority" writes a real taskPriority choice with no priority inside, not an empty
  // selection, so a reader can tell removal from no choice at all.
  EXPECT_EQ(list.writes(),
            (std::vector<std::optional<SelectorChoice>>{
                SelectorChoice{SelectorChoice::taskPriority{UserTaskPriority::high}},
                SelectorChoice{SelectorChoice::taskPriority{UserTaskPriority::medium}},
                SelectorChoice{SelectorChoice::taskPriority{std::nullopt}}}));
  // "Remove Priority" carries no mark of its own, and the mark stays on the row tapped before it.
  EXPECT_TRUE(isChecked(*list.screen, "Medium Priority"));
}

TEST(ReminderSelector, ListsEveryReminderAndChecksTheOpeningOne) {
  HostedList list([](const SelectorView::Selection& selection) {
    return SelectorView::ReminderSelector(selection, TaskReminder::none);
  });
  EXPECT_TRUE(isChecked(*list.screen, "None"));
  EXPECT_FALSE(isChecked(*list.screen, "10 minutes before"));
  list.tap("10 minutes before");
  list.tap("None");
  // TaskReminder::none is a value like the others, so tapping "None" writes a choice instead of
  // clearing the selection.
  EXPECT_EQ(list.writes(), (std::vector<std::optional<SelectorChoice>>{
                               SelectorChoice{SelectorChoice::taskReminder{TaskReminder::min10}},
                               SelectorChoice{SelectorChoice::taskReminder{TaskReminder::none}}}));
  // The mark follows the taps: it moves to the ten-minute row and comes back with the last one.
  EXPECT_TRUE(isChecked(*list.screen, "None"));
}

TEST(CreateNewSelector, OffersOnlyTheTaskAndTheDocumentUpload) {
  HostedList list([](const SelectorView::Selection& selection) {
    return SelectorView::CreateNewSelector(selection, std::nullopt);
  });
  EXPECT_EQ(textsTopDown(*list.screen->host),
            (std::vector<std::string>{"Task", "Coming next", "Upload Document"}));
  EXPECT_TRUE(list.writes().empty());
  // The entries taken out take no taps either.
  for (const char* removed : {"Candidate", "Job", "Company", "Use Camera"}) {
    // The result of the tap is ignored on purpose, as these texts are not among the rows listed
    // above; only the absence of writes counts.
    list.tap(removed);
  }
  EXPECT_TRUE(list.writes().empty());

  list.tap("Upload Document");  // its grey icon does not disable it
  list.tap("Upload Document");  // the entry tapped last writes nothing more
  list.tap("Task");
  // Three taps leave two writes: document upload once, its repeat dropped, then task.
  EXPECT_EQ(list.writes(),
            (std::vector<std::optional<SelectorChoice>>{
                SelectorChoice{SelectorChoice::command{CreateNewCommand::documentUpload}},
                SelectorChoice{SelectorChoice::command{CreateNewCommand::task}}}));
}

TEST(CreateNewSelector, AnOpeningCommandIsNotWrittenByATapOnIt) {
  HostedList list([](const SelectorView::Selection& selection) {
    return SelectorView::CreateNewSelector(selection, CreateNewCommand::task);
  });
  // The opening command counts as already chosen, so tapping it is treated like a repeated tap and
  // writes nothing.
  list.tap("Task");
  EXPECT_TRUE(list.writes().empty());
  list.tap("Upload Document");
  // A different entry still writes, so the opening command blocks only its own row.
  EXPECT_EQ(list.writes(), (std::vector<std::optional<SelectorChoice>>{SelectorChoice{
                               SelectorChoice::command{CreateNewCommand::documentUpload}}}));
}

// The device's apps are those of a stand-in opener.
class ContactPreferencesSelectorTest : public ::testing::Test {
 protected:
  // Restoring in the destructor also covers a test that stops early at a failed assertion, so the
  // replaced opener cannot leak into later tests.
  ~ContactPreferencesSelectorTest() override { setSharedURLOpener(previousOpener_); }

  // The shared opener is replaced on each call, so a test can change the installed apps between
  // two checks.
  void installApps(std::set<std::string> schemes) {
    setSharedURLOpener(std::make_shared<RecordingURLOpener>(std::move(schemes)));
  }

 private:
  // Captured when the fixture is built, before any installApps(), so several installs in one test
  // still restore the original opener.
  std::shared_ptr<URLOpener> previousOpener_ = sharedURLOpener();
};

TEST_F(ContactPreferencesSelectorTest, OffersAskAndTheAppsTheDeviceCanOpen) {
  using List = SelectorView::ContactPreferencesSelector;
  // "tel" makes the phone available for calls but adds nothing to the email list.
  installApps({"tel"});
  EXPECT_EQ(List::askCallItems(),
            (std::vector<ContactOption>{ContactOption::ask, ContactOption::phone}));
  EXPECT_TRUE(List::askEmailItems().empty());
  installApps({});
  // "Ask" is offered only beside at least one app: with none installed the list is empty, not a
  // lone "ask".
  EXPECT_TRUE(List::askCallItems().empty());
  // The set keeps its schemes in alphabetical order, with "message" before "ms-outlook", yet
  // Outlook is listed before Apple: the lists follow their own order.
  installApps({"googlegmail", "ms-outlook", "message", "tel", "zoomphonecall"});
  EXPECT_EQ(
      List::askCallItems(),
      (std::vector<ContactOption>{ContactOption::ask, ContactOption::phone, ContactOption::zoom}));
  EXPECT_EQ(List::askEmailItems(),
            (std::vector<ContactOption>{ContactOption::ask, ContactOption::gmail,
                                        ContactOption::outlook, ContactOption::apple}));
}

TEST_F(ContactPreferencesSelectorTest, WritesTheTappedAppAsTheListsKindOfPreference) {
  // The options are passed in directly, so the rows here do not depend on the installed apps.
  HostedList calls([](const SelectorView::Selection& selection) {
    return SelectorView::ContactPreferencesSelector(selection,
                                                    {ContactOption::ask, ContactOption::phone},
                                                    ContactOptionType::call, ContactOption::ask);
  });
  EXPECT_EQ(textsTopDown(*calls.screen->host),
            (std::vector<std::string>{"Ask every time", "Phone"}));
  EXPECT_TRUE(isChecked(*calls.screen, "Ask every time"));
  EXPECT_FALSE(isChecked(*calls.screen, "Phone"));
  calls.tap("Phone");
  calls.tap("Ask every time");
  // The list's type decides the kind of choice: call writes callOption, while the email list below
  // writes emailOption for its tap.
  EXPECT_EQ(calls.writes(), (std::vector<std::optional<SelectorChoice>>{
                                SelectorChoice{SelectorChoice::callOption{ContactOption::phone}},
                                SelectorChoice{SelectorChoice::callOption{ContactOption::ask}}}));

  // The opening preference is sms, which is not among the three options offered.
  HostedList mail([](const SelectorView::Selection& selection) {
    return SelectorView::ContactPreferencesSelector(
        selection, {ContactOption::ask, ContactOption::gmail, ContactOption::outlook},
        ContactOptionType::email, ContactOption::sms);
  });
  // A preference that is not offered checks no row.
  for (const char* row : {"Ask every time", "Gmail", "Outlook"}) {
    EXPECT_FALSE(isChecked(*mail.screen, row)) << row;
  }
  mail.tap("Gmail");
  // Having no row checked at the start does not stop a tap from being written.
  EXPECT_EQ(mail.writes(), (std::vector<std::optional<SelectorChoice>>{
                               SelectorChoice{SelectorChoice::emailOption{ContactOption::gmail}}}));

  HostedList none([](const SelectorView::Selection& selection) {
    return SelectorView::ContactPreferencesSelector(selection, {}, ContactOptionType::call,
                                                    ContactOption::ask);
  });
  // With no options the list draws no text at all, not even a heading or a placeholder.
  EXPECT_TRUE(textsTopDown(*none.screen->host).empty());
}

TEST(DocumentTypeSelector, ChecksTheOpeningCategoryOnlyUnderItsExactName) {
  const std::vector<AttachmentCategory> offered{{"Resume"}, {"CV"}, {"Cover letter"}};
  // The inner lambda runs inside the HostedList constructor, so its references are used only while
  // show() is still running.
  auto show = [&](std::optional<AttachmentCategory> initial) {
    return HostedList([&](const SelectorView::Selection& selection) {
      return SelectorView::DocumentTypeSelector(selection, initial, offered);
    });
  };
  auto exact = show(AttachmentCategory{"CV"});
  EXPECT_EQ(textsTopDown(*exact.screen->host),
            (std::vector<std::string>{"Resume", "CV", "Cover letter"}));
  EXPECT_FALSE(isChecked(*exact.screen, "Resume"));
  EXPECT_TRUE(isChecked(*exact.screen, "CV"));
  EXPECT_FALSE(isChecked(*exact.screen, "Cover letter"));
  exact.tap("Cover letter");
  exact.tap("CV");
  // The category is written by name, and going back to the opening "CV" is written as well.
  EXPECT_EQ(exact.writes(),
            (std::vector<std::optional<SelectorChoice>>{
                SelectorChoice{SelectorChoice::chooseDocumentType{{"Cover letter"}}},
                SelectorChoice{SelectorChoice::chooseDocumentType{{"CV"}}}}));
  EXPECT_TRUE(isChecked(*exact.screen, "CV"));

  // Three openings that must check nothing: a name that differs only in case, a name not on offer,
  // and no name at all.
  for (const auto& initial :
       {std::optional<AttachmentCategory>{{"cv"}}, std::optional<AttachmentCategory>{{"Payslip"}},
        std::optional<AttachmentCategory>{}}) {
    auto list = show(initial);
    for (const auto& category : offered) {
      EXPECT_FALSE(isChecked(*list.screen, category.category))
          << category.category << " opened on " << (initial ? initial->category : "none");
    }
  }
}

TEST(DocumentTypeSelector, ANameOfferedTwiceShowsOnce) {
  HostedList list([](const SelectorView::Selection& selection) {
    return SelectorView::DocumentTypeSelector(selection, std::nullopt,
                                              {{"CV"}, {"Resume"}, {"CV"}});
  });
  // The first occurrence keeps its place, so CV, Resume, CV shows as CV, Resume.
  EXPECT_EQ(textsTopDown(*list.screen->host), (std::vector<std::string>{"CV", "Resume"}));
}

TEST(CardMenuActionSelector, WritesTheTappedActionForTheCardAndScreen) {
  // The list only carries this id through to the choice, together with the card's id, so a reader
  // of the choice knows where the action belongs.
  const UUID screenId;
  HostedList list([&](const SelectorView::Selection& selection) {
    return SelectorView::CardMenuActionSelector(
        selection, "card-7", {CardMenuAction::addDocument, CardMenuAction::createTask}, screenId);
  });
  EXPECT_EQ(textsTopDown(*list.screen->host),
            (std::vector<std::string>{name(CardMenuAction::addDocument),
                                      name(CardMenuAction::createTask)}));
  // A tap on the blank part of a row counts.
  const CGRect row = list.screen->frameOfText(name(CardMenuAction::createTask));
  // Only the height is taken from the text's frame; the fixed horizontal position lies outside the
  // words.
  UITesting::tap(*list.screen->window, CGPoint{300, row.midY()});
  list.screen->settle();
  list.tap(name(CardMenuAction::createTask));
  const SelectorChoice expected{SelectorChoice::cardMenuAction{
      SelectedCardMenuAction{"card-7", CardMenuAction::createTask, screenId}}};
  // One write comes from the blank part and one from the text. Unlike the create list, this one
  // writes a repeated tap on the same row again.
  EXPECT_EQ(list.writes(), (std::vector<std::optional<SelectorChoice>>{expected, expected}));
}

}  // namespace
