/*
 * Supplies the contact tab's table of child screens, pairing a display state with a controller
 * type and the view model method that feeds it.
 */
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailSharedScreens.h"
#include "VellomarMobile/Screens/Shared/Openers/CandidateDetailOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/CompanyDetailOpener.h"

ContactDetailHomePageViewController::Screens ContactDetailHomePageViewController::childScreens()
    const {
  using State = DisplayState;
  using Model = ContactDetailHomePageViewModel;
  // The list holds the two linked record screens; the summary, e-mail, other and folder states are
  // not in it.
  return recordDetailScreens<Screens, State>({
      {State::isShowingDetailCandidate,
       Screens::over<CandidateDetailViewController>(&Model::createDetailCandidateViewModel)},
      {State::isShowingDetailCompany,
       Screens::over<CompanyDetailViewController>(&Model::createDetailCompanyViewModel)},
  });
}
