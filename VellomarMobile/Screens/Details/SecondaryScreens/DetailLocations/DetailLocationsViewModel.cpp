#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsViewModel.h"

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneViewModel.h"

std::optional<ViewModelColorType> DetailLocationsViewModel::viewModelColorType() const {
  return ViewModelColorType::company;
}

std::shared_ptr<DetailPhoneViewModel> DetailLocationsViewModel::createDetailPhoneViewModel(
    const Address& address) {
  return viewModelBuilder()->createDetailPhoneViewModel(
      subtitleBar().value_or(""), address.name, address.phone, address.fax, searchItem(),
      floatingActionItems.get(), sharedAs<PresentingViewModel>());
}
