#pragma once

#include <functional>
#include <memory>
#include <string>

class UserLoginViewModel;
class AwaitEmailLinkViewModel;
class PinPadViewModel;
enum class PinViewState;
enum class PinMode;

// The sign-in screen, the e-mail link screen and the PIN pad.
class UserLoginViewModelBuilder {
 public:
  virtual ~UserLoginViewModelBuilder() = default;
  // `withPassword` picks password sign-in or an e-mailed link;
  // `authenticated` runs after a successful sign-in.
  virtual std::shared_ptr<UserLoginViewModel> createUserLoginViewModel(
      bool withPassword, std::function<void()> authenticated) = 0;
  virtual std::shared_ptr<AwaitEmailLinkViewModel> createAwaitEmailLinkViewModel(
      const std::string& email) = 0;
  // For a signed-in user (`PinViewState::loggedIn`).
  virtual std::shared_ptr<PinPadViewModel> createPinPadViewModel(
      PinMode pinMode, const std::string& initialPin, std::function<void(const std::string&)> match,
      std::function<void()> exit) = 0;
  virtual std::shared_ptr<PinPadViewModel> createPinPadViewModel(
      PinViewState pinViewState, PinMode pinMode, const std::string& initialPin,
      std::function<void(const std::string&)> match, std::function<void()> exit) = 0;
};
