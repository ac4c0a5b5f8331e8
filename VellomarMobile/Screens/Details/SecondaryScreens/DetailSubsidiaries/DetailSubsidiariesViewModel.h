#pragma once

#include <memory>
#include <vector>

#include "VellomarMobile/Models/Companies/ProjectedCompany.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class CompanyDetailViewModel;

// What the subsidiaries screen shows: the company's subsidiaries in the
// order given.
struct DetailSubsidiaries {
  std::vector<ProjectedCompany> subsidiaries;
};

// The subsidiaries screen of a company: a tapped subsidiary opens its own company screen
// (`detailState`), which loads the full company by id and may list subsidiaries in turn.
class DetailSubsidiariesViewModel
    : public DetailSecondaryListViewModel<ProjectedCompany, DetailSubsidiaries> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  void tapOpenSubsidiaryDetail(const ProjectedCompany& company) { detailState = company; }
  // A new company screen for the subsidiary, with this screen as its
  // presenting view model.
  std::shared_ptr<CompanyDetailViewModel> createDetailSubsidiaryViewModel(
      const ProjectedCompany& company);
};
