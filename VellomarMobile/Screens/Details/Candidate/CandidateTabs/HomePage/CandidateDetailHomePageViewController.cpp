/*
 * Maps the display states particular to the candidate's Details tab to the screens they open. Each
 * entry pairs a controller type with the view model method that supplies its model, and
 * recordDetailScreens turns the entries into the tab's table.
 */
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailSharedScreens.h"
#include "VellomarMobile/Screens/Shared/Openers/ContactDetailOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCareerUpdateOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSkillsOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSuitabilityOpener.h"

CandidateDetailHomePageViewController::Screens CandidateDetailHomePageViewController::childScreens()
    const {
  using State = DisplayState;
  using Model = CandidateDetailHomePageViewModel;
  // Only member pointers are stored, so no view model is made while the table is built. The career
  // update and suitability methods return null until a record is loaded.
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
