#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"
#include "VellomarMobile/Models/Search/SearchType.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageViewModel.h"

// The Searches tab of the home screen: one search bar over five pages (all
// records, candidates, contacts, companies, jobs).
//
// Typed text (`search`) becomes the committed term (`currentSearch`) after
// `debounceInterval` seconds of quiet on the debounce queue, when it has
// more than `minSearchTermLength` characters (user-perceived characters,
// blanks counted), else the empty term; the same term twice in a row
// commits once. A new term searches the page on screen and prepares the
// others; showing another page searches it with the term. Every search is
// reported as a "search" event with the page's kind as its method. The
// first appearance searches every page (the empty term shows each page's
// recent records).
//
// Made with makeViewModel<SearchesViewModel>(...) by the builder; main
// thread only, every reaction a turn of the view-model queue after its
// cause.
class SearchesViewModel : public DetailPagesViewModel {
 public:
  template <class Root>
  SearchesViewModel(const std::shared_ptr<Root>& dependencies, int minSearchTermLength,
                    double debounceInterval,
                    std::shared_ptr<SearchesAllRecordsViewModel> allRecordsViewModel,
                    std::shared_ptr<SearchesCandidatesViewModel> candidatesViewModel,
                    std::shared_ptr<SearchesContactsViewModel> contactsViewModel,
                    std::shared_ptr<SearchesCompaniesViewModel> companiesViewModel,
                    std::shared_ptr<SearchesJobsViewModel> jobsViewModel,
                    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : SearchesViewModel(
            PageDependencies(dependencies), Dependencies<HasDebounceQueue>(dependencies),
            minSearchTermLength, debounceInterval,
            {std::move(allRecordsViewModel), std::move(candidatesViewModel),
             std::move(contactsViewModel), std::move(companiesViewModel), std::move(jobsViewModel)},
            presentingViewModel) {}
  // The pages in page order.
  SearchesViewModel(PageDependencies pageDependencies, Dependencies<HasDebounceQueue> dependencies,
                    int minSearchTermLength, double debounceInterval,
                    std::vector<std::shared_ptr<SearchesDetailPageViewModel>> pages,
                    const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const int minSearchTermLength;
  const double debounceInterval;

  // The kind of the page on screen.
  Published<SearchType> searchType{this, SearchType::all};
  // The search bar's text, and the term committed from it.
  Published<std::string> searchInput{this, ""};
  Published<std::string> currentSearch{this, ""};

  // The search bar's text changed.
  void search(const std::string& text) override;
  std::optional<std::string> searchText() const override { return currentSearch.get(); }
  // The page of a kind; the page on screen (none before the first page
  // shows).
  std::shared_ptr<SearchesDetailPageViewModel> page(SearchType type) const;
  std::shared_ptr<SearchesDetailPageViewModel> currentSearchViewModel() const;

  void viewAppeared() override;
  // A record screen closed by a swipe back: tells the home screen
  // (`didSwipeBackToHome`) and every page (as a manual dismissal).
  void childViewModelDidDismiss(DismissMode mode) override;
  // The record screen of a card of the page on screen; none before a page
  // shows.
  std::shared_ptr<CandidateDetailViewModel> createCandidateDetailViewModel(
      const SearchesItemViewModel& card);
  std::shared_ptr<ContactDetailViewModel> createContactDetailViewModel(
      const SearchesItemViewModel& card);
  std::shared_ptr<CompanyDetailViewModel> createCompanyDetailViewModel(
      const SearchesItemViewModel& card);
  std::shared_ptr<JobDetailViewModel> createJobDetailViewModel(const SearchesItemViewModel& card);
  // The next page of results of the page on screen.
  void loadMore();

  void didInit() override;

 private:
  void onCurrentSearchChanged(SearchType type, const std::string& term);
  void searchRecords(SearchType type, const std::string& term);

  Dependencies<HasDebounceQueue> dependencies_;
  bool isLoaded_ = false;
};
