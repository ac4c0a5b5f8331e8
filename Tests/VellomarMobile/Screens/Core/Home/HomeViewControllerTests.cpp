// The home screen and its view model: the tab a screen opens on, the
// centre item's create-new sheet, the tab bar's coming and going over a
// pushed screen, the swipe back on a tab's stack, and the Tasks tab's
// calendar overlay and settings request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Home/HomeTestRoot.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Screens/Home/HomeViewController.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewDetailViewController.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewController.h"
#include "VellomarMobile/Screens/Settings/SettingsViewController.h"

namespace {

// A pushed screen that hides the bottom bar, as screens do by default.
class HomeTestChild : public BindableViewController<PresentingViewModel> {
 public:
  using BindableViewController::BindableViewController;
};

// Puts the whole home screen into a 390 by 844 key window and drives it as a user would, by taps
// and swipes. Members are destroyed in reverse order, so the observation goes first and `test`
// last. The screen and its models are therefore released before HomeTestRoot resets the main run
// loop.
struct HomeScreenFixture {
  HomeTestRoot test;
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<HomeViewModel> model;
  std::shared_ptr<HomeViewController> screen;
  int swipeBacks = 0;
  // The callback writes to this fixture's counter, so the observation must not outlive it. Being
  // the last member, it is released first.
  std::unique_ptr<NotificationObservation> observation =
      NotificationCenter::defaultCenter()->addObserver(
          AppNotifications::didSwipeBackToHome(), [this](const Notification&) { ++swipeBacks; });

  // `initialIndex` counts tabs from 1. The closing drain runs the turns that are due, so when a
  // test body starts the Tasks page has already sent its first request and `test.tasks->answer()`
  // has something to answer.
  explicit HomeScreenFixture(int initialIndex = 1) {
    model = test.root->createHomeViewModel(initialIndex);
    screen = makeViewController<HomeViewController>(model);
    window->makeKeyAndVisible();
    window->setRootViewController(screen);
    window->layoutIfNeeded();
    HomeTestRoot::drain();
  }

