#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "VellomarMobile/Models/Candidates/Suitability.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class CompanyDetailViewModel;

// What the suitability screen shows: the candidate's suitability entries.
struct DetailSuitability {
  Suitability suitability;
};

// The candidate's suitability screen: the entries split, in the order the
// service sent them, into preferences and exclusions. A tapped company
// publishes its id (`detailCompanyId`); the company screen is made from
// the first entry naming that company, with a key of the company's name,
// logo, place and status and empty person fields, and loads the rest
// itself. Any child screen's dismissal clears both requests.
class DetailSuitabilityViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, DetailSuitability> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  const std::vector<CandidatePreference> preferences =
      entries(VellomarAPI::SuitabilityEnum::preference);
  const std::vector<CandidatePreference> exclusions =
      entries(VellomarAPI::SuitabilityEnum::exclusion);

  // The company whose screen is asked for; every assignment is published.
  Published<std::optional<std::int64_t>> detailCompanyId{this, std::nullopt};

  void tapOpenCompanyDetail(std::int64_t companyId);
  // A new company screen for the id; none when no entry names it.
  std::shared_ptr<CompanyDetailViewModel> createDetailCompanyViewModel(std::int64_t companyId);

  void childViewModelDidDismiss(DismissMode mode) override;
  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::company;
  }

 private:
  // The entries of the kind, in the order the service sent them.
  std::vector<CandidatePreference> entries(VellomarAPI::SuitabilityEnum kind) const;
};
