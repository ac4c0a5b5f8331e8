#pragma once

#include "Platform/Reactive/Published.h"
#include "Platform/UI/UIDevice.h"

// The app's rotation policy for the kind of device it runs on: tablets turn
// to every orientation, phones stay in portrait. Fixed at creation.
class RotationController : public ObservableObject {
 public:
  explicit RotationController(UIUserInterfaceIdiom idiom = UIDevice::current().userInterfaceIdiom);

  RotationController(const RotationController&) = delete;
  RotationController& operator=(const RotationController&) = delete;

  Published<bool> shouldAutoRotate;
  Published<UIInterfaceOrientationMask> supportedInterfaceOrientations;
};
