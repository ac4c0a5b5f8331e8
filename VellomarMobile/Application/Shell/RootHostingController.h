#pragma once

#include <iostream>
#include <memory>
#include <utility>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/UIHostingController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controllers/RotationController.h"

// A hosting controller for a declarative root screen whose answers to the
// platform's autorotation questions come from the app's rotation service,
// read anew at every question. The app's window shows RootViewController;
// this stands ready for a declarative root.
template <class Content>
class RootHostingController : public UIHostingController {
 public:
  RootHostingController(Content rootView, std::shared_ptr<HasRotationController> stateController)
      : UIHostingController(AnyView(std::move(rootView))),
        dependencies_(std::move(stateController)) {}

  bool shouldAutorotate() const override {
    std::cout << "Checked shouldAutorotate" << std::endl;
    return dependencies_->rotationController()->shouldAutoRotate.get();
  }

  UIInterfaceOrientationMask supportedInterfaceOrientations() const override {
    std::cout << "Checked supportedInterfaceOrientations" << std::endl;
    return dependencies_->rotationController()->supportedInterfaceOrientations.get();
  }

 private:
  std::shared_ptr<HasRotationController> dependencies_;
};
