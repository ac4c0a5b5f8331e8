#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"

const ContactDetailKind::HomeScreens ContactDetailKind::homeScreens{
    {DisplayState::isShowingDetailCandidate,
     HomeScreens::over<CandidateDetailViewController>(&Home::createDetailCandidateViewModel)},
    {DisplayState::isShowingDetailCompany,
     HomeScreens::over<CompanyDetailViewController>(&Home::createDetailCompanyViewModel)},
};
