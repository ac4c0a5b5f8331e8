#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailOpener.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailOpener.h"
#include "VellomarMobile/Screens/Details/RecordDetailSharedScreens.h"

ContactDetailHomePageViewController::Screens ContactDetailHomePageViewController::childScreens()
    const {
  using State = DisplayState;
  using Model = ContactDetailHomePageViewModel;
  return recordDetailScreens<Screens, State>({
      {State::isShowingDetailCandidate,
       Screens::over<CandidateDetailViewController>(&Model::createDetailCandidateViewModel)},
      {State::isShowingDetailCompany,
       Screens::over<CompanyDetailViewController>(&Model::createDetailCompanyViewModel)},
  });
}
