#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Shared/Address.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class DetailPhoneViewModel;

// What the locations screen shows: the company's offices other than the
// main one, in the order given, each with its address, numbers and web
// address.
struct DetailLocations {
  std::vector<Address> locations;
};

// The locations screen of a company: a tap on an office's number row (away
// from the number) opens the phone screen of that office (`detailState`).
class DetailLocationsViewModel : public DetailSecondaryListViewModel<Address, DetailLocations> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  std::optional<ViewModelColorType> viewModelColorType() const override;

  void tapOpenPhoneList(const Address& address) { detailState = address; }
  // The phone screen of the office: its name over its phone and fax, this
  // screen's subtitle, record and floating actions.
  std::shared_ptr<DetailPhoneViewModel> createDetailPhoneViewModel(const Address& address);
};
