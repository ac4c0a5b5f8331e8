/*
 * Holds the mailed address and a shown flag as published state; `show` and `dismiss` only set the
 * flag.
 */
#include "VellomarMobile/Screens/Login/AwaitEmailLinkViewModel.h"

#include <utility>

AwaitEmailLinkViewModel::AwaitEmailLinkViewModel(PageDependencies dependencies,
                                                 const std::string& email)
    : PageViewModel(std::move(dependencies), nullptr) {
  // `this->` is needed because the parameter hides the member.
  this->email = email;
}

void AwaitEmailLinkViewModel::show() {
  isShowing = true;
}

void AwaitEmailLinkViewModel::dismiss() {
  isShowing = false;
}

void AwaitEmailLinkViewModel::openEmailApp() {}