  // Positions count from 1 across all five bar entries, the centre item included: position 4 reads
  // index 3. Nothing checks the range, so pass 1 to 5 only.
  std::shared_ptr<UIViewController> entry(int position) {
    return (*screen->viewControllers())[static_cast<std::size_t>(position - 1)];
  }
  UITabBarItem& item(int position) { return *entry(position)->tabBarItem(); }
  // Goes through the tab bar's own tap handling instead of setting the selection, so the centre
  // item's special treatment is exercised too. The drain lets the reactions finish before the test
  // looks.
  void tap(int position) {
    screen->tabBar()->itemTapped(item(position));
    HomeTestRoot::drain();
  }
  // Plays a finger dragging the top screen away through the recogniser's states: began, two moves
  // to 150 and then 300 points, and ended. The last move covers 300 of the 390 points of width,
  // about three quarters, so the release finishes the pop. Each translation is set before the
  // state change that reports it.
  void swipeBack(UINavigationController& navigation) {
    const auto& pan = navigation.interactivePopGestureRecognizer();
    pan->setState(UIGestureRecognizer::State::began);
    pan->setTranslation({150, 0}, navigation.view().get());
    pan->setState(UIGestureRecognizer::State::changed);
    pan->setTranslation({300, 0}, navigation.view().get());
    pan->setState(UIGestureRecognizer::State::changed);
    pan->setState(UIGestureRecognizer::State::ended);
    HomeTestRoot::drain();
  }
};

// The opening index has to agree in four places: the selected controller, the bar's highlighted
// item, which tab's view is visible and which screen tops the current stack.
TEST(HomeViewController, InitialIndexOneSelectsTasks) {
  HomeScreenFixture home;
  EXPECT_EQ(home.screen->selectedViewController(), home.entry(1));
  EXPECT_EQ(home.screen->tabBar()->selectedItem(), &home.item(1));
  EXPECT_FALSE(home.entry(1)->view()->isHidden());
  EXPECT_TRUE(home.entry(4)->view()->isHidden());
  // The cast is also the check: it gives null unless the top of the current stack is the Tasks
  // screen.
  auto* tasks = dynamic_cast<TasksViewController*>(
      home.screen->currentNavigationController()->topViewController());
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(home.item(1).tag(), 1);
  // The centre item carries -1 where the tabs checked beside it carry their own position, so a tag
  // can tell a tab from the create-new button.
  EXPECT_EQ(home.item(3).tag(), -1);
  EXPECT_EQ(home.item(5).tag(), 5);

  // An index that names no tab selects nothing.
  HomeScreenFixture none(3);
  // Position 3 is the centre item, which is in the bar but is no tab, so both the controller and
  // the highlighted item stay null.
  EXPECT_EQ(none.screen->selectedViewController(), nullptr);
  EXPECT_EQ(none.screen->tabBar()->selectedItem(), nullptr);
}

// The constraints the layout had to break while the collector lived.
struct BrokenConstraints {
  // Filled by the diagnostics handler, which is a single static setting: a second collector would
  // take over the reports of the first. The destructor clears the handler because it holds a
  // pointer to this object.
  std::vector<std::string> reports;
  BrokenConstraints() {
    NSLayoutConstraint::setDiagnosticsHandler(
        [this](const std::string& message) { reports.push_back(message); });
  }
  ~BrokenConstraints() { NSLayoutConstraint::setDiagnosticsHandler(nullptr); }
};

TEST(TasksViewController, TheTabAndItsPagesLayOutWithoutBreakingAConstraint) {
  // Declared before the fixture, since the fixture's constructor already does a layout pass whose
  // reports must be caught.
  BrokenConstraints broken;
  HomeScreenFixture home;
  auto* tab = dynamic_cast<TasksViewController*>(
      home.screen->currentNavigationController()->topViewController());
  ASSERT_NE(tab, nullptr);
  home.window->layoutIfNeeded();
  // The calendar is opened and laid out as well, so the constraints of both the closed and the
  // open state are tried.
  tab->viewModel->toggleCalendar();
  HomeTestRoot::drain();
  home.window->layoutIfNeeded();
  // One failure for each report, so the test output names every constraint that broke and not just
  // that some did.
  for (const auto& report : broken.reports) ADD_FAILURE() << report;
}

// Checks the view that holds the calendar card: it clips, it reaches from the safe area's top to
// the page's bottom, and while the calendar is closed it does not swallow touches.
TEST(TasksViewController, TheCalendarCardIsDrawnOnlyBelowTheSafeAreasTop) {
  HomeScreenFixture home;
  auto* tab = dynamic_cast<TasksViewController*>(
      home.screen->currentNavigationController()->topViewController());
  ASSERT_NE(tab, nullptr);
  home.window->layoutIfNeeded();
  const auto& card = tab->calendarView();
  ASSERT_NE(card, nullptr);
  // Sliding in and out it passes the status bar, which its holder cuts off.
  const UIView* holder = card->superview();
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->clipsToBounds());
  const auto& page = *tab->view();
  // The holder's bounds are converted into the page's coordinates, because its own frame is
  // relative to its superview and could not be compared with the page's insets directly.
  const CGRect held = holder->convertTo(holder->bounds(), &page);
  EXPECT_EQ(held.origin.y, page.safeAreaInsets().top);
  EXPECT_EQ(held.origin.y + held.size.height, page.bounds().size.height);
  // Closed, the holder lets touches through to the list below it.
  const CGPoint list = holder->convertTo(CGPoint{195, 300}, home.window.get());
  // Any view but the holder will do, so the test does not depend on what the list shows at that
  // point.
  EXPECT_NE(home.window->hitTest(list, nullptr), holder);
}

