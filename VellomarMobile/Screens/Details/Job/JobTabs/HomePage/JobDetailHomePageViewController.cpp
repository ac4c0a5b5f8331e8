/*
 * Turns a display state of the job's Details tab into the screen to show. For each state the tab's
 * view model makes the secondary screen's view model, and screenOf gets it together with the
 * controller type to use. Some of those methods return null, such as the contact one before a job
 * is held, so null can reach screenOf.
 */
#include "VellomarMobile/Screens/Details/Job/JobTabs/HomePage/JobDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompliance/DetailComplianceViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCustomFields/DetailCustomFieldsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailFolder/DetailFolderViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSummary/DetailSummaryViewController.h"

std::shared_ptr<UIViewController> JobDetailHomePageViewController::childViewController(
    DisplayState state) {
  // There is no default case, so a compiler that checks switches over enums can report a state
  // added without a screen.
  switch (state) {
    case DisplayState::isShowingDetailSummary:
      return screenOf<DetailSummaryViewController>(viewModel->createDetailSummaryViewModel());
    case DisplayState::isShowingDetailOther:
      return screenOf<DetailCustomFieldsViewController>(viewModel->createDetailOtherViewModel());
    case DisplayState::isShowingDetailFolder:
      return screenOf<DetailFolderViewController>(viewModel->createDetailFolderViewModel());
    case DisplayState::isShowingCompanyDetail:
      return screenOf<CompanyDetailViewController>(viewModel->createDetailCompanyViewModel());
    case DisplayState::isShowingContactDetail:
      // The flag is isPrimary: true opens the job's primary contact, false below opens the first
      // of its other contacts with the same controller.
      return screenOf<ContactDetailViewController>(viewModel->createDetailContactViewModel(true));
    case DisplayState::isShowingOtherContactDetail:
      return screenOf<ContactDetailViewController>(viewModel->createDetailContactViewModel(false));
    case DisplayState::isShowingCandidateMatches:
      return screenOf<DetailCandidateMatchesViewController>(
          viewModel->createDetailCandidateMatchesViewModel());
    case DisplayState::isShowingOtherContacts:
      return screenOf<DetailOtherContactsViewController>(
          viewModel->createDetailOtherContactsViewModel());
    case DisplayState::isShowingComplianceDetail:
      return screenOf<DetailComplianceViewController>(viewModel->createDetailComplianceViewModel());
  }
  // Reached only for a value that is none of the enumerators, since each case above returns.
  return nullptr;
}
