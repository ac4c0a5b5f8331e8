// The day's task page on screen: the footer's looks and when it hides, the
// section titles over the rows, and pictures of the page and of the sample
// rows for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIRefreshControl.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/PictureForAPerson.h"
#include "Tests/VellomarMobile/Screens/Core/Home/HomeTestRoot.h"
#include "Tests/VellomarMobile/Screens/Core/Home/ShownListRows.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/HomeViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemCellViewPreviews.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemTableViewCell.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewController.h"

namespace {

struct TasksPageFixture {
  HomeTestRoot test;
  std::shared_ptr<TasksListPageViewModel> model =
      test.root->createTasksListPageViewModel(1, test.today());
  std::shared_ptr<TasksListPageViewController> page =
      makeViewController<TasksListPageViewController>(model);
  std::shared_ptr<TasksListPageFooterView> footer =
      std::static_pointer_cast<TasksListPageFooterView>(page->pageTableView()->tableFooterView());
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});

  TasksPageFixture() {
    window->makeKeyAndVisible();
    window->setRootViewController(page);
    window->layoutIfNeeded();
  }

  CGFloat imageHeight() {
    window->layoutIfNeeded();
    return footer->imageView->bounds().height();
  }
};

TEST(TasksListPageViewController, TheFooterHidesWhileSearchingAndFollowsTheTotals) {
  TasksPageFixture fixture;
  // Bound before the first frame: the day is being searched, the footer waits.
  EXPECT_TRUE(fixture.footer->isHidden());
  EXPECT_EQ(fixture.footer->titleView->text(), fixture.model->footerDate.get());
  HomeTestRoot::drain();
  EXPECT_TRUE(fixture.model->searchState.get().isSearching());
  EXPECT_TRUE(fixture.footer->isHidden());

  // Found with totals that add up to 0: the empty day.
  fixture.test.tasks->answer(homeTestPage({}, 0, 0));
  HomeTestRoot::drain();
  EXPECT_FALSE(fixture.footer->isHidden());
  EXPECT_EQ(fixture.footer->titleView->text(), Translatable::localized("emptytasksview-title"));
  EXPECT_EQ(fixture.imageHeight(), 217);

  // A day with one task: the caption and the short picture.
  fixture.model->searchReset();
  HomeTestRoot::drain();
  EXPECT_TRUE(fixture.footer->isHidden());
  fixture.test.tasks->answer(homeTestPage({homeTestTask(1)}, 1, 0));
  HomeTestRoot::drain();
  EXPECT_FALSE(fixture.footer->isHidden());
  EXPECT_EQ(fixture.footer->titleView->text(), fixture.model->footerDate.get());
  EXPECT_EQ(fixture.imageHeight(), 147);
  EXPECT_EQ(fixture.footer->viewEmptyConstraints.size(), 1u);
  EXPECT_FALSE(fixture.footer->viewEmptyConstraints[0]->isActive());
  EXPECT_TRUE(fixture.footer->viewValueConstraints[0]->isActive());

  // None changes nothing; the footer's button runs the page's action.
  fixture.model->updateState(TasksSearchState::none{});
  HomeTestRoot::drain();
  EXPECT_EQ(fixture.imageHeight(), 147);
  // It moves to the next day, and says so.
  EXPECT_EQ(fixture.footer->actionButton->title(UIControl::State::normal()), "Next Day");
  int taps = 0;
  fixture.model->handleFooterViewActionButtonTapped = [&] { ++taps; };
  fixture.footer->actionButton->sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(taps, 1);
}

