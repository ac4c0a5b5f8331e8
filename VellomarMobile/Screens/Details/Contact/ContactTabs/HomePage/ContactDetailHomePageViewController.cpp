#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"

std::shared_ptr<UIViewController> ContactDetailHomePageViewController::childViewController(
    DisplayState state) {
  if (state != DisplayState::isShowingDetailCompany) return nullptr;
  if (auto company = viewModel->createDetailCompanyViewModel()) {
    return makeViewController<CompanyDetailViewController>(company);
  }
  return nullptr;
}
