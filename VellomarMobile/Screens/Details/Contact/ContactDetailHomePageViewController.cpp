#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"

const ContactDetailKind::HomeScreens ContactDetailKind::homeScreens{
    {DisplayState::isShowingDetailCandidate,
     HomeScreens::over<CandidateDetailViewController>(&Home::createDetailCandidateViewModel)},
    {DisplayState::isShowingDetailCompany,
     HomeScreens::over<CompanyDetailViewController>(&Home::createDetailCompanyViewModel)},
};

template struct RecordTabOpener<ContactDetailHomePageViewController,
                                ContactDetailHomePageViewModel>;
