#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Screens/Splash/SplashScreenViewModel.h"

std::shared_ptr<SplashScreenViewModel> StateController::createSplashScreenViewModel(
    std::function<void()> completionHandler) {
  return makeViewModel<SplashScreenViewModel>(shared_from_this(), std::move(completionHandler));
}
