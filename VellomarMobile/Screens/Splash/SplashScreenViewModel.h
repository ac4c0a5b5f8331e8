#pragma once

#include <functional>
#include <memory>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"

// Behind the splash screen: its "Continue" button hands control back to
// whoever made the screen, once per tap.
class SplashScreenViewModel : public PageViewModel {
 public:
  SplashScreenViewModel(PageDependencies dependencies, std::function<void()> completionHandler);

  void completed();

 private:
  std::function<void()> completionHandler_;
};