TEST(TasksListPageViewController, AFailedDaySaysSoAndAPullDownLoadsItAgain) {
  TasksPageFixture fixture;
  auto& tasks = *fixture.test.tasks;
  HomeTestRoot::drain();
  ASSERT_EQ(tasks.requests.size(), 1u);
  tasks.answers.back()->sendFailure(NetworkError::serverError(500, "down"));
  HomeTestRoot::drain();
  EXPECT_FALSE(fixture.footer->isHidden());
  EXPECT_EQ(fixture.footer->titleView->text(),
            Translatable::localized("tasksfooterview-failed-title"));
  EXPECT_EQ(fixture.footer->subtitleView->text(),
            Translatable::localized("tasksfooterview-failed-subtitle"));
  EXPECT_NE(fixture.footer->titleView->text(), Translatable::localized("emptytasksview-title"));
  EXPECT_EQ(fixture.imageHeight(), 217);

  // A pull-down asks for the day again; a second failure says so again.
  fixture.page->refreshControl()->sendActions(UIControl::Event::valueChanged());
  HomeTestRoot::drain();
  ASSERT_EQ(tasks.requests.size(), 2u);
  EXPECT_EQ(tasks.requests[1].offset, 0);
  EXPECT_EQ(tasks.requests[1].start, tasks.requests[0].start);
  tasks.answers.back()->sendFailure(NetworkError::timeout());
  HomeTestRoot::drain();
  EXPECT_EQ(fixture.footer->titleView->text(),
            Translatable::localized("tasksfooterview-failed-title"));
  EXPECT_FALSE(fixture.model->isRefreshing.get());

  fixture.page->refreshControl()->sendActions(UIControl::Event::valueChanged());
  HomeTestRoot::drain();
  ASSERT_EQ(tasks.requests.size(), 3u);
  tasks.answer(homeTestPage({homeTestTask(1)}, 1, 0));
  HomeTestRoot::drain();
  EXPECT_EQ(fixture.model->searchState.get().count(), 1);
  EXPECT_EQ(fixture.model->failedFilter.get(), std::nullopt);
  EXPECT_EQ(fixture.footer->titleView->text(), fixture.model->footerDate.get());
  EXPECT_EQ(fixture.footer->subtitleView->text(),
            Translatable::localized("tasksfooterview-subtitle"));
  EXPECT_EQ(fixture.imageHeight(), 147);
}

TEST(TasksListPageViewController, ShowsTheDayInSectionsWithTheFooterBelow) {
  TasksPageFixture fixture;
  HomeTestRoot::drain();
  const Date start = fixture.test.today();
  std::vector<TaskItem> open, done;
  for (const auto& task : TaskItemPreviews::all(start)) {
    (task.isCompleted ? done : open).push_back(task);
  }
  std::vector<TaskItem> items = open;
  items.insert(items.end(), done.begin(), done.end());
  fixture.test.tasks->answer(homeTestPage(items, std::ssize(open), std::ssize(done), 0, 10));
  HomeTestRoot::drain();
  fixture.window->layoutIfNeeded();
  HomeTestRoot::drain();
  const auto& table = fixture.page->pageTableView();
  EXPECT_EQ(table->numberOfSections(), 2);
  EXPECT_EQ(table->numberOfRows(0), static_cast<int>(open.size()));
  EXPECT_FALSE(
      UITesting::findViewsWithText(fixture.window, "UPCOMING (" + std::to_string(open.size()) + ")")
          .empty());
  testsupport::writePictureForAPerson(*fixture.window, "tasks-page.png");
}

