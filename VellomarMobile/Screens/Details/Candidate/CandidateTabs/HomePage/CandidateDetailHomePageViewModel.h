#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/UUID.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModelContainer.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomeConfiguration.h"

class SearchesItemViewModel;
class DetailSummaryViewModel;
class DetailEmailViewModel;
class DetailCustomFieldsViewModel;
class DetailFolderViewModel;

// The filter of the Details tab's list states: a new one for every state,
// so that each rebuilt state differs from the one before.
struct CandidateDetailHomePageFilter {
  UUID id{};
  friend bool operator==(const CandidateDetailHomePageFilter&,
                         const CandidateDetailHomePageFilter&) = default;
};

using CandidateDetailHomeSearchState =
    SearchState<std::string, ListItemRef<DetailCellViewModelContainer>,
                CandidateDetailHomePageFilter>;

// The Details tab of the candidate screen: the candidate loaded through
// the API facade and laid out as cards in nine titled sections (summary,
// personal details, current employment, ideal employment, other
// information, folders, career update, emergency contact, recruiters; a
// section without cards is left out).
//
// A load cancels the one in flight. A loaded candidate is stored as a
// recently viewed record, rebuilds the candidate screen's header card and
// fills the cards. A failed load shows the network-error toast and keeps
// every row, the candidate and the summary as they were. A refresh fills a
// new set of cards, made only with its answer. A tapped card publishes
// the secondary screen it opens (`displayState`), cleared when that screen
// closes. Made by the builder; main thread only.
class CandidateDetailHomePageViewModel
    : public DetailPageViewModel,
      public DetailPageDataSourceDelegate<DetailCellViewModelContainer> {
 public:
  enum class DisplayState {
    isShowingDetailSummary,
    isShowingDetailEmail,
    isShowingDetailOther,
    isShowingDetailSkills,
    isShowingDetailCareerUpdate,
    isShowingDetailFolder,
    isShowingDetailContact,
    isShowingDetailSuitability,
  };

  using Configuration = CandidateDetailHomeConfiguration;

  // The number of section types.
  static constexpr std::size_t sectionCount = 9;

  using HomeDependencies = Dependencies<HasAPIController, HasRecentRecordsController>;

  template <class Root>
  CandidateDetailHomePageViewModel(const std::shared_ptr<Root>& dependencies,
                                   std::shared_ptr<SearchesItemViewModel> searchItem,
                                   Configuration configuration, std::int64_t pageIndex)
      : CandidateDetailHomePageViewModel(PageDependencies(dependencies),
                                         HomeDependencies(dependencies), std::move(searchItem),
                                         std::move(configuration), pageIndex) {}
  CandidateDetailHomePageViewModel(PageDependencies pageDependencies, HomeDependencies dependencies,
                                   std::shared_ptr<SearchesItemViewModel> searchItem,
                                   Configuration configuration, std::int64_t pageIndex);

  Published<std::string> firstName{this, ""};
  Published<std::string> lastName{this, ""};
  std::vector<SkillCategory> skillCategories;
  Published<CandidateDetailHomeSearchState> searchState{this,
                                                        CandidateDetailHomeSearchState::none{}};
  // Every assignment is published, an equal one too.
  Published<std::optional<DisplayState>> displayState{this, std::nullopt};
  const std::int64_t id;

  const Configuration& configuration() const { return configuration_; }
  const std::optional<Candidate>& candidate() const { return candidate_; }
  const std::shared_ptr<SearchesItemViewModel>& searchItem() const { return searchItem_; }
  // The given and family name as a person's full name: the subtitle of
  // every secondary screen the tab opens.
  std::string fullName() const;

  std::optional<ViewModelColorType> viewModelColorType() const override;

  // Cancels a load in flight and loads the candidate (a refresh skips the
  // cache).
  virtual void search(bool isRefresh = false);
  // A refresh load.
  void searchRefresh() override;
  // Clears `displayState`, whatever the mode.
  void childViewModelDidDismiss(DismissMode mode) override;

  std::function<void(const std::shared_ptr<DetailCellViewModelContainer>&)> itemSelector() override;

  // The cards filled from the candidate (a new set of cards when they were
  // filled before); then a new list state.
  void update(const Candidate& candidate);

  // A tap on a number or address inside a card.
  void handleActionTapItem(DetailActiveItemType type, const std::string& value);

  // The view models of the secondary screens; none where the data they
  // show is missing.
  std::shared_ptr<DetailSummaryViewModel> createDetailSummaryViewModel();
  std::shared_ptr<DetailEmailViewModel> createDetailEmailViewModel();
  std::shared_ptr<DetailCustomFieldsViewModel> createDetailOtherViewModel();
  std::shared_ptr<DetailFolderViewModel> createDetailFolderViewModel();

  void didInit() override;

 private:
  struct SearchParameters {
    std::int64_t candidateId = 0;
    friend bool operator==(const SearchParameters&, const SearchParameters&) = default;
  };
  struct Section {
    const char* titleKey;
    std::vector<ListItemRef<DetailCellViewModelContainer>> rows;
  };

  void cancelSearch();
  void getHomeDetailData(bool isRefresh);
  void processResult(const Candidate& candidate);
  void updateHeaderInfoAndStoreRecentRecord(const SearchCandidate& searchRecord);
  std::vector<Section> sections() const;
  CandidateDetailHomeSearchState createState();
  void updateState(CandidateDetailHomeSearchState state);
  void bindSelectedItem();
  void selected(const DetailPageItemViewModel& item);
  void fillIdealEmployment(const IdealEmployment& ideal);
  void fillRecruiters(const std::vector<Recruiter>& recruiters);
  std::string currencyCode() const;

  HomeDependencies dependencies_;
  std::vector<SearchParameters> searchesInProgress_;
  Configuration configuration_;
  std::optional<Candidate> candidate_;
  std::shared_ptr<SearchesItemViewModel> searchItem_;
};
