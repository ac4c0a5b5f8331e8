// The day's interview list: paging, refreshing, failing, its title and
// footer date, and the rows it makes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Tests/VellomarMobile/Screens/Core/Home/Interviews/InterviewsTestData.h"
#include "Tests/VellomarMobile/Screens/Core/Home/PickersInterviewsTestRoot.h"
#include "Tests/VellomarMobile/Screens/Core/Home/ShownListRows.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewDetailViewModel.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewController.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewModel.h"

namespace {

class InterviewsListPageTest : public testing::Test, protected PickersInterviewsTestRoot {
 protected:
  std::shared_ptr<InterviewsListPageViewModel> pageOf(Date day) {
    auto model = root->createInterviewsListPageViewModel(2, day);
    drain();
    return model;
  }
  Date today() { return root->dateController()->today(); }
  void answerPage(std::int64_t offset, std::int64_t total) {
    sendAnswer(api->interviewAnswers.back(), interviewstesting::page(offset, 10, total));
    drain();
  }
};

TEST_F(InterviewsListPageTest, TwentyFiveInterviewsComeInThreePagesUnderTheirTotal) {
  auto model = pageOf(today());
  ASSERT_EQ(api->interviewPages.size(), 1u);
  EXPECT_TRUE(model->searchState.get().isSearching());
  EXPECT_EQ(api->interviewPages[0].start, today());
  EXPECT_EQ(api->interviewPages[0].end, nextDay(today(), root->dateController()->calendar));
  EXPECT_EQ(model->footerDate.get(), "Interviews for today");

  answerPage(0, 25);
  model->searchNext();
  model->searchNext();  // the same page is on its way: dropped
  answerPage(10, 25);
  model->searchNext();
  answerPage(20, 25);
  model->searchNext();
  std::vector<int> offsets;
  for (const auto& request : api->interviewPages) {
    offsets.push_back(request.offset);
    EXPECT_EQ(request.limit, 10);
  }
  EXPECT_EQ(offsets, (std::vector<int>{0, 10, 20}));
  EXPECT_EQ(model->searchState.get().count(), 25);
  EXPECT_EQ(model->leadingTitleTexts.get(), (std::vector<std::string>{"INTERVIEWS (25)"}));
  EXPECT_EQ(model->resultsTitles(), (std::vector<std::string>{"INTERVIEWS"}));
}

TEST_F(InterviewsListPageTest, ARefreshKeepsTheRowsUntilTheFirstPageArrives) {
  auto model = pageOf(today());
  answerPage(0, 25);
  model->searchNext();
  answerPage(10, 25);
  const auto before = model->searchState.get();
  ASSERT_EQ(before.count(), 20);

  model->updateRefreshing(true);
  drain();
  ASSERT_EQ(api->interviewPages.size(), 3u);
  EXPECT_EQ(api->interviewPages[2].offset, 0);
  EXPECT_EQ(model->searchState.get(), before);
  sendAnswer(api->interviewAnswers.back(), interviewstesting::page(0, 10, 12));
  drain();
  EXPECT_EQ(model->searchState.get().count(), 10);
  EXPECT_EQ(model->searchState.get().total(), 12);
  EXPECT_FALSE(model->isRefreshing.get());
  EXPECT_EQ(model->leadingTitleTexts.get(), (std::vector<std::string>{"INTERVIEWS (12)"}));
}

TEST_F(InterviewsListPageTest, AFailureOnTheSecondPageShowsOneToastAndEmptiesTheList) {
  auto model = pageOf(today());
  answerPage(0, 25);
  model->searchNext();
  api->interviewAnswers.back().sendFailure(NetworkError::serverError(500, "down"));
  drain();
  EXPECT_EQ(toasts.size(), 1u);
  EXPECT_EQ(model->searchState.get(), InterviewsSearchState(InterviewsSearchState::none{}));
  EXPECT_FALSE(model->isBusy.get());
  EXPECT_EQ(model->leadingTitleTexts.get(), (std::vector<std::string>{""}));
  model->searchNext();  // nothing to go on from
  EXPECT_EQ(api->interviewPages.size(), 2u);
}

TEST_F(InterviewsListPageTest, ANewDayCancelsTheOldOneAndNamesItsDate) {
  auto model = pageOf(today());
  const Date tomorrow = nextDay(today(), root->dateController()->calendar);
  model->updateDate(tomorrow);
  model->updateDate(tomorrow);
  drain();
  ASSERT_EQ(api->interviewPages.size(), 2u);
  EXPECT_EQ(api->interviewPages[1].start, tomorrow);
  sendAnswer(api->interviewAnswers[0],
             interviewstesting::page(0, 10, 3));  // the old day's late answer
  drain();
  EXPECT_TRUE(model->searchState.get().isSearching());
  answerPage(0, 0);
  EXPECT_EQ(model->searchState.get().total(), 0);
  EXPECT_EQ(model->leadingTitleTexts.get(), (std::vector<std::string>{""}));
  EXPECT_EQ(
      model->footerDate.get(),
      "Interviews for " + Formatting::format(tomorrow, *Formatting::tasksFooterDateFormatter()));
}

TEST_F(InterviewsListPageTest, ATappedRowMakesADetailPresentedByThePage) {
  auto model = pageOf(today());
  answerPage(0, 2);
  const auto row = model->searchState.get().results().at(1).shared();
  auto detail = model->createInterviewDetailViewModel(row);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->presentingViewModel(), model);
  EXPECT_EQ(detail->interviewItem.get(), row);
  auto placeholder = model->createPlaceholderItem(4);
  ASSERT_TRUE(placeholder);
  EXPECT_TRUE(placeholder->isPlaceholder());
}

