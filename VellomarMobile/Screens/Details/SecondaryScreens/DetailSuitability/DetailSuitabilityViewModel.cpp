/*
 * Splits the suitability entries by kind and makes the company screen's view model for a requested
 * id. The id is kept in a published value that a tap fills and a child's dismissal empties.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewModel.h"

#include "VellomarMobile/Application/ViewModelBuilderProtocols/CompanyDetailViewModelBuilder.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

// Runs while the const lists are being initialised, so it may rely on the base's `data` but not on
// this class's own later members.
std::vector<CandidatePreference> DetailSuitabilityViewModel::entries(
    VellomarAPI::SuitabilityEnum kind) const {
  std::vector<CandidatePreference> entries;
  for (const auto& entry : data.suitability.preferences) {
    if (entry.suitabilityEnum == kind) entries.push_back(entry);
  }
  return entries;
}

void DetailSuitabilityViewModel::tapOpenCompanyDetail(std::int64_t companyId) {
  detailCompanyId = companyId;
}

std::shared_ptr<CompanyDetailViewModel> DetailSuitabilityViewModel::createDetailCompanyViewModel(
    std::int64_t companyId) {
  // Searches preferences and exclusions alike, since either can be tapped.
  for (const auto& entry : data.suitability.preferences) {
    if (entry.company && entry.company->id == companyId) {
      return viewModelBuilderAs<CompanyDetailViewModelBuilder>()->createCompanyDetailViewModel(
          entry.company->searchRecord(), sharedAs<PresentingViewModel>());
    }
  }
  return nullptr;
}

void DetailSuitabilityViewModel::childViewModelDidDismiss(DismissMode mode) {
  detailCompanyId = std::nullopt;
  DetailSecondaryViewModel::childViewModelDidDismiss(mode);
}
