#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"

std::shared_ptr<UIViewController> ContactDetailHomePageViewController::childViewController(
    DisplayState state) {
  switch (state) {
    case DisplayState::isShowingDetailCandidate:
      if (auto candidate = viewModel->createDetailCandidateViewModel()) {
        return makeViewController<CandidateDetailViewController>(candidate);
      }
      return nullptr;
    case DisplayState::isShowingDetailCompany:
      if (auto company = viewModel->createDetailCompanyViewModel()) {
        return makeViewController<CompanyDetailViewController>(company);
      }
      return nullptr;
    default:
      return nullptr;
  }
}
