#include "VellomarMobile/Screens/Login/LoginFailure.h"

#include <exception>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Controllers/API/NetworkLoginFailure.h"
#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"

void recordFailedLogin(PageViewModel& viewModel, const NetworkError& error,
                       SourceLocation location) {
  viewModel.analyticsController()->reportLoginFailure(loginFailure(error));
  viewModel.loggingController()->info(
      "Login failed: " + localizedDescription(std::make_exception_ptr(error)), location);
}

void reportFailedLogin(PageViewModel& viewModel, const NetworkError& error,
                       SourceLocation location) {
  recordFailedLogin(viewModel, error, location);
  viewModel.toastController()->showNetworkError(error);
}

bool endsSession(const NetworkError& error) {
  if (error.kind() == NetworkError::Case::unauthorized) return true;
  const auto* other = error.as<NetworkError::Other>();
  if (!other || !other->error) return false;
  try {
    std::rethrow_exception(other->error);
  } catch (const NoSessionError&) {
    return true;
  } catch (...) {
    return false;
  }
}