TEST(HomeViewController, TheCentreItemOpensTheCreateNewSheetAndKeepsTheTab) {
  HomeScreenFixture home;
  // Opened first, so that the overlay being closed further down is the work of the tap on the
  // centre item.
  home.model->tasksViewModel->toggleCalendar();
  home.tap(3);
  const auto& message = home.test.root->selectorController()->selectorMessage.get();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, SelectorMessage::createNew());
  // The centre item is tapped but never becomes the selected one: both the highlight and the
  // controller stay on tab 1.
  EXPECT_EQ(home.screen->tabBar()->selectedItem(), &home.item(1));
  EXPECT_EQ(home.screen->selectedViewController(), home.entry(1));
  EXPECT_FALSE(home.model->tasksViewModel->isShowingCalendarOverlay.get());

  // Choosing the task command clears the choice and pushes the task
  // editor on the current tab; leaving an untouched editor pops it.
  home.test.root->selectorController()->choose(
      SelectorChoice{SelectorChoice::command{CreateNewCommand::task}});
  HomeTestRoot::drain();
  // The choice is used up once it is handled. What remains is the create-new state, which holds
  // the editor's view model for as long as the editor is on the stack.
  EXPECT_FALSE(home.test.root->selectorController()->selectedOption.get().has_value());
  ASSERT_TRUE(home.model->createNewState.get().hasValue());
  auto* navigation = home.screen->currentNavigationController();
  EXPECT_NE(dynamic_cast<TaskEntryViewController*>(navigation->topViewController()), nullptr);
  // Leaves through the editor's own title bar button, so the dismissal has to travel back to the
  // home model, clear its state and from there pop the screen.
  home.model->createNewState.get().task->titleBarLeadingButtonTapped();
  HomeTestRoot::drain();
  EXPECT_FALSE(home.model->createNewState.get().hasValue());
  EXPECT_NE(dynamic_cast<TasksViewController*>(navigation->topViewController()), nullptr);
}

TEST(TasksViewController, ARowOpensItsDetailAndTheAvatarTheSettings) {
  HomeScreenFixture home;
  auto* navigation = home.screen->currentNavigationController();
  // A shared pointer keeps the tab alive for the whole test, so comparing the stack's top with
  // `tab.get()` stays meaningful after each push and pop.
  auto tab = std::dynamic_pointer_cast<TasksViewController>(
      navigation->topViewController()->shared_from_this());
  ASSERT_NE(tab, nullptr);
  auto tasks = tab->viewModel;
  ASSERT_EQ(tab->controllers().size(), 2u);
  EXPECT_EQ(tab->carouselBarTitles().size(), 2u);

  // A task row pushes its detail; the detail's dismissal pops it.
  auto row = home.test.root->createTaskItemViewModel(homeTestTask(7));
  // Calls the selector that the list runs for a chosen row, without needing a loaded page or a
  // cell.
  tasks->tasksViewModel->itemSelector()(row);
  HomeTestRoot::drain();
  EXPECT_NE(dynamic_cast<TaskDetailViewController*>(navigation->topViewController()), nullptr);
  EXPECT_TRUE(tasks->isShowingDetail.get());
  // The detail is dismissed through the view model, not by popping the stack. The screen has to
  // follow the model's state, and the detail flag has to fall with it.
  tasks->tasksViewModel->childViewModelDidDismiss(DismissMode::manual);
  HomeTestRoot::drain();
  EXPECT_EQ(navigation->topViewController(), tab.get());
  EXPECT_FALSE(tasks->isShowingDetail.get());

  // An interview row pushes the interview's detail.
  auto interview = home.test.root->createInterviewItemViewModel(InterviewItem{});
  tasks->interviewsViewModel->itemSelector()(interview);
  HomeTestRoot::drain();
  EXPECT_NE(dynamic_cast<InterviewDetailViewController*>(navigation->topViewController()), nullptr);
  tasks->interviewsViewModel->childViewModelDidDismiss(DismissMode::manual);
  HomeTestRoot::drain();
  EXPECT_EQ(navigation->topViewController(), tab.get());

  // The avatar pushes nothing while no user is known, the settings once
  // one is; the settings' back button pops them.
  tasks->showSettings();
  HomeTestRoot::drain();
  EXPECT_EQ(navigation->topViewController(), tab.get());
  // Asking for the settings raises the model's detail state even when no user is known, as
  // TheCalendarOverlayAndTheSettingsRequest shows. The request is withdrawn here so that the next
  // one starts from a closed state.
  tasks->hideSettings();
  CurrentUser me;
  me.user.id = 3;
  me.user.firstName = "Zoe";
  me.user.lastName = "Young";
  // The user is set on the facade, and the same call that pushed nothing a moment ago now pushes
  // the settings.
  home.test.tasks->currentUser = me;
  tasks->showSettings();
  HomeTestRoot::drain();
  EXPECT_NE(dynamic_cast<SettingsViewController*>(navigation->topViewController()), nullptr);
  tasks->hideSettings();
  HomeTestRoot::drain();
  EXPECT_EQ(navigation->topViewController(), tab.get());
}

