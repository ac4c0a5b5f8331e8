// The Searches tab's screens: the result card's buttons by kind and its
// height under the screen's bottom strip, the page's empty states, and the
// search bar's edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Home/Searches/SearchesTestRoot.h"
#include "Tests/VellomarMobile/Screens/Core/Home/ShownListRows.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageEmptyView.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageViewController.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewController.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemTableViewCell.h"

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

  // The all-records page on screen, searching for engineers, whose pages
  // of thirty candidates answer each request with ten of them.
  struct ShownResults {
    std::shared_ptr<SearchesViewModel> tab;
    std::shared_ptr<SearchesDetailPageViewModel> all;
    std::shared_ptr<SearchesDetailPageViewController> page;
    std::shared_ptr<UIWindow> window;
  };
  ShownResults showEngineers() {
    ShownResults shown{.tab = shownTab()};
    shown.all = shown.tab->page(SearchType::all);
    shown.page = makeViewController<SearchesDetailPageViewController>(shown.all);
    shown.window = showListPage(shown.page);
    type(*shown.tab, "Engineer");
    return shown;
  }
  void answerCandidates(std::size_t request, UIWindow& window, int total = 30) {
    std::vector<SearchRecord> hits;
    const int offset = searches->requests.at(request).offset;
    for (int id = offset + 1; id <= std::min(offset + 10, total); ++id) {
      hits.push_back(searchesHit("CANDIDATE", id));
    }
    answer(request, hits, total);
    window.layoutIfNeeded();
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

  // A company without a contact person: its placeholder says so, above
  // the company's place.
  SearchRecord company = searchesHit("COMPANY", 4, "", "");
  company.companyName = "Harbour Finch";
  company.city = "Leeds";
  auto companyCell = cellFor<SearchesCompanyTableViewCell>(company);
  EXPECT_EQ(companyCell->cardView->subtitleView()->text(),
            Translatable::localized("searchescompanycard-subtitle-placeholder"));
  EXPECT_EQ(Translatable::localized("searchescompanycard-subtitle-placeholder"), "No contact");
  EXPECT_NE(companyCell->cardView->detailView()->text().value_or("").find("Leeds"),
            std::string::npos);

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

  page->searchState = SearchesSearchState(SearchesSearchState::none{})
                          .append({.records = {}, .filter = "Zo\u00eb"});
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
  // On the blue bar the caret (the field's tint) is drawn as the text is;
  // the magnifier keeps the bar's own tint token.
  const auto& field = bar->searchBar()->searchTextField();
  EXPECT_EQ(field->tintColor(), Colors::searchBarTextColor());
  EXPECT_NE(field->tintColor(), Colors::brandPrimary());
  EXPECT_EQ(field->leftView()->tintColor(), Colors::searchBarTintColor());
  auto screen = makeViewController<SearchesViewController>(tab);
  EXPECT_EQ(screen->controllers().size(), 5u);
  EXPECT_EQ(screen->carouselBarTitles().size(), 5u);
}

// A card measured for its row and then placed where the row lies, down to
// under the bottom strip of the screen: the card stays within the row, its
// kind's badge as high as it was measured.
TEST_F(SearchesScreensTest, ACardKeepsItsMeasuredHeightUnderTheBottomStrip) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->setSafeAreaInsets({47, 0, 34, 0});
  SearchRecord job = searchesHit("JOB", 1, "Ada Lovelace", "ada@example.com");
  job.jobTitle = "Chef";
  for (const CGFloat top : {700.0, 780.0, 800.0}) {
    SCOPED_TRACE(top);
    auto cell = cellFor<SearchesJobTableViewCell>(job);
    const CGFloat height = cell->contentView()
                               ->systemLayoutSizeFitting({390, 0}, UILayoutPriority::required(),
                                                         UILayoutPriority::fittingSizeLevel())
                               .height;
    cell->setFrame({0, 100, 390, height});
    window->addSubview(cell);
    window->layoutIfNeeded();
    const CGFloat badge = cell->cardView->iconView()->frame().size.height;
    cell->setFrame({0, top, 390, height});
    window->layoutIfNeeded();
    const CGRect card = cell->cardView->frame();
    EXPECT_LE(card.maxY(), cell->contentView()->bounds().size.height - 4 + 0.5);
    EXPECT_EQ(cell->cardView->iconView()->frame().size.height, badge);
    cell->removeFromSuperview();
  }
}

