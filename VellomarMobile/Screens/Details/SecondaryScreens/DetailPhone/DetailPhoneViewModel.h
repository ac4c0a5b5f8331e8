#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// The phone numbers screen of a company or of one of its offices: the phone
// number (tapped, it is called with the user's preferred app) and the fax
// number (shown only) under the section title. Everything is fixed at
// creation; the screen opens nothing of its own.
class DetailPhoneViewModel : public DetailSecondaryViewModel {
 public:
  DetailPhoneViewModel(PageDependencies dependencies, std::string subtitle,
                       std::string sectionTitle, std::string phoneNumber, std::string faxNumber,
                       std::shared_ptr<SearchesItemViewModel> searchItem,
                       std::vector<FloatingActionType> floatingActionItems,
                       const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : DetailSecondaryViewModel(std::move(dependencies), std::move(subtitle),
                                 std::move(searchItem), std::move(floatingActionItems),
                                 presentingViewModel),
        sectionTitle(std::move(sectionTitle)),
        phoneNumber(std::move(phoneNumber)),
        faxNumber(std::move(faxNumber)) {}

  const std::string sectionTitle;
  const std::string phoneNumber;
  const std::string faxNumber;
};
