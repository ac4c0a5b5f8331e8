// The Searches tab's screens without a window: the result card's buttons
// by kind, the page's empty states, and the search bar's edits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tests/VellomarMobile/Screens/Core/Home/Searches/SearchesTestRoot.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageEmptyView.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesItemTableViewCell.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewController.h"

namespace {

class SearchesScreensTest : public testing::Test, protected SearchesTestRoot {
 protected:
  template <class Cell>
  std::shared_ptr<Cell> cellFor(const SearchRecord& record) {
    auto card = root->createSearchesItemViewModel(record, true, nullptr);
    auto cell = std::make_shared<Cell>();
    cell->bind(card, nullptr);
    cell->adjustConstraints();
    return cell;
  }
};

TEST_F(SearchesScreensTest, TheCardsButtonsFollowTheRecordsKind) {
  SearchRecord job = searchesHit("JOB", 1, "", "");
  job.jobTitle = "Chef";
  job.email = "jobs@example.com";
  job.newApplicationCount = 4;
  auto jobCell = cellFor<SearchesJobTableViewCell>(job);
  const auto& jobCard = *jobCell->cardView;
  EXPECT_FALSE(jobCard.button(0)->isEnabled());
  EXPECT_EQ(jobCard.button(0)->title(UIControl::State::normal()),
            Translatable::localized("job-cell-new-applications-format", "4"));
  EXPECT_FALSE(jobCard.button(1)->isEnabled());
  EXPECT_TRUE(jobCard.button(2)->isEnabled());
  // No contact person: the kind's placeholder in the disabled colour.
  EXPECT_EQ(jobCard.subtitleView()->text(),
            Translatable::localized("searchesjobcard-subtitle-placeholder"));
  EXPECT_FALSE(jobCard.iconView()->isHidden());

  SearchRecord candidate = searchesHit("CANDIDATE", 2);
  candidate.mobile = "0400";
  auto candidateCell = cellFor<SearchesCandidateTableViewCell>(candidate);
  EXPECT_TRUE(candidateCell->cardView->button(0)->isEnabled());
  EXPECT_FALSE(candidateCell->cardView->button(1)->isEnabled());
  // A candidate without a job or employer has no subtitle and no gap.
  EXPECT_EQ(candidateCell->cardView->subtitleView()->text().value_or(""), "");
  candidate.resumeUrl = "https://example.com/cv.pdf";
  EXPECT_TRUE(cellFor<SearchesCandidateTableViewCell>(candidate)->cardView->button(1)->isEnabled());
  EXPECT_FALSE(cellFor<SearchesContactTableViewCell>(searchesHit("CONTACT", 3))
                   ->cardView->button(0)
                   ->isEnabled());
}

TEST_F(SearchesScreensTest, TheBackgroundShowsTheEmptyStateOfThePagesState) {
  auto page = root->createSearchesContactsViewModel(3);
  auto background = makeView<SearchesDetailPageEmptyView>(page);
  page->searchState = SearchesSearchState::recent{};
  drain();
  EXPECT_FALSE(background->recentRecordsView()->isHidden());
  EXPECT_TRUE(background->emptySearchView()->isHidden());

  page->searchState = SearchesSearchState::searching{};
  drain();
  EXPECT_TRUE(background->recentRecordsView()->isHidden());
  EXPECT_TRUE(background->emptySearchView()->isHidden());

  page->searchState = SearchesSearchState(SearchesSearchState::none{}).append({.filter = "Zo\u00eb"});
  drain();
  EXPECT_TRUE(background->recentRecordsView()->isHidden());
  EXPECT_FALSE(background->emptySearchView()->isHidden());
  EXPECT_EQ(background->emptySearchView()->titleView()->text(),
            Translatable::localized("emptysearchview-title", "Zo\u00eb"));
}

TEST_F(SearchesScreensTest, TheSearchBarHandsEveryEditToTheTab) {
  auto tab = root->createSearchesViewModel();
  auto bar = makeView<SearchesTitleBarView>(std::static_pointer_cast<DetailTitleBarViewModel>(tab));
  bar->textDidChange(*bar->searchBar(), "Gr");
  EXPECT_EQ(tab->searchInput.get(), "Gr");
  auto screen = makeViewController<SearchesViewController>(tab);
  EXPECT_EQ(screen->controllers().size(), 5u);
  EXPECT_EQ(screen->carouselBarTitles().size(), 5u);
}

}  // namespace
