#pragma once

#include <cstdint>
#include <memory>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilder/RecordDetailNames.h"

template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey;
struct JobDetailHomeConfiguration;
class PresentingViewModel;
class SearchesItemViewModel;
class JobDetailViewModel;
class JobDetailHomePageViewModel;

// The job screen: its view model with the header card and the three tabs
// (details, notes, documents: pages 1 to 3), and the rows of its Details
// tab.
class JobDetailViewModelBuilder {
 public:
  virtual ~JobDetailViewModelBuilder() = default;

  virtual std::shared_ptr<JobDetailViewModel> createJobDetailViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::job>& searchJob,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<JobDetailViewModel> createJobDetailViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::job>& searchJob) {
    return createJobDetailViewModel(searchJob, nullptr);
  }
  virtual std::shared_ptr<JobDetailHomePageViewModel> createJobDetailHomePageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<JobDetailNotesPageViewModel> createJobDetailNotesPageViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<JobDetailDocumentsPageViewModel> createJobDetailDocumentsPageViewModel(
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;
  // The Details tab's rows with their titles and placeholders, no values;
  // the four lists empty.
  virtual JobDetailHomeConfiguration createJobDetailHomeConfiguration() = 0;
};