// The pages' empty states at the phone's width: no broken constraint, the
// picture at its height, centred 42 points below the page's top, and a long
// term wrapping within 320 points.
TEST_F(SearchesScreensTest, TheEmptyStatesLayOutAtThePagesSizes) {
  std::vector<std::string> broken;
  NSLayoutConstraint::setDiagnosticsHandler([&](const std::string& m) { broken.push_back(m); });
  auto tab = root->createSearchesViewModel();
  auto screen = makeViewController<SearchesViewController>(tab);
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->makeKeyAndVisible();
  window->setRootViewController(std::make_shared<NavigationController>(screen));
  window->layoutIfNeeded();
  drain();
  window->layoutIfNeeded();
  auto page = std::dynamic_pointer_cast<SearchesDetailPageViewController>(screen->controllers()[0]);
  ASSERT_NE(page, nullptr);
  auto background =
      std::dynamic_pointer_cast<SearchesDetailPageEmptyView>(page->tableView()->backgroundView());
  ASSERT_NE(background, nullptr);
  const auto& recents = background->recentRecordsView();
  EXPECT_FALSE(recents->isHidden());
  EXPECT_EQ(recents->frame().origin.y, 42);
  EXPECT_NEAR(recents->frame().midX(), background->bounds().midX(), 0.5);
  EXPECT_EQ(recents->imageView()->frame().size.height, 217);

  // A short term after the placeholder title: on one line. A long one: two
  // lines, within 320 points.
  const auto& nothing = background->emptySearchView();
  const auto nothingFound = [&](const std::string& term) {
    tab->page(SearchType::all)->searchState =
        SearchesSearchState(SearchesSearchState::none{}).append({.records = {}, .filter = term});
    drain();
    window->layoutIfNeeded();
    return nothing->titleView()->frame().size;
  };
  const CGSize oneLine = nothingFound("J\u00fcrgen Wei\u00df");
  EXPECT_FALSE(nothing->isHidden());
  EXPECT_GT(oneLine.width, 200);
  EXPECT_LT(oneLine.height, 1.5 * nothing->subtitleView()->frame().size.height);
  const CGSize twoLines =
      nothingFound("Grace Liu of the Northern Territory Hospitality Group, Darwin");
  EXPECT_GT(twoLines.height, 1.5 * oneLine.height);
  EXPECT_GT(twoLines.width, 280);
  EXPECT_LE(nothing->frame().size.width, 320);
  EXPECT_NEAR(nothing->frame().midX(), background->bounds().midX(), 0.5);
  NSLayoutConstraint::setDiagnosticsHandler(nullptr);
  for (const auto& report : broken) ADD_FAILURE() << report;
}