// A day of many tasks whose pages come late: moved on past the page in
// flight, the list at rest goes on asking, page after page, as each lands,
// until the rows it shows are loaded.
TEST(TasksListPageViewController, ADayPagedLateLoadsOnAtRestUntilTheRowsShownAreLoaded) {
  TasksPageFixture fixture;
  auto& tasks = *fixture.test.tasks;
  HomeTestRoot::drain();
  auto page = [&](std::int64_t offset) {
    std::vector<TaskItem> items;
    for (std::int64_t id = offset; id < offset + 10; ++id) items.push_back(homeTestTask(id + 1));
    return homeTestPage(items, 200, 0, offset, 10);
  };
  tasks.answer(page(0));
  HomeTestRoot::drain();
  ASSERT_EQ(tasks.requests.size(), 2u);
  EXPECT_EQ(tasks.requests[1].offset, 10);
  const auto& table = fixture.page->pageTableView();
  table->setContentOffset({0, table->rectForRow({0, 60}).minY()});
  fixture.window->layoutIfNeeded();
  HomeTestRoot::drain();
  for (int answered = 0; answered < 30 && tasks.requests.size() > std::size_t(answered + 1);
       ++answered) {
    tasks.answer(page(tasks.requests.back().offset));
    HomeTestRoot::drain();
    fixture.window->layoutIfNeeded();
    HomeTestRoot::drain();
  }
  const auto visible = table->indexPathsForVisibleRows();
  ASSERT_FALSE(visible.empty());
  EXPECT_GT(fixture.model->searchState.get().count(), visible.back().row);
}

TEST(TasksItemCellView, TheSampleRowsAsPicturesForAPerson) {
  HomeTestRoot test;
  const Date start = test.today();
  std::vector<std::shared_ptr<TasksItemViewModel>> first, second;
  const auto samples = TaskItemPreviews::all(start);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    (i < 5 ? first : second).push_back(test.root->createTaskItemViewModel(samples[i]));
  }
  HomeTestRoot::drain();
  int overdue = 0;
  for (const auto& row : first) overdue += row->isOverdue.get() ? 1 : 0;
  EXPECT_EQ(overdue, 1);
  EXPECT_EQ(first[0]->formattedOverdueDays.get(), "Due 12 days ago");
  int pane = 1;
  for (const auto& rows : {first, second}) {
    auto view = tasksItemCellPreviewPane(rows);
    auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    auto holder = std::make_shared<UIViewController>();
    window->setRootViewController(holder);
    addConstrainedSubviews(*holder->view(), {view});
    NSLayoutConstraint::activate(
        {view->topAnchor().constraintEqualTo(holder->view()->topAnchor()),
         view->leadingAnchor().constraintEqualTo(holder->view()->leadingAnchor())});
    window->layoutIfNeeded();
    HomeTestRoot::drain();
    window->layoutIfNeeded();
    testsupport::writePictureForAPerson(*window, "task-rows-" + std::to_string(pane++) + ".png");
  }
}

TEST(HomeViewController, DrawsThePictureForAPerson) {
  HomeTestRoot test;
  auto model = test.root->createHomeViewModel();
  auto screen = makeViewController<HomeViewController>(model);
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->makeKeyAndVisible();
  window->setRootViewController(screen);
  window->layoutIfNeeded();
  HomeTestRoot::drain();
  test.tasks->answer(homeTestPage(TaskItemPreviews::all(test.today()), 5, 4, 0, 10));
  HomeTestRoot::drain();
  window->layoutIfNeeded();
  HomeTestRoot::drain();
  testsupport::writePictureForAPerson(*window, "home-tasks.png");
}

}  // namespace

TEST(TasksListPageViewController, TheCheckboxCompletesAndTheRestOfTheRowOpens) {
  TasksPageFixture fixture;
  HomeTestRoot::drain();
  fixture.test.tasks->answer(homeTestPage({homeTestTask(1), homeTestTask(2)}, 2, 0, 0, 10));
  HomeTestRoot::drain();
  fixture.window->layoutIfNeeded();
  const auto cells = UITesting::findViews<TasksItemCellView>(fixture.window);
  ASSERT_EQ(cells.size(), 2u);

  // A tap beside the checkbox opens the row.
  const CGRect row = cells[1]->convertTo(cells[1]->bounds(), fixture.window.get());
  UITesting::tap(*fixture.window, {row.midX(), row.midY()});
  HomeTestRoot::drain();
  const auto opened = fixture.model->selectedItem.get();
  ASSERT_TRUE(opened.isSelected());
  EXPECT_EQ(opened.item, cells[1]->viewModel);

  // The checkbox completes its task and opens nothing.
  const auto& checkbox = cells[0]->incompleteCheckbox;
  const CGRect box = checkbox->convertTo(checkbox->bounds(), fixture.window.get());
  UITesting::tap(*fixture.window, {box.midX(), box.midY()});
  HomeTestRoot::drain();
  ASSERT_EQ(fixture.test.tasks->completions.size(), 1u);
  EXPECT_EQ(fixture.test.tasks->completions[0].first, cells[0]->viewModel->id.get());
  EXPECT_EQ(fixture.model->selectedItem.get().item, opened.item);
}

