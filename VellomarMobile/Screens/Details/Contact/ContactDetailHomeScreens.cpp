// The screens the contact's Details tab opens of its own (see
// RecordDetailKind.h), where the tab is complete; the tab's controller is
// made in RecordKindHomeControllers.cpp.

#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"

#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"

const ContactDetailKind::HomeScreens ContactDetailKind::homeScreens{
    {DisplayState::isShowingDetailCandidate,
     HomeScreens::over<CandidateDetailViewController>(&Home::createDetailCandidateViewModel)},
    {DisplayState::isShowingDetailCompany,
     HomeScreens::over<CompanyDetailViewController>(&Home::createDetailCompanyViewModel)},
};
