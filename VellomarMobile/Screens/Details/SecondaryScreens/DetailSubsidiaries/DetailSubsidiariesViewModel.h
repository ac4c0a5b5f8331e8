#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Companies/ProjectedCompany.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class CompanyDetailViewModel;

// The subsidiaries screen of a company: its subsidiary companies in the
// order given; a tapped one opens its own company screen (`detailState`),
// which loads the full company by id and may list subsidiaries in turn.
class DetailSubsidiariesViewModel : public DetailSecondaryOpeningViewModel<ProjectedCompany> {
 public:
  DetailSubsidiariesViewModel(PageDependencies dependencies, std::string subtitle,
                              std::vector<ProjectedCompany> subsidiaries,
                              std::shared_ptr<SearchesItemViewModel> searchItem,
                              std::vector<FloatingActionType> floatingActionItems,
                              const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : DetailSecondaryOpeningViewModel(std::move(dependencies), std::move(subtitle),
                                        std::move(searchItem), std::move(floatingActionItems),
                                        presentingViewModel),
        subsidiaries(std::move(subsidiaries)) {}

  const std::vector<ProjectedCompany> subsidiaries;

  void tapOpenSubsidiaryDetail(const ProjectedCompany& company) { detailState = company; }
  // A new company screen for the subsidiary, with this screen as its
  // presenting view model.
  std::shared_ptr<CompanyDetailViewModel> createDetailSubsidiaryViewModel(
      const ProjectedCompany& company);
};