namespace {

// The titles the day list's cards show, in the order on screen, and
// whether each card shows its own row's title and linked record.
struct TasksCardsShown {
  std::vector<std::string> titles;
  bool ownRows = true;
};
TasksCardsShown tasksCardsShown(const std::shared_ptr<UIWindow>& window) {
  TasksCardsShown shown;
  auto cards = UITesting::findViews<TasksItemCellView>(window);
  std::sort(cards.begin(), cards.end(), [&](const auto& a, const auto& b) {
    return a->convertTo(a->bounds(), window.get()).minY() <
           b->convertTo(b->bounds(), window.get()).minY();
  });
  for (const auto& card : cards) {
    const std::string title = card->titleView->text().value_or("");
    shown.titles.push_back(title);
    if (!card->viewModel || title != card->viewModel->title.get() ||
        card->primaryEntityName->text() != card->viewModel->primaryRecordName.get() ||
        card->personAvatarView->initialsView()->text().value_or("") !=
            card->viewModel->personAvatarViewModel->initials.get().value_or("")) {
      shown.ownRows = false;
    }
  }
  return shown;
}

TaskItem tasksDayTask(std::int64_t id, const std::string& title, const std::string& company) {
  TaskItem task = homeTestTask(id);
  task.title = title;
  task.primaryRecord = TaskPrimaryRecord{.company = TaskCompany{.id = id, .name = company}};
  return task;
}

TaskItem tasksDayCandidateTask(std::int64_t id, const std::string& title, const std::string& first,
                               const std::string& last) {
  TaskItem task = homeTestTask(id);
  task.title = title;
  task.primaryRecord =
      TaskPrimaryRecord{.candidate = TaskCandidate{.id = id, .firstName = first, .lastName = last}};
  return task;
}

// The day's list flicked to its end while its second page is on its way:
// wherever the page lands, the list goes on asking for the pages of the
// rows it shows, its last section's included, until they are loaded.
TEST(HomeViewController, ADayFlickedToItsEndPagesOnWheneverAPageLands) {
  for (const PageLanding landing : everyPageLanding) {
    TestScheduler clock;
    UITesting::ScopedAnimationScheduler scoped(clock);
    HomeTestRoot test;
    auto screen = makeViewController<HomeViewController>(test.root->createHomeViewModel());
    auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    window->setRootViewController(screen);
    window->layoutIfNeeded();
    HomeTestRoot::drain();
    auto& tasks = *test.tasks;
    // Sixty open tasks and five done, ten a page.
    std::size_t answered = 0;
    const auto answerNext = [&] {
      if (answered == tasks.requests.size()) return false;
      const TasksRequest& request = tasks.requests[answered];
      std::vector<TaskItem> items;
      for (int id = request.offset + 1; id <= std::min(request.offset + request.limit, 65); ++id) {
        items.push_back(homeTestTask(id, id > 60));
      }
      const auto& subject = tasks.answers[answered++];
      subject->send(homeTestPage(items, 60, 5, request.offset, request.limit));
      subject->sendFinished();
      return true;
    };
    ASSERT_TRUE(answerNext());
    const auto table = UITesting::findView<DetailPageTableView>(window);
    ASSERT_TRUE(table);
    ListOnTheClock list{clock, *window, *table};
    list.turns();
    ASSERT_EQ(tasks.requests.size(), 2u);
    list.expectPagesOnAfterALanding(
        landing, [&] { answerNext(); }, answerNext,
        [&](const IndexPath& row) { return rowShowsItsRecord<TasksItemViewModel>(*table, row); });
    RunLoop::main().reset();
  }
}

}  // namespace

