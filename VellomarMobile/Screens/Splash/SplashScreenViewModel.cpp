/*
 * Relays the splash screen's completion to the callback supplied at construction.
 */
#include "VellomarMobile/Screens/Splash/SplashScreenViewModel.h"

#include <utility>

SplashScreenViewModel::SplashScreenViewModel(PageDependencies dependencies,
                                             std::function<void()> completionHandler)
    : PageViewModel(std::move(dependencies), nullptr),
      completionHandler_(std::move(completionHandler)) {}

void SplashScreenViewModel::completed() {
  // Calling an empty std::function throws, so without a handler this does nothing.
  if (completionHandler_) completionHandler_();
}
