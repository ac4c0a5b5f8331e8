/*
 * Maps states of the candidate's Details tab to the screens that open over it, each made from a
 * view model that the tab's model creates on demand.
 */
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Details/RecordDetailSharedScreens.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCareerUpdateOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSkillsOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSuitabilityOpener.h"

template struct RecordTabOpener<CandidateDetailHomePageViewController,
                                CandidateDetailHomePageViewModel>;

// The four states are those named by opens() in CandidateDetailHomePageViewModel::table, so the
// two lists have to change together. The career update and suitability methods return null while
// no candidate is loaded.
CandidateDetailHomePageViewController::Screens CandidateDetailHomePageViewController::childScreens()
    const {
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