TEST(TasksListPageViewController, ADayPickedShowsOnlyItsOwnRowsFromTheFirstFrame) {
  TasksPageFixture fixture;
  HomeTestRoot::drain();
  auto& tasks = *fixture.test.tasks;
  tasks.answer(homeTestPage({tasksDayTask(1, "Call Sofia", "Northwind"),
                             tasksDayTask(2, "Send the offer", "Quantum Ledger")},
                            2, 0));
  HomeTestRoot::drain();
  fixture.window->layoutIfNeeded();
  EXPECT_EQ(tasksCardsShown(fixture.window).titles,
            (std::vector<std::string>{"Call Sofia", "Send the offer"}));

  // Another day: the old day's rows leave before the next frame.
  const auto& calendar = fixture.test.root->dateController()->calendar;
  const Date tomorrow = nextDay(fixture.test.today(), calendar);
  fixture.model->updateDate(tomorrow);
  fixture.window->layoutIfNeeded();
  const auto contains = [](const std::vector<std::string>& titles, const std::string& title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
  };
  EXPECT_FALSE(contains(tasksCardsShown(fixture.window).titles, "Call Sofia"));
  EXPECT_FALSE(contains(tasksCardsShown(fixture.window).titles, "Send the offer"));
  ASSERT_EQ(tasks.requests.size(), 2u);
  EXPECT_EQ(tasks.requests.back().start, tomorrow);

  // The old day's answer, late, is never shown.
  tasks.answers.front()->send(homeTestPage({tasksDayTask(9, "Annual leave", "Vellomar")}, 1, 0));
  HomeTestRoot::drain();
  fixture.window->layoutIfNeeded();
  EXPECT_FALSE(contains(tasksCardsShown(fixture.window).titles, "Annual leave"));

  // The new day's rows, in the reused cards, each show their own row in
  // the frame drawn after the answer's turn.
  tasks.answer(homeTestPage(
      {tasksDayTask(4, "Interview prep", "Acme"), tasksDayTask(3, "Reference check", "Globex"),
       tasksDayTask(5, "Payroll", "Initech")},
      3, 0));
  RunLoop::main().runOneTurn();
  fixture.window->layoutIfNeeded();
  const auto shown = tasksCardsShown(fixture.window);
  EXPECT_EQ(shown.titles,
            (std::vector<std::string>{"Interview prep", "Reference check", "Payroll"}));
  EXPECT_TRUE(shown.ownRows);

  // Back to today: today's rows in their order, each with its own record's
  // initials, under their section's title, in the frame after the answer.
  fixture.model->updateDate(fixture.test.today());
  fixture.window->layoutIfNeeded();
  EXPECT_FALSE(contains(tasksCardsShown(fixture.window).titles, "Payroll"));
  tasks.answer(homeTestPage({tasksDayCandidateTask(6, "Call Sofia", "Sofia", "Marquez"),
                             tasksDayCandidateTask(7, "Brief Dora", "Dora", "Okafor")},
                            2, 0));
  RunLoop::main().runOneTurn();
  fixture.window->layoutIfNeeded();
  const auto today = tasksCardsShown(fixture.window);
  EXPECT_EQ(today.titles, (std::vector<std::string>{"Call Sofia", "Brief Dora"}));
  EXPECT_TRUE(today.ownRows);
  EXPECT_FALSE(UITesting::findViewsWithText(fixture.window, "UPCOMING (2)").empty());
}

