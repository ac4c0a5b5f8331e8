#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSubsidiaries/DetailSubsidiariesViewModel.h"

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Models/Search/LinkedRecordKeys.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"

std::shared_ptr<CompanyDetailViewModel>
DetailSubsidiariesViewModel::createDetailSubsidiaryViewModel(const ProjectedCompany& company) {
  return viewModelBuilder()->createCompanyDetailViewModel(company.searchRecord(),
                                                          sharedAs<PresentingViewModel>());
}
