#pragma once

#include <string>

#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// The phone numbers screen of a company or of one of its offices: the phone
// number (tapped, it is called with the user's preferred app) and the fax
// number (shown only) under the section title. Everything is fixed at
// creation; the screen opens nothing of its own.
class DetailPhoneViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, std::string, std::string,
                                          std::string> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  const std::string& sectionTitle = data<0>();
  const std::string& phoneNumber = data<1>();
  const std::string& faxNumber = data<2>();
};