// The home screen with a day of many tasks, turn by turn as the app runs:
// each card binds at once as the table makes it, and a card telling of its
// new height while it is bound makes the table make no cell inside another.
TEST(HomeViewController, ADayOfManyTasksShowsTurnByTurn) {
  HomeTestRoot test;
  auto screen = makeViewController<HomeViewController>(test.root->createHomeViewModel());
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->makeKeyAndVisible();
  window->setRootViewController(screen);
  // Each turn of the main loop, then the frame the app would draw.
  const auto turns = [&] {
    window->layoutIfNeeded();
    while (RunLoop::main().runOneTurn()) window->layoutIfNeeded();
  };
  turns();
  std::vector<TaskItem> day;
  for (int round = 0; round < 3; ++round) {
    for (TaskItem task : TaskItemPreviews::all(test.today())) {
      task.id += 100 * round;
      day.push_back(task);
    }
  }
  std::stable_partition(day.begin(), day.end(), [](const TaskItem& t) { return !t.isCompleted; });
  const auto open =
      std::count_if(day.begin(), day.end(), [](const auto& t) { return !t.isCompleted; });
  test.tasks->answer(homeTestPage(day, open, std::ssize(day) - open, 0, std::ssize(day)));
  turns();
  const auto cards = UITesting::findViews<TasksItemCellView>(window);
  ASSERT_FALSE(cards.empty());
  for (const auto& card : cards) {
    ASSERT_TRUE(card->viewModel);
    EXPECT_EQ(card->titleView->text().value_or(""), card->viewModel->title.get());
  }
}

// A long day makes the models of the rows the table shows, not of every
// task: the cards on screen show the list's own rows, and a row scrolled
// away and back is the model it was.
TEST(TasksListPageViewController, ALongDayMakesTheRowsOnScreen) {
  TasksPageFixture fixture;
  HomeTestRoot::drain();
  std::vector<TaskItem> day;
  for (int id = 1; id <= 300; ++id)
    day.push_back(tasksDayTask(id, "Task " + std::to_string(id), "Acme"));
  fixture.test.tasks->answer(homeTestPage(day, std::ssize(day), 0, 0, std::ssize(day)));
  HomeTestRoot::drain();
  fixture.window->layoutIfNeeded();
  const auto& state = fixture.model->searchState.get();
  const auto made = [&] {
    const auto rows = state.results();
    return std::count_if(rows.begin(), rows.end(),
                         [](const auto& row) { return row.source()->isMade(); });
  };
  UITableView& table = *fixture.page->pageTableView();
  const auto cells = table.visibleCells();
  ASSERT_FALSE(cells.empty());
  EXPECT_LE(made(), 2 * std::ssize(cells));
  const auto top = (*state.recordInSection(0, 0)).shared();
  for (const auto& cell : cells) {
    const auto card = std::dynamic_pointer_cast<TasksItemTableViewCell>(cell);
    ASSERT_TRUE(card && card->cardView->viewModel);
    const auto path = table.indexPathFor(*cell);
    ASSERT_TRUE(path);
    EXPECT_EQ(card->cardView->viewModel,
              (*state.recordInSection(path->section, path->row)).shared());
  }

  table.setContentOffset({0, table.maximumContentOffset().y});
  HomeTestRoot::drain();
  fixture.window->layoutIfNeeded();
  EXPECT_LE(made(), 4 * std::ssize(cells));
  table.setContentOffset({0, table.minimumContentOffset().y});
  HomeTestRoot::drain();
  fixture.window->layoutIfNeeded();
  const auto shown = tasksCardsShown(fixture.window);
  ASSERT_FALSE(shown.titles.empty());
  EXPECT_EQ(shown.titles.front(), "Task 1");
  EXPECT_TRUE(shown.ownRows);
  EXPECT_EQ((*state.recordInSection(0, 0)).shared(), top);
}

