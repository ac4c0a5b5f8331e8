#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/Contact/ContactDetailOpener.h"
#include "VellomarMobile/Screens/Details/RecordDetailSharedScreens.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateOpener.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsOpener.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityOpener.h"

CandidateDetailHomePageViewController::Screens CandidateDetailHomePageViewController::childScreens()
    const {
  using State = DisplayState;
  using Model = CandidateDetailHomePageViewModel;
  return recordDetailScreens<Screens, State>({
      {State::isShowingDetailSkills,
       Screens::over<DetailSkillsViewController>(&Model::createDetailSkillsViewModel)},
      {State::isShowingDetailCareerUpdate,
       Screens::over<DetailCareerUpdateViewController>(&Model::createDetailCareerUpdateViewModel)},
      {State::isShowingDetailContact,
       Screens::over<ContactDetailViewController>(&Model::createDetailContactViewModel)},
      {State::isShowingDetailSuitability,
       Screens::over<DetailSuitabilityViewController>(&Model::createDetailSuitabilityViewModel)},
  });
}