TEST(TasksViewController, ATappedRowIsNoLongerChosenWhenItsDetailCloses) {
  HomeScreenFixture home;
  auto* navigation = home.screen->currentNavigationController();
  auto tab = std::dynamic_pointer_cast<TasksViewController>(
      navigation->topViewController()->shared_from_this());
  ASSERT_NE(tab, nullptr);
  // The fixture has drained already, so the page's first request exists; `answer` takes the last
  // subject and would have none to take otherwise. The page holds two open tasks and no completed
  // one.
  home.test.tasks->answer(homeTestPage({homeTestTask(7), homeTestTask(8)}, 2, 0));
  home.window->layoutIfNeeded();
  HomeTestRoot::drain();
  const auto& page = tab->tasksController();
  ASSERT_NE(page, nullptr);
  const auto table = page->tableView();
  const auto cell = table->cellForRow(IndexPath{0, 0});
  ASSERT_NE(cell, nullptr);

  // A tap on the real cell makes the table record a selection, which calling `itemSelector`
  // directly would not do.
  UITesting::tap(*cell);
  HomeTestRoot::drain();
  ASSERT_NE(dynamic_cast<TaskDetailViewController*>(navigation->topViewController()), nullptr);
  // The row stays selected while its detail covers the list. It is cleared on the way back, in the
  // table's record and in the cell's own state alike.
  EXPECT_EQ(table->indexPathsForSelectedRows().size(), 1u);

  tab->viewModel->tasksViewModel->childViewModelDidDismiss(DismissMode::manual);
  HomeTestRoot::drain();
  ASSERT_EQ(navigation->topViewController(), tab.get());
  EXPECT_TRUE(table->indexPathsForSelectedRows().empty());
  EXPECT_FALSE(cell->isSelected());
}

TEST(HomeViewController, ATabOtherThanTasksClosesTheCalendar) {
  HomeScreenFixture home;
  auto tasks = home.model->tasksViewModel;
  tasks->toggleCalendar();
  // Tapping the tab that is already current leaves the calendar open; only the move to tab 4
  // closes it.
  home.tap(1);
  EXPECT_TRUE(tasks->isShowingCalendarOverlay.get());
  home.tap(4);
  EXPECT_FALSE(tasks->isShowingCalendarOverlay.get());
  EXPECT_EQ(home.screen->selectedViewController(), home.entry(4));
  EXPECT_TRUE(home.entry(1)->view()->isHidden());

  // Indexes that must leave the overlay alone: 1 is the Tasks tab itself, while -1, 0 and 6 are no
  // tab positions.
  for (int index : {-1, 0, 1, 6}) {
    // Raised again on every pass, so each index is judged on its own and the failure message can
    // name it.
    tasks->isShowingCalendarOverlay = true;
    home.model->hideCalendarIfNeeded(index);
    EXPECT_TRUE(tasks->isShowingCalendarOverlay.get()) << index;
  }
}

TEST(HomeViewController, ASwipeBackOnTheJobsStackPostsOnceAndTheBarReturns) {
  HomeScreenFixture home;
  home.tap(4);
  auto* jobs = home.screen->currentNavigationController();
  ASSERT_NE(jobs, nullptr);
  // The pushed screen hides the bottom bar, which is what gives the swipe back something to
  // restore.
  jobs->pushViewController(makeViewController<HomeTestChild>(makeViewModel<PresentingViewModel>()),
                           true);
  home.window->layoutIfNeeded();
  HomeTestRoot::drain();
  EXPECT_TRUE(home.screen->tabBarContainer()->isHidden());
  // The create-new button is faded apart from the bar's container, so both are checked after the
  // push and again after the swipe.
  EXPECT_EQ(home.screen->menuButton()->alpha(), 0);

  home.swipeBack(*jobs);
  EXPECT_EQ(jobs->viewControllers().size(), 1u);
  // Exactly one notification: neither the two moves of the drag nor the pop that follows may post
  // another.
  EXPECT_EQ(home.swipeBacks, 1);
  EXPECT_FALSE(home.screen->tabBarContainer()->isHidden());
  EXPECT_EQ(home.screen->menuButton()->alpha(), 1);
}

