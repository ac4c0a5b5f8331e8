#pragma once

#include <memory>
#include <vector>

#include "VellomarMobile/Models/Companies/ProjectedCompany.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class CompanyDetailViewModel;

// The subsidiaries screen of a company: its subsidiary companies in the
// order given; a tapped one opens its own company screen (`detailState`),
// which loads the full company by id and may list subsidiaries in turn.
class DetailSubsidiariesViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryOpeningViewModel<ProjectedCompany>,
                                          std::vector<ProjectedCompany>> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  const std::vector<ProjectedCompany>& subsidiaries = data<0>();

  void tapOpenSubsidiaryDetail(const ProjectedCompany& company) { detailState = company; }
  // A new company screen for the subsidiary, with this screen as its
  // presenting view model.
  std::shared_ptr<CompanyDetailViewModel> createDetailSubsidiaryViewModel(
      const ProjectedCompany& company);
};
