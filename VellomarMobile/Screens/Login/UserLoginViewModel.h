#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"

// The logic behind the sign-in screen: what the user typed, the sign-in
// mode and whether the password shows. It checks the entries and sends
// either a password sign-in (the user id lower-cased) or a request for an
// e-mailed sign-in link through the API facade, reports the outcome to the
// monitoring agent, the log and the toast presenter, and after a password
// sign-in calls `authenticated`. A link request only raises
// `isAwaitingEmailLink`: the app does not receive the link itself.
//
// Made by the view-model builder with makeViewModel. Used on the main
// thread; results arrive on the view-model queue.
class UserLoginViewModel : public PageViewModel {
 public:
  using LoginDependencies = Dependencies<HasAPIController>;

  template <class Root>
  UserLoginViewModel(const std::shared_ptr<Root>& dependencies, bool withPassword,
                     std::function<void()> authenticated)
      : UserLoginViewModel(PageDependencies(dependencies), LoginDependencies(dependencies),
                           withPassword, std::move(authenticated)) {}
  UserLoginViewModel(PageDependencies pageDependencies, LoginDependencies dependencies,
                     bool withPassword, std::function<void()> authenticated);

  // True: password sign-in; false: a sign-in link by e-mail.
  Published<bool> withPassword{this, true};
  // As typed; never trimmed.
  Published<std::string> userId{this, ""};
  Published<std::string> password{this, ""};
  Published<bool> showPassword{this, false};
  // 1 once the service accepted a link request; never cleared here.
  Published<std::optional<int>> isAwaitingEmailLink{this, std::nullopt};

  // The screen's sign-in action: an empty user id (or, in password mode, an
  // empty password) shows a fail toast; otherwise one request starts.
  virtual void login();
  virtual void toggleShowPassword();
  virtual void toggleLoginMode();

 protected:
  virtual std::shared_ptr<APIController> apiController() const;

 private:
  void loginWithPassword();
  void requestMagicLink();

  LoginDependencies dependencies_;
  std::function<void()> onAuthenticated_;
};
