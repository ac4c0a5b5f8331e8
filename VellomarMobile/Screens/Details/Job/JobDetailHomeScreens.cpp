// The screens the job's Details tab opens of its own (see
// RecordDetailKind.h), where the tab is complete; the tab's controller is
// made in RecordKindHomeControllers.cpp.

#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"

#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCandidateMatchesOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailComplianceOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailOtherContactsOpener.h"

// Pairs each display state with a controller type and the tab's method that makes its view model,
// so a new screen needs an entry here as well as its enumerator. The two contact states share one
// controller and one method: the trailing true or false is the isPrimary argument of
// createDetailContactViewModel, which picks the primary contact or the first other one. The
// summary, other-details and folder states have no entry in this table.
const JobDetailKind::HomeScreens JobDetailKind::homeScreens{
    {DisplayState::isShowingCandidateMatches,
     HomeScreens::over<DetailCandidateMatchesViewController>(
         &Home::createDetailCandidateMatchesViewModel)},
    {DisplayState::isShowingCompanyDetail,
     HomeScreens::over<CompanyDetailViewController>(&Home::createDetailCompanyViewModel)},
    {DisplayState::isShowingContactDetail,
     HomeScreens::over<ContactDetailViewController>(&Home::createDetailContactViewModel, true)},
    {DisplayState::isShowingOtherContactDetail,
     HomeScreens::over<ContactDetailViewController>(&Home::createDetailContactViewModel, false)},
    {DisplayState::isShowingOtherContacts, HomeScreens::over<DetailOtherContactsViewController>(
                                               &Home::createDetailOtherContactsViewModel)},
    {DisplayState::isShowingComplianceDetail,
     HomeScreens::over<DetailComplianceViewController>(&Home::createDetailComplianceViewModel)},
};