TEST_F(InterviewsListPageTest, TheFooterKeepsItsHeightInBothLooksAndHidesWhileSearching) {
  auto model = pageOf(today());
  auto page = makeViewController<InterviewsListPageViewController>(model);
  drain();
  auto footer = std::dynamic_pointer_cast<InterviewsListPageFooterView>(
      page->pageTableView()->tableFooterView());
  ASSERT_TRUE(footer);
  const auto fitting = [&] { return footer->systemLayoutSizeFitting({390, 0}).height; };
  EXPECT_TRUE(footer->isHidden());  // searching
  EXPECT_EQ(footer->titleView()->text(), "Interviews for today");
  EXPECT_EQ(fitting(), 337);

  answerPage(0, 0);
  EXPECT_FALSE(footer->isHidden());
  EXPECT_EQ(footer->titleView()->text(), "No interviews on this day");
  EXPECT_TRUE(footer->viewEmptyConstraints()[0]->isActive());
  EXPECT_EQ(fitting(), 337);

  model->updateRefreshing(true);
  answerPage(0, 3);
  EXPECT_EQ(footer->titleView()->text(), "Interviews for today");
  EXPECT_TRUE(footer->viewValueConstraints()[0]->isActive());
  EXPECT_FALSE(footer->viewEmptyConstraints()[0]->isActive());
  EXPECT_EQ(fitting(), 337);
  EXPECT_EQ(page->pageTableView()->numberOfRows(0), 3);

  // Before the table has a width the footer has none either: the
  // illustration, which cannot be squeezed, contradicts nothing.
  std::vector<std::string> reports;
  NSLayoutConstraint::setDiagnosticsHandler([&](const std::string& m) { reports.push_back(m); });
  auto bare = makeView<InterviewsListPageFooterView>(model);
  bare->setFrame({0, 0, 0, 0});
  bare->layoutIfNeeded();
  bare->setFrame({0, 0, 390, 337});
  bare->layoutIfNeeded();
  NSLayoutConstraint::setDiagnosticsHandler(nullptr);
  EXPECT_TRUE(reports.empty()) << reports.front();
  EXPECT_EQ(bare->imageView()->frame().width(), 390);

  int taps = 0;
  model->handleFooterViewActionButtonTapped = [&] { ++taps; };
  footer->actionButton()->sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(taps, 1);
}

// The service's offsets and totals are 32-bit: a page whose numbers it cannot
// mean keeps its rows, shows one error and asks for no further page.
TEST_F(InterviewsListPageTest, APageOutsideThePagingRangeEndsThePagingWithAnError) {
  struct Case {
    std::int64_t offset, limit, total;
  };
  const Case cases[] = {{2147483647, 10, 2147483647}, {0, 10, 2147483648}, {-10, 10, 30}};
  auto model = pageOf(today());
  std::size_t shownToasts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset << " " << c.limit << " " << c.total);
    InterviewsByDateRange result{.offset = c.offset, .limit = c.limit, .total = c.total};
    result.items.push_back(interviewstesting::interview(1, "Room 1", true));
    sendAnswer(api->interviewAnswers.back(), result);
    drain();
    EXPECT_EQ(model->searchState.get().count(), 1);
    EXPECT_TRUE(model->searchState.get().finishedLoading());
    EXPECT_EQ(toasts.size(), ++shownToasts);
    const std::size_t asked = api->interviewPages.size();
    model->searchNext();
    EXPECT_EQ(api->interviewPages.size(), asked);
    model->searchRefresh();
    drain();
  }
}

