/*
 * Builds the view model of a tapped subsidiary's company screen. The builder is asked for a search
 * record, not the company itself, hence the conversion on the way.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSubsidiaries/DetailSubsidiariesViewModel.h"

#include "VellomarMobile/Application/ViewModelBuilderProtocols/CompanyDetailViewModelBuilder.h"
#include "VellomarMobile/Models/Search/LinkedRecordKeys.h"

std::shared_ptr<CompanyDetailViewModel>
DetailSubsidiariesViewModel::createDetailSubsidiaryViewModel(const ProjectedCompany& company) {
  return viewModelBuilderAs<CompanyDetailViewModelBuilder>()->createCompanyDetailViewModel(
      company.searchRecord(), sharedAs<PresentingViewModel>());
}
