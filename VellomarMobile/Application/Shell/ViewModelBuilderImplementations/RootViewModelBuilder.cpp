#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Application/Shell/StateController.h"

std::shared_ptr<RootViewModel> StateController::createRootViewModel() {
  return makeViewModel<RootViewModel>(shared_from_this(), nullptr);
}
