#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Candidates/Suitability.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class CompanyDetailViewModel;

// The candidate's suitability screen: the entries split, in the order the
// service sent them, into preferences and exclusions. A tapped company
// publishes its id (`detailCompanyId`); the company screen is made from
// the first entry naming that company, with a key of the company's name,
// logo, place and status and empty person fields, and loads the rest
// itself. Any child screen's dismissal clears both requests.
class DetailSuitabilityViewModel : public DetailSecondaryViewModel {
 public:
  DetailSuitabilityViewModel(PageDependencies dependencies, std::string subtitle,
                             Suitability suitability,
                             std::shared_ptr<SearchesItemViewModel> searchItem,
                             std::vector<FloatingActionType> floatingActionItems,
                             const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const Suitability suitability;
  const std::vector<CandidatePreference> preferences;
  const std::vector<CandidatePreference> exclusions;

  // The company whose screen is asked for; every assignment is published.
  Published<std::optional<std::int64_t>> detailCompanyId{this, std::nullopt};

  void tapOpenCompanyDetail(std::int64_t companyId);
  // A new company screen for the id; none when no entry names it.
  std::shared_ptr<CompanyDetailViewModel> createDetailCompanyViewModel(std::int64_t companyId);

  void childViewModelDidDismiss(DismissMode mode) override;
  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::company;
  }
};
