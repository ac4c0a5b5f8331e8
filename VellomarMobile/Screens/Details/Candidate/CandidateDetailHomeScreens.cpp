// The screens the candidate's Details tab opens of its own (see
// RecordDetailKind.h), where the tab is complete; the tab's controller is
// made in RecordKindHomeControllers.cpp.

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"

#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCareerUpdateOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSkillsOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSuitabilityOpener.h"

const CandidateDetailKind::HomeScreens CandidateDetailKind::homeScreens{
    {DisplayState::isShowingDetailSkills,
     HomeScreens::over<DetailSkillsViewController>(&Home::createDetailSkillsViewModel)},
    {DisplayState::isShowingDetailCareerUpdate,
     HomeScreens::over<DetailCareerUpdateViewController>(&Home::createDetailCareerUpdateViewModel)},
    {DisplayState::isShowingDetailContact,
     HomeScreens::over<ContactDetailViewController>(&Home::createDetailContactViewModel)},
    {DisplayState::isShowingDetailSuitability,
     HomeScreens::over<DetailSuitabilityViewController>(&Home::createDetailSuitabilityViewModel)},
};
