/*
 * Fills the dashboard's published fields on each appearance and stores the user's choice on the
 * way out. The controllers are fetched from the dependencies through virtual getters at each use,
 * while the figures come from the UserDashboard copied at construction.
 */
#include "VellomarMobile/Screens/Dashboard/DashboardViewModel.h"

#include <utility>

#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/SettingsController.h"

std::vector<std::shared_ptr<DashboardItemViewModel>> dashboardItemViewModels(
    const UserDashboard& dashboard, DashboardType) {
  // A figure of 1200 becomes "1200", without grouping or shortening, and the placeholder flag
  // keeps its default of false.
  const auto item = [](const char* titleKey, std::int64_t figure) {
    return std::make_shared<DashboardItemViewModel>(Translatable::localized(titleKey),
                                                    std::to_string(figure));
  };
  return {item("dashboardview-interviews-title", dashboard.interviewsByDateRange.quantity),
          item("dashboardview-open-jobs-title", dashboard.openJobs.quantity),
          item("dashboardview-placements-title", dashboard.placementsByDateRange.quantity)};
}

DashboardViewModel::DashboardViewModel(PageDependencies pageDependencies,
                                       DashboardDependencies dependencies,
                                       const UserDashboard& dashboard,
                                       std::function<void()> completionHandler)
    : PageViewModel(std::move(pageDependencies), nullptr),
      dependencies_(std::move(dependencies)),
      dashboard_(dashboard),
      completionHandler_(std::move(completionHandler)) {}

std::shared_ptr<SettingsController> DashboardViewModel::settingsController() const {
  return dependencies_.get<HasSettingsController>().settingsController();
}

std::shared_ptr<APIController> DashboardViewModel::apiController() const {
  return dependencies_.get<HasAPIController>().apiController();
}

std::shared_ptr<DateController> DashboardViewModel::dateController() const {
  return dependencies_.get<HasDateController>().dateController();
}

std::shared_ptr<AlertController> DashboardViewModel::alertController() const {
  return dependencies_.get<HasAlertController>().alertController();
}

void DashboardViewModel::viewAppeared() {
  setup();
}

// Running again on a later appearance brings the date and name up to date, but the panels are
// rebuilt from the same stored figures.
void DashboardViewModel::setup() {
  currentDate =
      Formatting::format(dateController()->today(), *Formatting::longDateTimeDateOnlyFormatter());
  // With nobody signed in the name is set to the empty string, which also clears an earlier one.
  const auto& user = apiController()->currentUser.get();
  userName = user ? user->user.givenName() : std::string();
  items = dashboardItemViewModels(dashboard_);
}

void DashboardViewModel::confirmHideDashboard(const AlertMessage& message) {
  alertController()->alert(message);
}

// The choice is stored before completionHandler_ runs, so whatever follows finds the new value. It
// is written in both states: continuing with the switch off stores false. An empty handler is
// skipped.
void DashboardViewModel::saveOptions() {
  settingsController()->setHideDashboard(hideDashboard.get());
  if (completionHandler_) completionHandler_();
}
