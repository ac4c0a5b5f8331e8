#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Foundation/NotificationCenter.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSourceDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Models/Search/SearchRecordList.h"
#include "VellomarMobile/Models/Search/SearchType.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

class CandidateDetailViewModel;
class CompanyDetailViewModel;
class ContactDetailViewModel;
class JobDetailViewModel;
class DetailResumeViewModel;
class TaskEntryViewModel;

using SearchesSearchState =
    SearchState<std::string, ListItemRef<SearchesItemViewModel>, std::string>;

// Where a card's flow leads: the task editor or the resume of the card
// with the id (SearchesItemViewModel::id()).
struct SearchesDisplayState {
  struct isShowingCreateTask {
    std::string viewModelId;
    friend bool operator==(const isShowingCreateTask&, const isShowingCreateTask&) = default;
  };
  struct isShowingDetailResume {
    std::string viewModelId;
    friend bool operator==(const isShowingDetailResume&, const isShowingDetailResume&) = default;
  };
  std::variant<isShowingCreateTask, isShowingDetailResume> value;
  friend bool operator==(const SearchesDisplayState&, const SearchesDisplayState&) = default;
};

// One page of the Searches tab: the records the user viewed recently (its
// recents) while there is no term, else the quick-search hits of the term,
// ten at a time. The five pages differ in their kind, titles, recents and
// search call (subclasses below, made by the builder).
//
// search(term): an empty term cancels the requests in flight and shows the
// recents (unless they show already); the term the page already shows
// sends nothing; any other term cancels, shows `searching` and asks for
// (term, 0, 10). One request per (term, offset, limit) at a time. A page
// that is not on screen is only prepared: a stale result goes (`none`).
// A failed request shows the error toast and the recents. A record viewed
// elsewhere reloads the recents of the pages of its kind and of the
// all-records page, while they show recents.
//
// Card buttons: a candidate, contact or company card's first button offers
// the ways to call, text or e-mail the record (the app-wide action sheet);
// a candidate's second its resume; every card's third the card menu
// (the app-wide selector), whose create-task opens the task editor with the
// record as its primary record. Answers of the sheets carrying another
// page's screen id are ignored.
//
// Made with makeViewModel<Page>(...); main thread only.
class SearchesDetailPageViewModel : public DetailPageViewModel,
                                    public DetailPageDataSourceDelegate<SearchesItemViewModel> {
 public:
  using Card = std::shared_ptr<SearchesItemViewModel>;
  using RecentsLoader = std::function<std::vector<Card>()>;
  using SearchPublisher = std::function<AnyPublisher<SearchRecordList, NetworkError>(
      const std::string& term, int offset, int limit, bool isRefresh)>;
  using CardPlaceholderCreator = std::function<Card(std::int64_t id)>;

  template <class Root>
  SearchesDetailPageViewModel(const std::shared_ptr<Root>& dependencies, std::int64_t pageIndex,
                              RecentsLoader recentsLoader, SearchPublisher searchPublisher,
                              CardPlaceholderCreator placeholderCreator)
      : SearchesDetailPageViewModel(PageDependencies(dependencies), pageIndex,
                                    std::move(recentsLoader), std::move(searchPublisher),
                                    std::move(placeholderCreator)) {}
  SearchesDetailPageViewModel(PageDependencies dependencies, std::int64_t pageIndex,
                              RecentsLoader recentsLoader, SearchPublisher searchPublisher,
                              CardPlaceholderCreator placeholderCreator);
  ~SearchesDetailPageViewModel() override;

  DetailPageListState<SearchesSearchState> searchState{this, SearchesSearchState::none{}};
  Published<std::optional<SearchesDisplayState>> displayState{this, std::nullopt};

  virtual SearchType searchType() const { return SearchType::all; }
  // The upper-cased results and recents titles of the page's kind.
  std::vector<std::string> resultsTitles() const override;
  std::string recentsTitle() const override;

  void search(const std::string& term);
  // The tab's term changed while another page shows.
  void prepareForSearch(const std::string& term);
  void cancelSearch();
  void loadRecents();
  void searchNext() override;
  void searchRefresh() override;
  void childViewModelDidDismiss(DismissMode mode) override;
  void onUpdateRecentRecords(const Notification& notification);

  // The screens the card flows open, for the card with the id among those
  // shown; none when no shown card has it.
  std::shared_ptr<TaskEntryViewModel> createTaskEntryCreateViewModel(
      const std::string& viewModelId);
  Card shownCard(const std::string& viewModelId) const;
  // The resume sheet of the shown card with the id: its full name and
  // resume address, this page presenting.
  std::shared_ptr<DetailResumeViewModel> createDetailResumeViewModel(
      const std::string& viewModelId);
  // The record screen of a card (candidate, contact, company or job),
  // presented by this page.
  std::shared_ptr<CandidateDetailViewModel> createCandidateDetailViewModel(
      const SearchesItemViewModel& card);
  std::shared_ptr<ContactDetailViewModel> createContactDetailViewModel(
      const SearchesItemViewModel& card);
  std::shared_ptr<CompanyDetailViewModel> createCompanyDetailViewModel(
      const SearchesItemViewModel& card);
  std::shared_ptr<JobDetailViewModel> createJobDetailViewModel(const SearchesItemViewModel& card);

  // MARK: DetailPageDataSourceDelegate
  std::function<void()> prefetcher() override { return searchNextAction(); }
  DetailPagePlaceholderCreator placeholderItemCreator() override { return placeholderItemAction(); }
  std::function<void(const std::shared_ptr<SearchesItemViewModel>&)> itemSelector() override {
    return itemSelectedAction<SearchesItemViewModel>();
  }

  void didInit() override;

 private:
  struct SearchParameters {
    std::string filter;
    std::int64_t offset = 0;
    std::int64_t limit = 0;
    friend bool operator==(const SearchParameters&, const SearchParameters&) = default;
  };

  void search(const std::string& term, std::int64_t offset, std::int64_t limit, bool isRefresh);
  void processResult(const std::string& term, const SearchRecordList& list, bool isRefresh);
  void handleFailure(const NetworkError& error);
  SearchesCardAction cardHandler();
  void handleCardAction(CardMenuActionIndex index, const Card& card);
  void showContactMethods(const SearchesItemViewModel& card);
  void bindSelectorSelectedOption();
  void bindContactMethodChoice();

  RecentsLoader recentsLoader_;
  SearchPublisher searchPublisher_;
  std::vector<SearchParameters> searchesInProgress_;
  std::unique_ptr<NotificationObservation> recentRecordsObservation_;
  Dependencies<HasSettingsController> settings_;
};

// The five pages.
class SearchesAllRecordsViewModel : public SearchesDetailPageViewModel {
 public:
  using SearchesDetailPageViewModel::SearchesDetailPageViewModel;
  SearchType searchType() const override { return SearchType::all; }
};

class SearchesCandidatesViewModel : public SearchesDetailPageViewModel {
 public:
  using SearchesDetailPageViewModel::SearchesDetailPageViewModel;
  SearchType searchType() const override { return SearchType::candidates; }
};

class SearchesContactsViewModel : public SearchesDetailPageViewModel {
 public:
  using SearchesDetailPageViewModel::SearchesDetailPageViewModel;
  SearchType searchType() const override { return SearchType::contacts; }
};

class SearchesCompaniesViewModel : public SearchesDetailPageViewModel {
 public:
  using SearchesDetailPageViewModel::SearchesDetailPageViewModel;
  SearchType searchType() const override { return SearchType::companies; }
};

class SearchesJobsViewModel : public SearchesDetailPageViewModel {
 public:
  using SearchesDetailPageViewModel::SearchesDetailPageViewModel;
  SearchType searchType() const override { return SearchType::jobs; }
};
