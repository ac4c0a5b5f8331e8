/*
 * Checks the dashboard's view model through a ScreensTestRoot, with no view drawn: its panels,
 * greeting, date and saved switch. One helper builds the input figures and another flattens the
 * panels to strings, so that a single comparison covers titles, numbers and order. Panels, name
 * and date are read after viewAppeared(), the call that fills them. The main run loop and the
 * fixed clock outlive a single test, so a test that uses them resets them before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/DateClock.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Dashboard/DashboardViewModel.h"

namespace {

// Revenue and requisitions get the values 99 and 42 although no panel is expected for them. If
// either one leaked into the list, the comparison with exactly three panels would fail.
UserDashboard figures(std::int64_t interviews, std::int64_t openJobs, std::int64_t placements) {
  UserDashboard dashboard;
  dashboard.interviewsByDateRange.quantity = interviews;
  dashboard.openJobs.quantity = openJobs;
  dashboard.placementsByDateRange.quantity = placements;
  dashboard.revenueByDateRange.amount = 99;
  dashboard.pendingRequisitions.quantity = 42;
  return dashboard;
}

std::vector<std::string> shown(const DashboardViewModel& model) {
  std::vector<std::string> panels;
  for (const auto& item : model.items.get()) {
    panels.push_back(item->title.get() + " " + item->formattedNumber.get());
  }
  return panels;
}

TEST(DashboardViewModel, ShowsThreePanelsOfPlainNumbersAndTheFirstName) {
  ScreensTestRoot test;
  CurrentUser user;
  user.user.firstName = "Olivia";
  user.user.lastName = "Bennett";
  test.api->registerCurrentUser(user);
  // 1500 shows that no thousands separator is added, and -3 that a negative count is neither
  // clamped nor hidden.
  auto model = test.root->createDashboardViewModel(figures(7, 1500, -3), [] {});
  EXPECT_TRUE(model->items.get().empty());  // filled when the screen appears

  model->viewAppeared();
  EXPECT_EQ(model->userName.get(), "Olivia");
  EXPECT_FALSE(model->currentDate.get().empty());
  EXPECT_EQ(shown(*model), (std::vector<std::string>{
                               Translatable::localized("dashboardview-interviews-title") + " 7",
                               Translatable::localized("dashboardview-open-jobs-title") + " 1500",
                               Translatable::localized("dashboardview-placements-title") + " -3"}));

  // Every appearance makes new panels.
  const auto first = model->items.get()[0];
  model->viewAppeared();
  EXPECT_NE(model->items.get()[0], first);
  RunLoop::main().reset();
}

// The date is the app's, which a test may start at another day (--now).
TEST(DashboardViewModel, TheDateIsTheDayOfTheAppsClock) {
  ScreensTestRoot test;
  auto model = test.root->createDashboardViewModel([] {});
  DateClock::setFixedNow(Date::fromTimeIntervalSince1970(1805112000));  // 2027-03-15T12:00Z
  model->viewAppeared();
  // The clock is released before the date is compared, so the text read below is the one
  // viewAppeared() stored while the clock was fixed.
  DateClock::setFixedNow(std::nullopt);
  EXPECT_EQ(model->currentDate.get(), "March 15, 2027");
  RunLoop::main().reset();
}

TEST(DashboardViewModel, WithoutAUserTheGreetingIsEmptyAndEveryFigureZero) {
  ScreensTestRoot test;
  auto model = test.root->createDashboardViewModel([] {});
  model->viewAppeared();
  EXPECT_EQ(model->userName.get(), "");
  // This has to stop the test on failure, because the loop below would pass without checking
  // anything if the list were empty.
  ASSERT_EQ(model->items.get().size(), 3u);
  for (const auto& item : model->items.get()) EXPECT_EQ(item->formattedNumber.get(), "0");
  RunLoop::main().reset();
}

TEST(DashboardViewModel, SavingStoresTheSwitchThenContinues) {
  ScreensTestRoot test;
  auto settings = test.root->settingsController();
  int completed = 0;
  auto model = test.root->createDashboardViewModel(figures(1, 2, 3), [&] {
    EXPECT_TRUE(settings->hideDashboard());  // stored before the flow moves on
    ++completed;
  });
  model->hideDashboard = true;
  EXPECT_FALSE(settings->hideDashboard());  // nothing stored yet
  model->saveOptions();
  // The count is read right after saveOptions(), with no turn of the run loop between them, so the
  // callback has to run inside the call, and only once.
  EXPECT_EQ(completed, 1);

  // A confirmation goes to the alert presenter, which drops it while
  // another alert shows.
  test.root->alertController()->alert(AlertMessage{.title = "First"});
  model->confirmHideDashboard(AlertMessage{.title = "Second"});
  EXPECT_EQ(test.root->alertController()->alertMessage.get()->title, "First");
  RunLoop::main().reset();
}

}  // namespace
