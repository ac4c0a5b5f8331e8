/*
 * Checks the entries, sends one sign-in request and handles its result. `login` picks the password
 * or the link request by the mode, and both run through `trackRequest` with one callback for the
 * value and one for the completion. The callbacks reach the view model through their `self`
 * argument and capture nothing. The two failure paths differ: a password failure goes to
 * `reportFailedLogin`, a link failure straight to the toast presenter.
 */
#include "VellomarMobile/Screens/Login/UserLoginViewModel.h"

#include <utility>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Screens/Login/LoginFailure.h"

UserLoginViewModel::UserLoginViewModel(PageDependencies pageDependencies,
                                       LoginDependencies dependencies, bool withPassword,
                                       std::function<void()> authenticated)
    : PageViewModel(std::move(pageDependencies), nullptr),
      dependencies_(std::move(dependencies)),
      onAuthenticated_(std::move(authenticated)) {
  // The parameter hides the published member of the same name, so `this->` is needed to replace
  // the member's default of true.
  this->withPassword = withPassword;
}

std::shared_ptr<APIController> UserLoginViewModel::apiController() const {
  return dependencies_.get<HasAPIController>().apiController();
}

void UserLoginViewModel::login() {
  // Only emptiness is checked: nothing is trimmed and the address's form is
  // the service's to judge.
  if (userId.get().empty()) {
    toastController()->showToast(ToastType::fail,
                                 Translatable::localized("userloginview-error-need-email"));
    return;
  }
  // A blank password matters only in password mode. With both fields empty only the user id toast
  // shows, because the check above has already returned.
  if (withPassword.get() && password.get().empty()) {
    toastController()->showToast(ToastType::fail,
                                 Translatable::localized("userloginview-error-need-password"));
    return;
  }
  if (withPassword.get()) {
    loginWithPassword();
  } else {
    requestMagicLink();
  }
}

void UserLoginViewModel::toggleShowPassword() {
  showPassword = !showPassword.get();
}

void UserLoginViewModel::toggleLoginMode() {
  // Both entries survive the switch, so a password typed earlier is still there on switching back.
  withPassword = !withPassword.get();
}

void UserLoginViewModel::loginWithPassword() {
  // Only the copy sent is lower-cased: "ANN" goes out as "ann" while the field keeps "ANN".
  trackRequest<UserLoginViewModel>(
      *this, apiController()->loginWithPasswordPublisher(lowercased(userId.get()), password.get()),
      [](UserLoginViewModel& self, const AuthenticatedUser&) {
        self.analyticsController()->reportLoginSuccess(AnalyticsLoginMethod::password);
        self.loggingController()->info("Login succeeded: password");
        // Runs last, after the success is reported. The callback may be empty, and calling an
        // empty `std::function` would throw.
        if (self.onAuthenticated_) self.onAuthenticated_();
      },
      [](UserLoginViewModel& self, const Subscribers::Completion<NetworkError>& completion) {
        // A completion without failure carries no error to read, so it must leave here before
        // `error()` is called.
        if (!completion.isFailure()) return;
        reportFailedLogin(self, completion.error());
      });
}

void UserLoginViewModel::requestMagicLink() {
  // The address goes as typed: the link request does not lower-case it.
  trackRequest<UserLoginViewModel>(
      *this, apiController()->requestMagicLinkPublisher(userId.get()),
      [](UserLoginViewModel& self, const bool& accepted) {
        // The 1 is a fixed mark, not a count: a second accepted request writes 1 again.
        if (accepted) self.isAwaitingEmailLink = 1;
      },
      [](UserLoginViewModel& self, const Subscribers::Completion<NetworkError>& completion) {
        if (completion.isFailure()) self.toastController()->showNetworkError(completion.error());
      });
}
