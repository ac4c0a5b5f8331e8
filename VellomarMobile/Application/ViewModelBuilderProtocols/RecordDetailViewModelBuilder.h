#pragma once

#include <cstdint>
#include <memory>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailNames.h"

template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey;
class PresentingViewModel;
class SearchesItemViewModel;

// The builder's functions every record kind has, the same for each kind
// but for its name (`Type`, `key`: see VELLOMAR_RECORD_KINDS), as a kind's
// protocol declares them; for the job:
//
//   createJobDetailViewModel(searchJob, presentingViewModel)
//                          the screen with its header card and its tabs
//                          (details, notes, documents: pages 1 to 3, then
//                          the kind's further tabs); without a presenting
//                          view model in its shorter form
//   createJobDetailHomePageViewModel(searchItem, pageIndex)
//                          the Details tab
//   createJobDetailNotesPageViewModel(pageIndex)
//   createJobDetailDocumentsPageViewModel(searchItem, pageIndex)
//                          the Notes and Documents tabs
//   createJobDetailHomeConfiguration()
//                          the Details tab's cards with their titles and
//                          placeholders, no values
//
// The root declares them all (VELLOMAR_RECORD_KIND_BUILDER_OVERRIDES) and
// makes them through the templates over the kind's description
// (Application/Shell/StateControllerRecordBuilders.h).
#define VELLOMAR_RECORD_KIND_BUILDER(Type, key)                                                   \
  virtual std::shared_ptr<class Type##DetailViewModel> create##Type##DetailViewModel(             \
      const SearchRecordKey<VellomarAPI::SearchRecordType::key>& search##Type,                    \
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;                       \
  std::shared_ptr<Type##DetailViewModel> create##Type##DetailViewModel(                           \
      const SearchRecordKey<VellomarAPI::SearchRecordType::key>& search##Type) {                  \
    return create##Type##DetailViewModel(search##Type, nullptr);                                  \
  }                                                                                               \
  virtual std::shared_ptr<class Type##DetailHomePageViewModel>                                    \
      create##Type##DetailHomePageViewModel(                                                      \
          const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;  \
  virtual std::shared_ptr<Type##DetailNotesPageViewModel> create##Type##DetailNotesPageViewModel( \
      std::int64_t pageIndex) = 0;                                                                \
  virtual std::shared_ptr<Type##DetailDocumentsPageViewModel>                                     \
      create##Type##DetailDocumentsPageViewModel(                                                 \
          const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) = 0;  \
  virtual struct Type##DetailHomeConfiguration create##Type##DetailHomeConfiguration() = 0

// The same functions as the root (or any builder that makes them)
// declares them, the screen's shorter form with them.
#define VELLOMAR_RECORD_KIND_BUILDER_OVERRIDES(Type, key)                                         \
  std::shared_ptr<Type##DetailViewModel> create##Type##DetailViewModel(                           \
      const SearchRecordKey<VellomarAPI::SearchRecordType::key>& search##Type,                    \
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;                  \
  using ViewModelBuilder::create##Type##DetailViewModel;                                          \
  std::shared_ptr<Type##DetailHomePageViewModel> create##Type##DetailHomePageViewModel(           \
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) override; \
  std::shared_ptr<Type##DetailNotesPageViewModel> create##Type##DetailNotesPageViewModel(         \
      std::int64_t pageIndex) override;                                                           \
  std::shared_ptr<Type##DetailDocumentsPageViewModel> create##Type##DetailDocumentsPageViewModel( \
      const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) override; \
  Type##DetailHomeConfiguration create##Type##DetailHomeConfiguration() override;
