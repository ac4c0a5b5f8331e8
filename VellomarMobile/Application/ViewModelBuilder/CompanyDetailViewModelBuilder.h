#pragma once

#include <cstdint>
#include <memory>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilder/RecordDetailNames.h"

template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey;
struct CompanyDetailHomeConfiguration;
class PresentingViewModel;
class SearchesItemViewModel;
class CompanyDetailViewModel;
class CompanyDetailHomePageViewModel;

// The company screen: its view model with the header card and the three tabs
// (details, notes, documents: pages 1 to 3), and the cards of its Details
// tab.
class CompanyDetailViewModelBuilder {
 public:
  virtual ~CompanyDetailViewModelBuilder() = default;

  virtual std::shared_ptr<CompanyDetailViewModel> createCompanyDetailViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::company>& searchCompany,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<CompanyDetailViewModel> createCompanyDetailViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::company>& searchCompany) {
    return createCompanyDetailViewModel(searchCompany, nullptr);
  }
  virtual std::shared_ptr<CompanyDetailHomePageViewModel> createCompanyDetailHomePageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<CompanyDetailNotesPageViewModel> createCompanyDetailNotesPageViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<CompanyDetailDocumentsPageViewModel>
  createCompanyDetailDocumentsPageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  // The Details tab's cards with their titles and placeholders, no values.
  virtual CompanyDetailHomeConfiguration createCompanyDetailHomeConfiguration() = 0;
};