TEST(HomeViewModel, TheChildDetailFlagsAndTheCreateNewState) {
  HomeTestRoot test;
  auto model = test.root->createHomeViewModel();
  HomeTestRoot::drain();
  EXPECT_FALSE(model->isShowingDetail.get());
  // Set on the child model directly. The flag reaches the home model's child flag and its overall
  // flag by way of the run loop, hence the drain before reading them.
  model->jobsViewModel->isShowingDetail = true;
  HomeTestRoot::drain();
  EXPECT_TRUE(model->isShowingChildDetail.get());
  EXPECT_TRUE(model->isShowingDetail.get());
  model->jobsViewModel->isShowingDetail = false;
  HomeTestRoot::drain();
  EXPECT_FALSE(model->isShowingDetail.get());

  // Two task states are equal whatever their editors.
  EXPECT_EQ(CreateNewState{}, CreateNewState::none());
  int published = 0;
  // A new subscriber first receives the current value, which `dropFirst` skips, so the counter
  // sees only what is published from here on. The counter is declared first because the closure
  // refers to it.
  auto subscription = model->createNewState.publisher().dropFirst().sink(
      [&](const CreateNewState&) { ++published; });
  model->reset();  // already none: nothing published
  EXPECT_EQ(published, 0);
  // The swipe-back notification may not publish a state either while there is nothing to reset.
  NotificationCenter::defaultCenter()->post(AppNotifications::didSwipeBackToHome());
  EXPECT_EQ(published, 0);
}

TEST(TasksViewModel, TheCalendarOverlayAndTheSettingsRequest) {
  HomeTestRoot test;
  auto tasks = test.root->createTasksViewModel();
  HomeTestRoot::drain();
  tasks->toggleCalendar();
  EXPECT_TRUE(tasks->isShowingCalendarOverlay.get());
  tasks->showSettings();
  // Read before the drain on purpose: the overlay closes within the call itself, while the detail
  // flag is only checked after the loop has run.
  EXPECT_FALSE(tasks->isShowingCalendarOverlay.get());
  HomeTestRoot::drain();
  EXPECT_TRUE(tasks->isShowingDetail.get());

  int swipeBacks = 0;
  auto observation = NotificationCenter::defaultCenter()->addObserver(
      AppNotifications::didSwipeBackToHome(), [&](const Notification&) { ++swipeBacks; });
  // Only a dismissal by swipe is announced: the manual one leaves the counter at 0, the swiped one
  // brings it to 1. Both leave no display state behind.
  tasks->childViewModelDidDismiss(DismissMode::manual);
  EXPECT_EQ(swipeBacks, 0);
  tasks->childViewModelDidDismiss(DismissMode::swipedBack);
  EXPECT_EQ(swipeBacks, 1);
  EXPECT_FALSE(tasks->displayState.get().has_value());
  HomeTestRoot::drain();
  EXPECT_FALSE(tasks->isShowingDetail.get());
}

