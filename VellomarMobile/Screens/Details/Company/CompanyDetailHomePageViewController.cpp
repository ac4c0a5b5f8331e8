/*
 * Ties the display states that belong to the company alone to the screens they bring up. Each
 * entry names a state, the controller type to show and the view model method that makes its model,
 * and recordDetailScreens turns the list into the tab's screen table.
 */
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Details/RecordDetailSharedScreens.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCompanyTermsOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailLocationsOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailPhoneOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSubsidiariesOpener.h"

// Explicit instantiation: the opener's code is generated in this source.
template struct RecordTabOpener<CompanyDetailHomePageViewController,
                                CompanyDetailHomePageViewModel>;

// The entries hold pointers to the create methods, not their results, so building the table makes
// no view model.
CompanyDetailHomePageViewController::Screens CompanyDetailHomePageViewController::childScreens()
    const {
  return recordDetailScreens<Screens, State>({
      {State::isShowingDetailPhone,
       Screens::over<DetailPhoneViewController>(&Model::createDetailPhoneViewModel)},
      {State::isShowingDetailSubsidiaries,
       Screens::over<DetailSubsidiariesViewController>(&Model::createDetailSubsidiariesViewModel)},
      {State::isShowingDetailCompanyTerms,
       Screens::over<DetailCompanyTermsViewController>(&Model::createDetailCompanyTermsViewModel)},
      {State::isShowingDetailLocations,
       Screens::over<DetailLocationsViewController>(&Model::createDetailLocationsViewModel)},
      {State::isShowingDetailContact,
       Screens::over<ContactDetailViewController>(&Model::createDetailContactViewModel)},
      {State::isShowingDetailCompany,
       Screens::over<CompanyDetailViewController>(&Model::createDetailCompanyViewModel)},
  });
}
