/*
 * Turns a display state of the company's Details tab into the controller to show. Each case asks
 * the tab's view model for a new screen model and hands it to screenOver with the matching
 * controller type, so the data shown is what the view model holds at that moment.
 */
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/HomePage/CompanyDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCustomFields/DetailCustomFieldsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailEmail/DetailEmailViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailFolder/DetailFolderViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSubsidiaries/DetailSubsidiariesViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSummary/DetailSummaryViewController.h"

std::shared_ptr<UIViewController> CompanyDetailHomePageViewController::childViewController(
    DisplayState state) {
  using DetailSecondaryScreens::screenOver;
  // There is no default case on purpose of checking: a compiler that warns about unhandled
  // enumerators can then point at a state added without a screen.
  switch (state) {
    case DisplayState::isShowingDetailSummary:
      return screenOver<DetailSummaryViewController>(viewModel->createDetailSummaryViewModel());
    case DisplayState::isShowingDetailEmail:
      return screenOver<DetailEmailViewController>(viewModel->createDetailEmailViewModel());
    case DisplayState::isShowingDetailOther:
      return screenOver<DetailCustomFieldsViewController>(viewModel->createDetailOtherViewModel());
    case DisplayState::isShowingDetailFolder:
      return screenOver<DetailFolderViewController>(viewModel->createDetailFolderViewModel());
    case DisplayState::isShowingDetailPhone:
      return screenOver<DetailPhoneViewController>(viewModel->createDetailPhoneViewModel());
    case DisplayState::isShowingDetailLocations:
      return screenOver<DetailLocationsViewController>(viewModel->createDetailLocationsViewModel());
    case DisplayState::isShowingDetailSubsidiaries:
      return screenOver<DetailSubsidiariesViewController>(
          viewModel->createDetailSubsidiariesViewModel());
    case DisplayState::isShowingDetailCompanyTerms:
      return screenOver<DetailCompanyTermsViewController>(
          viewModel->createDetailCompanyTermsViewModel());
    // This state and the next lead to whole record screens, of the primary contact and of the
    // parent company, where the cases above show one detail of this company. Their models depend
    // on a linked record being present.
    case DisplayState::isShowingDetailContact:
      return screenOver<ContactDetailViewController>(viewModel->createDetailContactViewModel());
    case DisplayState::isShowingDetailCompany:
      return screenOver<CompanyDetailViewController>(viewModel->createDetailCompanyViewModel());
  }
  // Reached only if the state matches none of the cases, and keeps the function returning a value
  // on that path too.
  return nullptr;
}