TEST(TasksViewModel, ChoosingADayClosesTheCalendarAndLoadsTheDayOnce) {
  HomeTestRoot test;
  auto tasks = test.root->createTasksViewModel();
  HomeTestRoot::drain();
  ASSERT_EQ(test.tasks->requests.size(), 1u);  // today, from the page itself
  test.tasks->answer(homeTestPage({homeTestTask(1)}, 1, 0));
  HomeTestRoot::drain();
  auto calendar = tasks->calendarViewModel;
  ASSERT_NE(calendar, nullptr);

  // Opening the overlay asks for the event marks; closing cancels them.
  tasks->toggleCalendar();
  HomeTestRoot::drain();
  ASSERT_FALSE(test.tasks->calendarRequests.empty());
  // Holds the subject itself, so its subscriber count can still be read after the overlay has
  // closed and dropped its subscription.
  const auto marks = test.tasks->calendarRequests.back();
  EXPECT_EQ(marks->subscriberCount(), 1u);

  const Date tomorrow = nextDay(test.today(), test.root->dateController()->calendar);
  std::optional<CalendarDayViewModel> day;
  // Looks the cell up by its date, since its place in the grid depends on the day the test runs.
  for (const auto& cell : calendar->calendarDays.get()) {
    if (isSameDate(cell.date, tomorrow, test.root->dateController()->calendar)) day = cell;
  }
  ASSERT_TRUE(day.has_value());
  calendar->selectDay(*day);
  EXPECT_FALSE(tasks->isShowingCalendarOverlay.get());
  HomeTestRoot::drain();
  EXPECT_EQ(marks->subscriberCount(), 0u);
  // The calendar, the task list and the interview list all take the new day, yet it must cost a
  // single task request: one for today, one for tomorrow.
  ASSERT_EQ(test.tasks->requests.size(), 2u);
  EXPECT_TRUE(
      isSameDate(test.tasks->requests[1].start, tomorrow, test.root->dateController()->calendar));
  EXPECT_TRUE(isSameDate(tasks->tasksViewModel->date.get(), tomorrow,
                         test.root->dateController()->calendar));
  EXPECT_TRUE(isSameDate(tasks->interviewsViewModel->date.get(), tomorrow,
                         test.root->dateController()->calendar));

  // The same day again: the overlay closes, nothing reloads. The footer's
  // next-day button moves the calendar and the list, the overlay stays.
  tasks->toggleCalendar();
  calendar->selectDay(*day);
  HomeTestRoot::drain();
  EXPECT_FALSE(tasks->isShowingCalendarOverlay.get());
  EXPECT_EQ(test.tasks->requests.size(), 2u);
  tasks->tasksViewModel->handleFooterViewActionButtonTapped();
  HomeTestRoot::drain();
  EXPECT_EQ(test.tasks->requests.size(), 3u);
  EXPECT_FALSE(tasks->isShowingCalendarOverlay.get());
}

// Today's list kept open over midnight: its row would read "Due 1 day ago"
// under today's name. A refresh after midnight loads the new today instead,
// with the new cut-off; a day picked by hand stays as it is.
TEST(TasksViewModel, TodaysListMovesOnToTheNewTodayAfterMidnight) {
  HomeTestRoot test;
  const auto dates = test.root->dateController();
  const Calendar& calendar = dates->calendar;
  // 23:50 of a day, its clock virtual.
  const Date evening = *dateFromValues(calendar, 2024, 3, 15, 23, 50);
  dates->offsetTo(evening);
  auto tasks = test.root->createTasksViewModel();
  HomeTestRoot::drain();
  ASSERT_EQ(test.tasks->requests.size(), 1u);
  const Date oldToday = test.today();
  // The task starts 600 seconds earlier, at 23:40, so it belongs to 15 March and is not a day late
  // yet.
  test.tasks->answer(homeTestPage({homeTestTask(1, false, evening - 600)}, 1, 0));
  HomeTestRoot::drain();
  ASSERT_EQ(tasks->tasksViewModel->searchState.get().count(), 1);

  dates->offsetTo(evening + 20 * 60);  // 00:10 of the next day
  const Date newToday = test.today();
  ASSERT_NE(newToday, oldToday);
  tasks->tasksViewModel->searchRefresh();
  HomeTestRoot::drain();
  ASSERT_EQ(test.tasks->requests.size(), 2u);
  EXPECT_EQ(test.tasks->requests[1].start, newToday);
  // The overdue cut-off has to move along with the start. With the old one, the task of 15 March
  // would not be asked for as overdue.
  EXPECT_EQ(test.tasks->requests[1].overdue, newToday);
  EXPECT_EQ(tasks->calendarViewModel->selectedDate.get(), newToday);
  EXPECT_EQ(tasks->calendarViewModel->calendarTitle.get(),
            Translatable::localized("calendarview-today"));
  EXPECT_FALSE(tasks->isShowingCalendarOverlay.get());
  // Yesterday's task is now overdue, and reads so under the new today.
  test.tasks->answer(homeTestPage({homeTestTask(1, false, evening - 600)}, 1, 0));
  HomeTestRoot::drain();
  const auto& state = tasks->tasksViewModel->searchState.get();
  ASSERT_EQ(state.numberOfRecordsInSection(0), 1);
  const auto row = *state.recordInSection(0, 0);
  EXPECT_TRUE(row->isOverdue.get());
  EXPECT_EQ(row->formattedOverdueDays.get(), "Due 1 day ago");

  // Another day picked by hand is kept over the next midnight.
  tasks->calendarViewModel->nextDay();
  HomeTestRoot::drain();
  test.tasks->answer(homeTestPage({homeTestTask(2)}, 1, 0));
  HomeTestRoot::drain();
  const std::size_t picked = test.tasks->requests.size();
  dates->offsetTo(evening + 86400 + 20 * 60);
  tasks->viewAppeared();
  tasks->tasksViewModel->searchRefresh();
  HomeTestRoot::drain();
  EXPECT_EQ(tasks->calendarViewModel->selectedDate.get(), nextDay(newToday, calendar));
  // The tab appearing again and the refresh together cost one request, and it is for the picked
  // day.
  EXPECT_EQ(test.tasks->requests.size(), picked + 1);
  EXPECT_EQ(test.tasks->requests.back().start, nextDay(newToday, calendar));
}

