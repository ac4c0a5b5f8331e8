// The screens the company's Details tab opens of its own (see
// RecordDetailKind.h), where the tab is complete; the tab's controller is
// made in RecordKindHomeControllers.cpp.

#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"

#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCompanyTermsOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailLocationsOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailPhoneOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSubsidiariesOpener.h"

// The table is defined here because its entries point at methods of Home, which must be a complete
// type for that. A tap on the phone card shows the path: the card's entry opens
// isShowingDetailPhone, the row for that state names createDetailPhoneViewModel, and
// DetailPhoneViewController is the screen put over the result. The summary, other details, folder
// and e-mail states have no row here, so a new state special to the company needs one added.
const CompanyDetailKind::HomeScreens CompanyDetailKind::homeScreens{
    {DisplayState::isShowingDetailPhone,
     HomeScreens::over<DetailPhoneViewController>(&Home::createDetailPhoneViewModel)},
    {DisplayState::isShowingDetailSubsidiaries,
     HomeScreens::over<DetailSubsidiariesViewController>(&Home::createDetailSubsidiariesViewModel)},
    {DisplayState::isShowingDetailCompanyTerms,
     HomeScreens::over<DetailCompanyTermsViewController>(&Home::createDetailCompanyTermsViewModel)},
    {DisplayState::isShowingDetailLocations,
     HomeScreens::over<DetailLocationsViewController>(&Home::createDetailLocationsViewModel)},
    {DisplayState::isShowingDetailContact,
     HomeScreens::over<ContactDetailViewController>(&Home::createDetailContactViewModel)},
    {DisplayState::isShowingDetailCompany,
     HomeScreens::over<CompanyDetailViewController>(&Home::createDetailCompanyViewModel)},
};
