#pragma once

#include "VellomarMobile/Application/Shell/StateControllerProtocol.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"

// A composition root seen through the protocols it adopts and nothing
// else: the controllers' accessors and setters and every view-model
// builder protocol. StateController is the one implementation; the sample
// screens and the tests hold their roots as this, so they read the
// protocols but not the root's own declaration and wiring.
class AnyStateController : public ConfigurableStateController, public ViewModelBuilder {
 public:
  // The root as a controller's dependencies when the root owns that
  // controller: a reference that does not keep the root alive, so the two
  // do not keep each other.
  Unowned<AnyStateController> unowned() { return Unowned<AnyStateController>(*this); }
};
