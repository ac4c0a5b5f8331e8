/*
 * Gives the locations screen its company colour and builds the phone screen's view model for a
 * chosen office.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsViewModel.h"

#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailSecondaryViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneViewModel.h"

std::optional<ViewModelColorType> DetailLocationsViewModel::viewModelColorType() const {
  return ViewModelColorType::company;
}

std::shared_ptr<DetailPhoneViewModel> DetailLocationsViewModel::createDetailPhoneViewModel(
    const Address& address) {
  // A missing subtitle is passed as empty text. The floating actions are read at the time of the
  // call, and this view model goes along as the presenting one.
  return viewModelBuilderAs<DetailSecondaryViewModelBuilder>()->createDetailPhoneViewModel(
      subtitleBar().value_or(""), address.name, address.phone, address.fax, searchItem(),
      floatingActionItems.get(), sharedAs<PresentingViewModel>());
}
