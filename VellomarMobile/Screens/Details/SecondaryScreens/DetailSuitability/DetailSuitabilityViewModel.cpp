#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"

namespace {

std::vector<CandidatePreference> suitabilityEntries(const Suitability& suitability,
                                                    VellomarAPI::SuitabilityEnum kind) {
  std::vector<CandidatePreference> entries;
  for (const auto& entry : suitability.preferences) {
    if (entry.suitabilityEnum == kind) entries.push_back(entry);
  }
  return entries;
}

}  // namespace

DetailSuitabilityViewModel::DetailSuitabilityViewModel(
    PageDependencies dependencies, std::string subtitle, Suitability suitability,
    std::shared_ptr<SearchesItemViewModel> searchItem,
    std::vector<FloatingActionType> floatingActionItems,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailSecondaryViewModel(std::move(dependencies), std::move(subtitle), std::move(searchItem),
                               std::move(floatingActionItems), presentingViewModel),
      suitability(std::move(suitability)),
      preferences(suitabilityEntries(this->suitability, VellomarAPI::SuitabilityEnum::preference)),
      exclusions(suitabilityEntries(this->suitability, VellomarAPI::SuitabilityEnum::exclusion)) {}

void DetailSuitabilityViewModel::tapOpenCompanyDetail(std::int64_t companyId) {
  detailCompanyId = companyId;
}

std::shared_ptr<CompanyDetailViewModel> DetailSuitabilityViewModel::createDetailCompanyViewModel(
    std::int64_t companyId) {
  for (const auto& entry : suitability.preferences) {
    if (entry.company && entry.company->id == companyId) {
      return viewModelBuilder()->createCompanyDetailViewModel(entry.company->searchRecord(),
                                                              sharedAs<PresentingViewModel>());
    }
  }
  return nullptr;
}

void DetailSuitabilityViewModel::childViewModelDidDismiss(DismissMode mode) {
  detailCompanyId = std::nullopt;
  DetailSecondaryViewModel::childViewModelDidDismiss(mode);
}
