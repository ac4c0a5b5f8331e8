#pragma once

#include <cstdint>
#include <memory>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailViewModelBuilder.h"

class JobDetailViewModel;
class JobDetailHomePageViewModel;
struct JobDetailHomeConfiguration;
class PresentingViewModel;
class SearchesItemViewModel;

// The job's Notes and Documents tabs.
using JobDetailNotesPageViewModel = RecordNotesPage<ViewModelColorType::job>;
using JobDetailDocumentsPageViewModel = RecordDocumentsPage<ViewModelColorType::job>;

// The job screen: its view model with the header card and the three tabs
// (details, notes, documents: pages 1 to 3), and the rows of its Details
// tab.
class JobDetailViewModelBuilder {
 public:
  virtual ~JobDetailViewModelBuilder() = default;

  // The job's screen and tabs (see RecordDetailViewModelBuilder.h).
  virtual std::shared_ptr<JobDetailViewModel> createJobDetailViewModel(
      const SearchJob& searchJob,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<JobDetailViewModel> createJobDetailViewModel(const SearchJob& searchJob) {
    return createJobDetailViewModel(searchJob, nullptr);
  }
  virtual std::shared_ptr<JobDetailHomePageViewModel> createJobDetailHomePageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<JobDetailNotesPageViewModel> createJobDetailNotesPageViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<JobDetailDocumentsPageViewModel> createJobDetailDocumentsPageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual JobDetailHomeConfiguration createJobDetailHomeConfiguration() = 0;
};
