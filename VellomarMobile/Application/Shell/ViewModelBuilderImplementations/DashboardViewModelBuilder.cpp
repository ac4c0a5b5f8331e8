/*
 * Builds the dashboard model from the signed-in user's figures or from given ones. The first
 * overload picks the figures and calls the second, which makes the model.
 */
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Screens/Dashboard/DashboardViewModel.h"

std::shared_ptr<DashboardViewModel> StateController::createDashboardViewModel(
    std::function<void()> completionHandler) {
  // Without a signed-in user every figure shows as zero.
  const auto& user = apiController()->currentUser.get();
  // The handler is moved at both steps because each overload takes its own copy by value.
  return createDashboardViewModel(user ? user->user.dashboard : UserDashboard::empty(),
                                  std::move(completionHandler));
}

std::shared_ptr<DashboardViewModel> StateController::createDashboardViewModel(
    const UserDashboard& dashboard, std::function<void()> completionHandler) {
  return makeViewModel<DashboardViewModel>(shared_from_this(), dashboard,
                                           std::move(completionHandler));
}
