/*
 * Makes the root view model, passing this controller and a null argument.
 */
#include "VellomarMobile/Application/RootViewModel.h"
#include "VellomarMobile/Application/StateController.h"

std::shared_ptr<RootViewModel> StateController::createRootViewModel() {
  return makeViewModel<RootViewModel>(shared_from_this(), nullptr);
}
