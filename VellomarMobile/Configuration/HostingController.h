#pragma once

#include "Platform/DeclarativeUI/UIHostingController.h"

// The hosting controller of the app's declarative screens: they sit on dark
// backgrounds, so the status bar shows light text and icons.
class HostingController : public UIHostingController {
  UI_TYPE_NAME(HostingController)

 public:
  using UIHostingController::UIHostingController;

  UIStatusBarStyle preferredStatusBarStyle() const override;
};