// Scrolled down a screen at a time, every card shows a row of the shape it
// was made for, and a card bound again to another row keeps its stack's
// arrangement: the same constraints, none made again.
TEST(TasksListPageViewController, ACardIsReusedOnlyForRowsOfItsShape) {
  TasksPageFixture fixture;
  HomeTestRoot::drain();
  std::vector<TaskItem> day;
  for (int round = 0; round < 6; ++round) {
    for (TaskItem task : TaskItemPreviews::all(fixture.test.today())) {
      task.id += 100 * round;
      task.isCompleted = false;
      day.push_back(task);
    }
  }
  fixture.test.tasks->answer(homeTestPage(day, std::ssize(day), 0, 0, std::ssize(day)));
  HomeTestRoot::drain();
  fixture.window->layoutIfNeeded();
  UITableView& table = *fixture.page->pageTableView();
  ASSERT_EQ(table.numberOfRows(0), static_cast<int>(day.size()));

  std::map<const UITableViewCell*, NSLayoutConstraints> arranged;
  int rebound = 0;
  std::set<std::string> shapes;
  for (int screen = 0; screen < 40 && table.contentOffset().y < table.maximumContentOffset().y;
       ++screen) {
    for (const auto& cell : table.visibleCells()) {
      const auto card = std::dynamic_pointer_cast<TasksItemTableViewCell>(cell);
      ASSERT_TRUE(card && card->cardView->viewModel);
      const TasksItemViewModel& row = *card->cardView->viewModel;
      const auto shape = row.configuration().cellIdentifier;
      EXPECT_EQ(cell->reuseIdentifier().value_or(""), shape);
      shapes.insert(shape);
      const auto& flags = card->cardView->arrangement();
      ASSERT_TRUE(flags);
      EXPECT_EQ(flags->hasPrimary, row.hasPrimary.get());
      EXPECT_EQ(flags->isOverdue, row.isOverdue.get());
      EXPECT_EQ(flags->hasTimeRange, row.hasTimeRange.get());
      EXPECT_EQ(flags->hasPriority, row.hasPriority.get());
      const NSLayoutConstraints& now = card->cardView->stack->arrangementConstraints();
      const auto [seen, first] = arranged.try_emplace(cell.get(), now);
      if (!first) {
        ++rebound;
        EXPECT_EQ(seen->second, now) << shape;
      }
    }
    table.setContentOffset({0, std::min(table.contentOffset().y + table.bounds().height(),
                                        table.maximumContentOffset().y)});
    HomeTestRoot::drain();
    fixture.window->layoutIfNeeded();
  }
  EXPECT_GT(shapes.size(), 2u);
  EXPECT_GT(rebound, 0);
}