// Rows whose interviews are still on their way are drawn as placeholders and
// open nothing; once their page lands the same cells show the interviews.
TEST_F(InterviewsListPageTest, RowsStillLoadingLookSoUntilTheirInterviewsArrive) {
  auto model = pageOf(today());
  auto page = makeViewController<InterviewsListPageViewController>(model);
  auto window = showListPage(page);
  const auto answer = [&](std::size_t request) {
    sendAnswer(api->interviewAnswers.at(request),
               interviewstesting::page(api->interviewPages.at(request).offset, 10, 30));
    settleListWindow(*window);
  };
  answer(0);
  UITableView& table = *page->pageTableView();
  const auto loaded = [&] { return model->searchState.get().numberOfRecordsInSection(0); };
  EXPECT_TRUE(expectPlaceholdersPastLoadedRows<InterviewsItemViewModel>(table, loaded()).empty());

  const auto waiting = scrollOntoPlaceholders<InterviewsItemViewModel>(table, 12, *window, loaded);
  ASSERT_FALSE(waiting.empty());

  // A placeholder has no interview to open: a tap neither highlights nor
  // selects it, and selected all the same it opens nothing.
  expectPlaceholderRowTakesNoTap(table, *window, 14);
  page->dataSource()->didSelectRowAt(table, {0, 14});
  drain();
  EXPECT_FALSE(model->selectedItem.get().isSelected());

  answer(1);
  ASSERT_EQ(loaded(), 20);
  // Its interview arrived: a tap highlights the row and opens it.
  const auto cell = table.cellForRow({0, 14});
  ASSERT_TRUE(cell);
  EXPECT_TRUE(touchRow(*window, table, {0, 14}, middleInWindow(*cell)).highlighted);
  EXPECT_TRUE(model->selectedItem.get().isSelected());
  expectRecordsUpToTheTop<InterviewsItemViewModel>(table, *window, loaded);
}

// The first page lands with its request still counted, and the table asks
// for the second from within it: while that one loads the list moves under
// a finger, and the rows a drag brings into view past the loaded ones are
// drawn as placeholders until their interviews arrive.
TEST_F(InterviewsListPageTest, TheListMovesUnderAFingerWhileItsNextPageLoads) {
  auto model = pageOf(today());
  auto page = makeViewController<InterviewsListPageViewController>(model);
  auto window = showListPage(page);
  UITableView& table = *page->pageTableView();
  settleListWindow(*window);
  EXPECT_FALSE(page->view()->isUserInteractionEnabled());  // nothing shown yet
  sendAnswer(api->interviewAnswers.at(0), interviewstesting::page(0, 10, 30));
  settleListWindow(*window);
  ASSERT_EQ(api->interviewPages.size(), 2u);
  ASSERT_TRUE(model->isBusy.get());
  expectListMovesUnderAFinger(table, *window);

  const auto loaded = [&] { return model->searchState.get().numberOfRecordsInSection(0); };
  for (int drags = 0; drags < 8 && table.indexPathsForVisibleRows().back().row < 12; ++drags) {
    UITesting::drag(*window, {200, 700}, {200, 200});
    settleListWindow(*window);
  }
  ASSERT_EQ(loaded(), 10);
  const auto waiting = expectPlaceholdersPastLoadedRows<InterviewsItemViewModel>(table, loaded());
  ASSERT_FALSE(waiting.empty());
  ASSERT_LT(waiting.front(), 20);
  sendAnswer(api->interviewAnswers.at(1), interviewstesting::page(10, 10, 30));
  settleListWindow(*window);
  ASSERT_EQ(loaded(), 20);
  // The same rows show their interviews now.
  expectPlaceholdersPastLoadedRows<InterviewsItemViewModel>(table, loaded());
}

// The day's seventy interviews flicked to their end on a small phone while
// their second page is on its way: wherever the page lands (at the furthest
// of the bounce the tall footer alone is on screen), the list goes on
// asking for the pages of the rows it shows until they are loaded.
TEST_F(InterviewsListPageTest, ADayFlickedToItsEndPagesOnWheneverAPageLands) {
  for (const PageLanding landing : everyPageLanding) {
    TestScheduler clock;
    UITesting::ScopedAnimationScheduler scoped(clock);
    std::size_t answered = api->interviewPages.size();
    auto model = pageOf(today());
    auto page = makeViewController<InterviewsListPageViewController>(model);
    auto window = showListPage(page, {375, 667});
    const auto answerNext = [&] {
      if (answered == api->interviewPages.size()) return false;
      sendAnswer(api->interviewAnswers.at(answered),
                 interviewstesting::page(api->interviewPages.at(answered).offset, 10, 70));
      ++answered;
      return true;
    };
    UITableView& table = *page->pageTableView();
    ListOnTheClock list{clock, *window, table};
    ASSERT_TRUE(answerNext());
    list.turns();
    ASSERT_EQ(answered + 1, api->interviewPages.size());
    ASSERT_EQ(api->interviewPages.back().offset, 10);
    list.expectPagesOnAfterALanding(
        landing, [&] { answerNext(); }, answerNext,
        [&](const IndexPath& row) {
          return rowShowsItsRecord<InterviewsItemViewModel>(table, row);
        });
    RunLoop::main().reset();
  }
}

}  // namespace
