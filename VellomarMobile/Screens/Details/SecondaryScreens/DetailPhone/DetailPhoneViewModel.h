#pragma once

#include <string>

#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// What the phone numbers screen shows under the section title: the phone
// number and the fax number.
struct DetailPhone {
  std::string sectionTitle;
  std::string phoneNumber;
  std::string faxNumber;
};

// The phone numbers screen of a company or of one of its offices: the phone
// number, tapped, is called with the user's preferred app; the fax number
// is shown only. Everything is fixed at creation; the screen opens nothing
// of its own.
class DetailPhoneViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, DetailPhone> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;
};
