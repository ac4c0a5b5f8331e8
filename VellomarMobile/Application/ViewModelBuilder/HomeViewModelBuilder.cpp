#include "VellomarMobile/Application/StateController.h"
#include "VellomarMobile/Screens/Home/HomeViewModel.h"

std::shared_ptr<HomeViewModel> StateController::createHomeViewModel(int initialIndex) {
  return makeViewModel<HomeViewModel>(shared_from_this(), initialIndex);
}
