#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Models/User/UserDashboard.h"
#include "VellomarMobile/Screens/Dashboard/DashboardItemViewModel.h"

struct AlertMessage;

// The kinds of dashboard; every kind shows the same panels.
enum class DashboardType { agency, corporate, corporateWithoutHMP };

// The three number panels of the dashboard, new objects in display order:
// today's interviews, the open jobs and this month's placements, each
// figure as its plain decimal digits (a minus sign when negative).
std::vector<std::shared_ptr<DashboardItemViewModel>> dashboardItemViewModels(
    const UserDashboard& dashboard, DashboardType dashboardType = DashboardType::agency);

// Behind the daily dashboard that follows the PIN step: the greeting name,
// today's date and the number panels of the signed-in user's figures (as
// they were when the dashboard was made; nothing is asked of the service),
// and the choice not to see the dashboard again. `saveOptions()` stores
// that choice and hands control back to the root flow.
class DashboardViewModel : public PageViewModel {
 public:
  using DashboardDependencies =
      Dependencies<HasAPIController, HasAlertController, HasDateController, HasSettingsController>;

  template <class Root>
  DashboardViewModel(const std::shared_ptr<Root>& dependencies, const UserDashboard& dashboard,
                     std::function<void()> completionHandler)
      : DashboardViewModel(PageDependencies(dependencies), DashboardDependencies(dependencies),
                           dashboard, std::move(completionHandler)) {}
  DashboardViewModel(PageDependencies pageDependencies, DashboardDependencies dependencies,
                     const UserDashboard& dashboard, std::function<void()> completionHandler);

  Published<std::string> userName{this, ""};
  // The switch of the screen; stored only by saveOptions().
  Published<bool> hideDashboard{this, false};
  Published<std::string> currentDate{this, ""};
  Published<std::vector<std::shared_ptr<DashboardItemViewModel>>> items{this, {}};

  // Fills the date, the name and new panels; on every appearance.
  void viewAppeared() override;
  // Asks the alert presenter to show the message (dropped while another
  // alert shows).
  virtual void confirmHideDashboard(const AlertMessage& message);
  // Stores `hideDashboard`, then continues the root flow.
  virtual void saveOptions();

 protected:
  virtual std::shared_ptr<SettingsController> settingsController() const;
  virtual std::shared_ptr<APIController> apiController() const;
  virtual std::shared_ptr<DateController> dateController() const;
  virtual std::shared_ptr<AlertController> alertController() const;

 private:
  void setup();

  DashboardDependencies dependencies_;
  UserDashboard dashboard_;
  std::function<void()> completionHandler_;
};