// The tab left open over midnight with no input follows the new day by its
// timer alone, one midnight after another, and stops once the tab is gone.
// The run loop's clock and the app's move together, by hand.
TEST(TasksViewModel, TheTabFollowsEachMidnightByItsTimerUntilItIsGone) {
  HomeTestRoot test;
  RunLoop& loop = RunLoop::main();
  // Switched on before the view model exists, so that its midnight timer is set on the clock the
  // test moves.
  loop.useVirtualClock();
  const auto dates = test.root->dateController();
  const Calendar& calendar = dates->calendar;
  // The app's clock moves before the loop's. A timer fired by `advance` then already reads the new
  // day as today; the other way round it would still find the old one.
  const auto pass = [&](TimeInterval seconds) {
    dates->offsetTo(dates->now() + seconds);
    loop.advance(seconds);
    HomeTestRoot::drain();
  };
  dates->offsetTo(*dateFromValues(calendar, 2024, 3, 15, 23, 59, 30));
  auto tasks = test.root->createTasksViewModel();
  HomeTestRoot::drain();
  ASSERT_EQ(test.tasks->requests.size(), 1u);
  const Date firstDay = test.today();

  // From 23:59:30 this reaches 23:59:59, one second short of midnight. The 2 seconds after it lead
  // to 00:00:01 of the next day.
  pass(29);
  EXPECT_EQ(test.tasks->requests.size(), 1u) << "followed before midnight";
  pass(2);
  const Date secondDay = nextDay(firstDay, calendar);
  ASSERT_EQ(test.tasks->requests.size(), 2u) << "the timer never fired past midnight";
  EXPECT_EQ(test.tasks->requests[1].start, secondDay);
  EXPECT_EQ(tasks->calendarViewModel->selectedDate.get(), secondDay);

  // Armed again for the next midnight, a day on, and for it alone.
  pass(86400 - 3);
  EXPECT_EQ(test.tasks->requests.size(), 2u);
  pass(3);
  ASSERT_EQ(test.tasks->requests.size(), 3u) << "the timer was not armed again";
  EXPECT_EQ(test.tasks->requests[2].start, nextDay(secondDay, calendar));

  // Gone with the tab: no timer of its own is left in the run loop.
  const std::size_t armed = loop.scheduledTimerCount();
  // Also keeps the subtraction below from wrapping, as the count is unsigned.
  ASSERT_GE(armed, 1u);
  // This is the test's only reference to the model. A timer that kept the model alive would stay
  // in the loop and the count would not fall. The count is compared with the one before, since
  // other timers may be running.
  tasks.reset();
  HomeTestRoot::drain();
  EXPECT_EQ(loop.scheduledTimerCount(), armed - 1) << "the midnight timer outlived the tab";
}

}  // namespace
