/*
 * Maps the contact's candidate and company display states to a record screen controller and the
 * view model factory behind it.
 */
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"

VELLOMAR_RECORD_HOME_SCREENS(Contact){
    {DisplayState::isShowingDetailCandidate,
     HomeScreens::over<CandidateDetailViewController>(&Home::createDetailCandidateViewModel)},
    {DisplayState::isShowingDetailCompany,
     HomeScreens::over<CompanyDetailViewController>(&Home::createDetailCompanyViewModel)},
};
