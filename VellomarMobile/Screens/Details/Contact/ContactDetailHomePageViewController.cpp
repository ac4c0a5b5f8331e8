#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"

ContactDetailKind::HomeScreens ContactDetailKind::homeScreens() {
  return {
      {DisplayState::isShowingDetailCandidate,
       HomeScreens::over<CandidateDetailViewController>(&Home::createDetailCandidateViewModel)},
      {DisplayState::isShowingDetailCompany,
       HomeScreens::over<CompanyDetailViewController>(&Home::createDetailCompanyViewModel)},
  };
}