// Cards whose records are still on their way are drawn as placeholders, of
// every kind the all-records page mixes, and neither reach, open nor offer
// anything; once their page lands the same cells show the records.
TEST_F(SearchesScreensTest, CardsStillLoadingLookSoUntilTheirRecordsArrive) {
  const ShownResults shown = showEngineers();
  const auto& all = shown.all;
  const auto& page = shown.page;
  const auto& window = shown.window;
  answerCandidates(0, *window);
  UITableView& table = *page->pageTableView();
  const auto loaded = [&] { return all->searchState.get().numberOfRecordsInSection(0); };
  EXPECT_TRUE(expectPlaceholdersPastLoadedRows<SearchesItemViewModel>(table, loaded()).empty());

  const auto waiting = scrollOntoPlaceholders<SearchesItemViewModel>(table, 10, *window, loaded);
  ASSERT_GE(waiting.size(), 4u);

  // A placeholder's buttons and the card itself have no record to act on:
  // the buttons are disabled, a tap on them or on the card goes to the row,
  // which neither highlights nor opens; and sent their actions, or the
  // row selected, all the same, they do nothing.
  const auto cardOf = [&](int row) {
    auto cell =
        std::dynamic_pointer_cast<TableViewCell<SearchesItemViewModel>>(table.cellForRow({0, row}));
    return cell ? std::dynamic_pointer_cast<SearchesItemCellView>(cell->cellView()) : nullptr;
  };
  for (const int row : {10, 11, 12, 13}) {
    SCOPED_TRACE(row);
    const auto card = cardOf(row);
    ASSERT_TRUE(card);
    expectPlaceholderRowTakesNoTap(table, *window, row);
    for (int position = 0; position < 3; ++position) {
      card->button(position)->sendActions(UIControl::Event::touchUpInside());
      drain();
    }
    page->dataSource()->didSelectRowAt(table, {0, row});
    drain();
  }
  EXPECT_EQ(root->actionSheetController()->actionSheetType.get(), std::nullopt);
  EXPECT_EQ(root->selectorController()->selectorMessage.get(), std::nullopt);
  EXPECT_EQ(all->displayState.get(), std::nullopt);
  EXPECT_FALSE(all->selectedItem.get().isSelected());

  answerCandidates(1, *window);
  ASSERT_EQ(loaded(), 20);
  // Its record arrived: the same row's actions button is enabled again and
  // offers the card's actions, and a tap on the card highlights and opens
  // it.
  const auto card = cardOf(10);
  ASSERT_TRUE(card);
  const auto& actions = card->button(2);
  EXPECT_TRUE(actions->isEnabled());
  EXPECT_EQ(touchRow(*window, table, {0, 10}, middleInWindow(*actions)).target, actions);
  EXPECT_NE(root->selectorController()->selectorMessage.get(), std::nullopt);
  const RowTouch opening = touchRow(*window, table, {0, 10}, middleInWindow(*card->titleView()));
  EXPECT_TRUE(opening.highlighted);
  EXPECT_TRUE(all->selectedItem.get().isSelected());
  expectRecordsUpToTheTop<SearchesItemViewModel>(table, *window, loaded);
}

// The results land and the table asks for their next page: while it loads
// the list moves under a finger.
TEST_F(SearchesScreensTest, TheResultsMoveUnderAFingerWhileTheirNextPageLoads) {
  const ShownResults shown = showEngineers();
  answerCandidates(0, *shown.window);
  settleListWindow(*shown.window);
  ASSERT_EQ(searches->requests.size(), 2u);
  ASSERT_TRUE(shown.all->isBusy.get());
  expectListMovesUnderAFinger(*shown.page->pageTableView(), *shown.window);
}

// Seventy candidates flicked to their end while their second page is on its
// way: wherever the page lands, the results go on asking for the pages of
// the cards they show until these are loaded.
TEST_F(SearchesScreensTest, ResultsFlickedToTheirEndPageOnWheneverAPageLands) {
  for (const PageLanding landing : everyPageLanding) {
    TestScheduler clock;
    UITesting::ScopedAnimationScheduler scoped(clock);
    std::size_t answered = searches->requests.size();
    const ShownResults shown = showEngineers();
    const auto answerNext = [&] {
      if (answered == searches->requests.size()) return false;
      answerCandidates(answered++, *shown.window, 70);
      return true;
    };
    UITableView& table = *shown.page->pageTableView();
    ListOnTheClock list{clock, *shown.window, table};
    ASSERT_TRUE(answerNext());
    list.turns();
    ASSERT_EQ(answered + 1, searches->requests.size());
    ASSERT_EQ(searches->requests.back().offset, 10);
    list.expectPagesOnAfterALanding(
        landing, [&] { answerNext(); }, answerNext,
        [&](const IndexPath& row) { return rowShowsItsRecord<SearchesItemViewModel>(table, row); });
    RunLoop::main().reset();
  }
}

}  // namespace
