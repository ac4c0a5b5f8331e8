#include "VellomarMobile/Screens/Login/LoginFailure.h"

#include <exception>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Controllers/API/NetworkLoginFailure.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"

void reportFailedLogin(PageViewModel& viewModel, const NetworkError& error,
                       SourceLocation location) {
  viewModel.analyticsController()->reportLoginFailure(loginFailure(error));
  viewModel.loggingController()->info(
      "Login failed: " + localizedDescription(std::make_exception_ptr(error)), location);
  viewModel.toastController()->showNetworkError(error);
}
