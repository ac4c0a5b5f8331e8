#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"

class PresentingViewModel;
class SearchesViewModel;
class SearchesAllRecordsViewModel;
class SearchesCandidatesViewModel;
class SearchesContactsViewModel;
class SearchesCompaniesViewModel;
class SearchesJobsViewModel;
class SearchesItemViewModel;
class SelectorItemViewModel;
struct SearchRecord;
struct SelectableItem;
struct TaskPrimaryRecord;
template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey;
enum class CardMenuActionIndex;
enum class SelectorItemType;

// What a card's button does: told the button's position and the card.
using SearchesCardAction =
    std::function<void(CardMenuActionIndex, const std::shared_ptr<SearchesItemViewModel>&)>;

// The Searches tab of the home screen: the tab with its five result pages
// (all records, candidates, contacts, companies, jobs; page indexes 1 to
// 5), and the result cards of every kind of record.
class SearchesViewModelBuilder {
 public:
  virtual ~SearchesViewModelBuilder() = default;

  // A typed text becomes the term after `debounceInterval` seconds of
  // quiet, when it has more than `minSearchTermLength` characters.
  virtual std::shared_ptr<SearchesViewModel> createSearchesViewModel(
      int minSearchTermLength, double debounceInterval,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  // More than 2 characters, after 0.5 s.
  std::shared_ptr<SearchesViewModel> createSearchesViewModel() {
    return createSearchesViewModel(2, 0.5, nullptr);
  }
  virtual std::shared_ptr<SearchesAllRecordsViewModel> createSearchesAllRecordsViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<SearchesCandidatesViewModel> createSearchesCandidatesViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<SearchesContactsViewModel> createSearchesContactsViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<SearchesCompaniesViewModel> createSearchesCompaniesViewModel(
      std::int64_t pageIndex) = 0;
  virtual std::shared_ptr<SearchesJobsViewModel> createSearchesJobsViewModel(
      std::int64_t pageIndex) = 0;

  // The card of a record key: no all-records badge, no action.
  virtual std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::candidate>& key) = 0;
  virtual std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::contact>& key) = 0;
  virtual std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::company>& key) = 0;
  virtual std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::job>& key) = 0;
  // The card of a search record as the all-records page shows it, with no
  // action; none for a kind the app does not know.
  virtual std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecord& record) = 0;
  virtual std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecord& record, bool isSearchAll, SearchesCardAction cardAction) = 0;
};

// The rows of the record and assignee pickers, and the primary record of a
// task made about a record summary.
class SelectorItemViewModelBuilder {
 public:
  virtual ~SelectorItemViewModelBuilder() = default;
  virtual std::shared_ptr<SelectorItemViewModel> createSelectorItemViewModel(
      const SelectableItem& item, SelectorItemType selectorItemType) = 0;
  // The one member of the summary's kind set, from the summary.
  virtual TaskPrimaryRecord createTaskPrimaryRecord(const SearchesItemViewModel& searchesItem) = 0;
};
