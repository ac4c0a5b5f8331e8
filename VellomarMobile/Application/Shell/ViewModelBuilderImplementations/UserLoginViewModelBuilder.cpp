#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Screens/Login/AwaitEmailLinkViewModel.h"
#include "VellomarMobile/Screens/Login/PinPadViewModel.h"
#include "VellomarMobile/Screens/Login/UserLoginViewModel.h"

std::shared_ptr<UserLoginViewModel> StateController::createUserLoginViewModel(
    bool withPassword, std::function<void()> authenticated) {
  return makeViewModel<UserLoginViewModel>(shared_from_this(), withPassword,
                                           std::move(authenticated));
}

std::shared_ptr<AwaitEmailLinkViewModel> StateController::createAwaitEmailLinkViewModel(
    const std::string& email) {
  return makeViewModel<AwaitEmailLinkViewModel>(shared_from_this(), email);
}

std::shared_ptr<PinPadViewModel> StateController::createPinPadViewModel(
    PinMode pinMode, const std::string& initialPin, std::function<void(const std::string&)> match,
    std::function<void()> exit) {
  return createPinPadViewModel(PinViewState::loggedIn, pinMode, initialPin, std::move(match),
                               std::move(exit));
}

std::shared_ptr<PinPadViewModel> StateController::createPinPadViewModel(
    PinViewState pinViewState, PinMode pinMode, const std::string& initialPin,
    std::function<void(const std::string&)> match, std::function<void()> exit) {
  return makeViewModel<PinPadViewModel>(shared_from_this(), pinViewState, pinMode, initialPin,
                                        std::move(match), std::move(exit));
}
