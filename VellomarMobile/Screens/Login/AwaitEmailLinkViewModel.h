#pragma once

#include <memory>
#include <string>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"

// Behind the screen shown after a sign-in link was e-mailed: the address
// the link went to. It sends nothing itself; the e-mail app button does
// nothing on this platform.
class AwaitEmailLinkViewModel : public PageViewModel {
 public:
  // The address is kept as given: neither trimmed nor checked.
  AwaitEmailLinkViewModel(PageDependencies dependencies, const std::string& email);

  Published<std::string> email{this, ""};
  Published<bool> isShowing{this, false};

  void show();
  void dismiss();
  // The screen's button. There is no mail app to open here.
  void openEmailApp();
};
