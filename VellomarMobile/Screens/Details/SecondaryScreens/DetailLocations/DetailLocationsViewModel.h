#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class DetailPhoneViewModel;

// The locations screen of a company: its offices other than the main one,
// in the order given, each with its address, numbers and web address. A
// tap on an office's number row (away from the number) opens the phone
// screen of that office (`detailState`).
class DetailLocationsViewModel : public DetailSecondaryOpeningViewModel<Address> {
 public:
  DetailLocationsViewModel(PageDependencies dependencies, std::string subtitle,
                           std::vector<Address> locations,
                           std::shared_ptr<SearchesItemViewModel> searchItem,
                           std::vector<FloatingActionType> floatingActionItems,
                           const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : DetailSecondaryOpeningViewModel(std::move(dependencies), std::move(subtitle),
                                        std::move(searchItem), std::move(floatingActionItems),
                                        presentingViewModel),
        locations(std::move(locations)) {}

  const std::vector<Address> locations;

  std::optional<ViewModelColorType> viewModelColorType() const override;

  void tapOpenPhoneList(const Address& address) { detailState = address; }
  // The phone screen of the office: its name over its phone and fax, this
  // screen's subtitle, record and floating actions.
  std::shared_ptr<DetailPhoneViewModel> createDetailPhoneViewModel(const Address& address);
};
