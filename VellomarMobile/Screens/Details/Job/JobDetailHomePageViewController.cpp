/*
 * Ties each state in which the job's Details tab shows another screen to the controller for it and
 * the view model method that supplies its model. The models are made by
 * JobDetailHomePageViewModel, so this code holds no job data.
 */
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Details/RecordDetailSharedScreens.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCandidateMatchesOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailComplianceOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailOtherContactsOpener.h"

template struct RecordTabOpener<JobDetailHomePageViewController, JobDetailHomePageViewModel>;

// Arguments after the method are handed to it: both contact states share
// createDetailContactViewModel, where true asks for the primary contact and false for the first of
// the others. A new state that opens a screen needs an entry here.
JobDetailHomePageViewController::Screens JobDetailHomePageViewController::childScreens() const {
  return recordDetailScreens<Screens, State>({
      {State::isShowingCandidateMatches, Screens::over<DetailCandidateMatchesViewController>(
                                             &Model::createDetailCandidateMatchesViewModel)},
      {State::isShowingCompanyDetail,
       Screens::over<CompanyDetailViewController>(&Model::createDetailCompanyViewModel)},
      {State::isShowingContactDetail,
       Screens::over<ContactDetailViewController>(&Model::createDetailContactViewModel, true)},
      {State::isShowingOtherContactDetail,
       Screens::over<ContactDetailViewController>(&Model::createDetailContactViewModel, false)},
      {State::isShowingOtherContacts, Screens::over<DetailOtherContactsViewController>(
                                          &Model::createDetailOtherContactsViewModel)},
      {State::isShowingComplianceDetail,
       Screens::over<DetailComplianceViewController>(&Model::createDetailComplianceViewModel)},
  });
}