// Rows whose tasks are still on their way are drawn as placeholders and
// complete nothing; once their page lands the same cells show the tasks,
// and their checkboxes complete them. Cells scrolled from loaded rows onto
// loading ones and back take the look of the row they show.
TEST(TasksListPageViewController, RowsStillLoadingLookSoUntilTheirTasksArrive) {
  TasksPageFixture fixture;
  HomeTestRoot::drain();
  auto& tasks = *fixture.test.tasks;
  const auto answer = [&](std::size_t request) {
    const int offset = tasks.requests.at(request).offset;
    std::vector<TaskItem> page;
    for (int id = offset + 1; id <= std::min(offset + 10, 30); ++id) {
      page.push_back(tasksDayTask(id, "Task " + std::to_string(id), "Acme"));
    }
    tasks.answers.at(request)->send(homeTestPage(page, 30, 0, offset));
    tasks.answers.at(request)->sendFinished();
    settleListWindow(*fixture.window);
  };
  answer(0);
  UITableView& table = *fixture.page->pageTableView();
  const auto loaded = [&] { return fixture.model->searchState.get().numberOfRecordsInSection(0); };
  EXPECT_TRUE(expectPlaceholdersPastLoadedRows<TasksItemViewModel>(table, loaded()).empty());

  // Scrolled onto rows not loaded yet, while their page is on its way.
  const auto waiting =
      scrollOntoPlaceholders<TasksItemViewModel>(table, 12, *fixture.window, loaded);
  ASSERT_FALSE(waiting.empty());

  // A placeholder's checkbox stands for no task (its row's id is the
  // row's index, 14, which is another task's): disabled, a tap on it goes
  // to the row, which neither highlights nor opens; and sent its action
  // all the same, it completes nothing.
  const auto placeholder =
      std::dynamic_pointer_cast<TasksItemTableViewCell>(table.cellForRow({0, 14}));
  ASSERT_TRUE(placeholder);
  EXPECT_FALSE(placeholder->cardView->toggleButton->isEnabled());
  expectPlaceholderRowTakesNoTap(table, *fixture.window, 14);
  placeholder->cardView->toggleButton->sendActions(UIControl::Event::touchUpInside());
  HomeTestRoot::drain();
  EXPECT_FALSE(placeholder->cardView->viewModel->isCompleted.get());
  EXPECT_TRUE(tasks.completions.empty());
  EXPECT_FALSE(fixture.model->selectedItem.get().isSelected());

  answer(1);
  ASSERT_EQ(loaded(), 20);
  EXPECT_EQ(tasksCardsShown(fixture.window).titles.front(), "Task 13");
  // The row's task arrived: its checkbox is enabled and a tap on it
  // completes that task.
  const auto arrived = std::dynamic_pointer_cast<TasksItemTableViewCell>(table.cellForRow({0, 14}));
  ASSERT_TRUE(arrived);
  const auto& checkbox = arrived->cardView->toggleButton;
  EXPECT_TRUE(checkbox->isEnabled());
  const RowTouch completing = touchRow(*fixture.window, table, {0, 14}, middleInWindow(*checkbox));
  EXPECT_EQ(completing.target, checkbox);
  EXPECT_TRUE(arrived->cardView->viewModel->isCompleted.get());
  EXPECT_EQ(tasks.completions, (std::vector<std::pair<std::int64_t, bool>>{{15, true}}));
  expectRecordsUpToTheTop<TasksItemViewModel>(table, *fixture.window, loaded);
  EXPECT_TRUE(tasksCardsShown(fixture.window).ownRows);
}

// The day's first page lands with its request still counted, and the table
// asks for the next from within it: while that one loads, and while a
// task's completion is being sent, the list moves under a finger.
TEST(TasksListPageViewController, TheDayMovesUnderAFingerWhilePagesAndCompletionsAreSent) {
  TasksPageFixture fixture;
  HomeTestRoot::drain();
  auto& tasks = *fixture.test.tasks;
  // The day's twenty tasks from `offset`, answering the last request.
  const auto answerFrom = [&](std::int64_t offset) {
    std::vector<TaskItem> items;
    for (std::int64_t id = offset + 1; id <= offset + 10; ++id) items.push_back(homeTestTask(id));
    tasks.answer(homeTestPage(items, 20, 0, offset));
    settleListWindow(*fixture.window);
  };
  UITableView& table = *fixture.page->pageTableView();
  EXPECT_FALSE(fixture.page->view()->isUserInteractionEnabled());  // nothing shown yet
  answerFrom(0);
  ASSERT_EQ(tasks.requests.size(), 2u);
  ASSERT_TRUE(fixture.model->isBusy.get());
  {
    SCOPED_TRACE("the next page loading");
    expectListMovesUnderAFinger(table, *fixture.window);
  }
  answerFrom(10);
  ASSERT_FALSE(fixture.model->isBusy.get());
  fixture.model->toggleCompletion(3, true);
  HomeTestRoot::drain();
  ASSERT_EQ(tasks.completions.size(), 1u);
  ASSERT_TRUE(fixture.model->isBusy.get());
  {
    SCOPED_TRACE("a completion being sent");
    expectListMovesUnderAFinger(table, *fixture.window);
  }
}
