#pragma once

#include <cstdint>
#include <memory>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailViewModelBuilder.h"

class CompanyDetailViewModel;
class CompanyDetailHomePageViewModel;
struct CompanyDetailHomeConfiguration;
class PresentingViewModel;
class SearchesItemViewModel;

// The company's Notes and Documents tabs.
using CompanyDetailNotesPageViewModel = RecordNotesPage<ViewModelColorType::company>;
using CompanyDetailDocumentsPageViewModel = RecordDocumentsPage<ViewModelColorType::company>;

// The company screen: its view model with the header card and the three tabs
// (details, notes, documents: pages 1 to 3), and the cards of its Details
// tab.
class CompanyDetailViewModelBuilder {
 public:
  virtual ~CompanyDetailViewModelBuilder() = default;

  // The company's screen and tabs (see RecordDetailViewModelBuilder.h).
  virtual std::shared_ptr<CompanyDetailViewModel> createCompanyDetailViewModel(
      const SearchCompany& searchCompany,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<CompanyDetailViewModel> createCompanyDetailViewModel(
      const SearchCompany& searchCompany) {
    return createCompanyDetailViewModel(searchCompany, nullptr);
  }
  virtual std::shared_ptr<CompanyDetailHomePageViewModel> createCompanyDetailHomePageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<CompanyDetailNotesPageViewModel> createCompanyDetailNotesPageViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<CompanyDetailDocumentsPageViewModel>
  createCompanyDetailDocumentsPageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual CompanyDetailHomeConfiguration createCompanyDetailHomeConfiguration() = 0;
};
