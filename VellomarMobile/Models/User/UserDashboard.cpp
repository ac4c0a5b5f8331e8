/*
 * Unwraps the sample dashboard from its stored answer and keeps the outcome, even none, for all
 * later calls.
 */
#include "VellomarMobile/Models/User/UserDashboard.h"

#include "VellomarMobile/Models/User/PreviewData.h"

std::optional<UserDashboard>& UserDashboard::preview() {
  static std::optional<UserDashboard> value = []() -> std::optional<UserDashboard> {
    auto dashboards = loadPreviewData<UserDashboards>("PreviewUserDashboard");
    if (!dashboards) return std::nullopt;
    return dashboards->data.dashboard;
  }();
  return value;
}
