#include "VellomarMobile/Screens/Details/Company/CompanyTabs/HomePage/CompanyDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"

std::shared_ptr<UIViewController> CompanyDetailHomePageViewController::childViewController(
    DisplayState state) {
  switch (state) {
    case DisplayState::isShowingDetailContact:
      if (auto contact = viewModel->createDetailContactViewModel()) {
        return makeViewController<ContactDetailViewController>(contact);
      }
      return nullptr;
    case DisplayState::isShowingDetailCompany:
      if (auto parent = viewModel->createDetailCompanyViewModel()) {
        return makeViewController<CompanyDetailViewController>(parent);
      }
      return nullptr;
    default:
      return nullptr;
  }
}
