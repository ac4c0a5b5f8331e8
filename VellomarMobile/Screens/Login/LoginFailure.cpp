/*
 * Reports failed sign-ins and decides which network errors end a session. `reportFailedLogin`
 * records the failure, then shows one toast: a keychain message if the session could not be kept,
 * the general network one otherwise. Both classifiers look inside `NetworkError::Other` by
 * rethrowing its stored exception and catching the type they seek.
 */
#include "VellomarMobile/Screens/Login/LoginFailure.h"

#include <exception>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Controllers/API/NetworkLoginFailure.h"
#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Controllers/API/SessionNotKeptError.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Foundation/Translatable.h"

// Records without showing anything, so a caller can use it alone when no toast is wanted.
void recordFailedLogin(PageViewModel& viewModel, const NetworkError& error,
                       SourceLocation location) {
  viewModel.analyticsController()->reportLoginFailure(loginFailure(error));
  viewModel.loggingController()->info(
      "Login failed: " + localizedDescription(std::make_exception_ptr(error)), location);
}

namespace {

// What the toast says when the keychain did not keep the new session; none
// for any other failure.
const char* sessionNotKeptKey(const NetworkError& error) {
  const auto* other = error.as<NetworkError::Other>();
  // The null check must precede the rethrow, which is undefined for an empty exception pointer.
  if (!other || !other->error) return nullptr;
  try {
    std::rethrow_exception(other->error);
  } catch (const SessionNotKeptError& notKept) {
    // A cancelled keychain prompt and a keychain that may not ask get their own texts; any other
    // status falls through to the general one.
    if (notKept.status == errSecUserCanceled) return "userloginview-error-keychain-dismissed";
    if (notKept.status == errSecInteractionNotAllowed) return "userloginview-error-keychain-locked";
    return "userloginview-error-keychain-unavailable";
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

void reportFailedLogin(PageViewModel& viewModel, const NetworkError& error,
                       SourceLocation location) {
  recordFailedLogin(viewModel, error, location);
  if (const char* key = sessionNotKeptKey(error)) {
    viewModel.toastController()->showToast(ToastType::fail, Translatable::localized(key));
    return;
  }
  viewModel.toastController()->showNetworkError(error);
}

bool endsSession(const NetworkError& error) {
  if (error.kind() == NetworkError::Case::unauthorized) return true;
  const auto* other = error.as<NetworkError::Other>();
  if (!other || !other->error) return false;
  try {
    std::rethrow_exception(other->error);
  } catch (const NoSessionError&) {
    // An `unauthorized` error has already answered true above; here only a stored `NoSessionError`
    // does.
    return true;
  } catch (...) {
    return false;
  }
}
