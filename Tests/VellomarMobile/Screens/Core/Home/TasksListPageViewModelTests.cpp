// The day's task page: the requests a day, a filter, a page and a refresh
// send, the sections and their titles, the footer caption, and the
// completion and deletion its rows ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"
#include "Tests/VellomarMobile/Screens/Core/Home/HomeTestRoot.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInput.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewModel.h"

namespace {

std::string tasksPageIso(Date date) {
  return Formatting::iso8601FractionalSeconds()->string(date);
}

std::vector<std::int64_t> tasksPageIds(const TasksSearchState& state, std::int64_t section) {
  std::vector<std::int64_t> ids;
  for (std::int64_t row = 0; row < state.numberOfRecordsInSection(section); ++row) {
    ids.push_back((*state.recordInSection(section, row))->id.get());
  }
  return ids;
}

std::string upper(const std::string& key) {
  return uppercased(Translatable::localized(key));
}

TEST(TasksListPageViewModel, ADayAsksForItsFirstPageAndFillsTheTwoSections) {
  HomeTestRoot test;
  TaskFilter filter{
      .viewOverdue = true, .viewCompleted = true, .sortOrder = VellomarAPI::UserTaskSort::priority};
  test.root->settingsController()->setTaskFilter(filter);
  auto page = test.root->createTasksListPageViewModel(1, test.today());
  // Asked for at once: the page shows the day's search from its first frame.
  EXPECT_EQ(test.tasks->requests.size(), 1u);
  HomeTestRoot::drain();

  ASSERT_EQ(test.tasks->requests.size(), 1u);
  const TasksRequest& request = test.tasks->requests[0];
  const Date today = test.today();
  EXPECT_EQ(tasksPageIso(request.start), tasksPageIso(today));
  EXPECT_EQ(tasksPageIso(request.end),
            tasksPageIso(nextDay(today, test.root->dateController()->calendar)));
  EXPECT_EQ(tasksPageIso(request.overdue), tasksPageIso(today));
  EXPECT_TRUE(request.includeCompleted);
  EXPECT_TRUE(request.includeOverdue);
  EXPECT_EQ(request.orderBy, VellomarAPI::UserTaskSort::priority);
  EXPECT_EQ(request.offset, 0);
  EXPECT_EQ(request.limit, 10);
  EXPECT_TRUE(page->searchState.get().isSearching());
  EXPECT_TRUE(page->isBusy.get());

  test.tasks->answer(homeTestPage({homeTestTask(1), homeTestTask(2), homeTestTask(3, true)}, 2, 1));
  HomeTestRoot::drain();
  const auto& state = page->searchState.get();
  EXPECT_EQ(tasksPageIds(state, 0), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(tasksPageIds(state, 1), (std::vector<std::int64_t>{3}));
  EXPECT_FALSE(page->isBusy.get());
  EXPECT_EQ(page->leadingTitleTexts.get(),
            (std::vector<std::string>{upper("tasksview-search-title-upcoming") + " (2)",
                                      upper("tasksview-search-title-completed") + " (1)"}));
  EXPECT_EQ(page->footerDate.get(),
            Translatable::localized("tasksfooterview-title",
                                    Translatable::localized("tasksfooterview-today")));
}

TEST(TasksListPageViewModel, AnEmptySectionHasNoTitleAndAnotherDayItsOwnCaption) {
  HomeTestRoot test;
  auto page = test.root->createTasksListPageViewModel(1, test.today());
  HomeTestRoot::drain();
  test.tasks->answer(homeTestPage({homeTestTask(1)}, 1, 0));
  HomeTestRoot::drain();
  EXPECT_EQ(page->leadingTitleTexts.get(),
            (std::vector<std::string>{upper("tasksview-search-title-upcoming") + " (1)", ""}));

  const Date tomorrow = nextDay(test.today(), test.root->dateController()->calendar);
  page->updateDate(tomorrow);
  page->updateDate(tomorrow);  // the same day twice: one search
  HomeTestRoot::drain();
  EXPECT_EQ(test.tasks->requests.size(), 2u);
  EXPECT_EQ(tasksPageIso(test.tasks->requests[1].start), tasksPageIso(tomorrow));
  EXPECT_EQ(page->footerDate.get(),
            Translatable::localized("tasksfooterview-title",
                                    Formatting::tasksFooterDateFormatter()->string(tomorrow)));
}

TEST(TasksListPageViewModel, ARefreshOfTwentyRowsIsOneRequestForThirty) {
  HomeTestRoot test;
  auto page = test.root->createTasksListPageViewModel(1, test.today());
  HomeTestRoot::drain();
  std::vector<TaskItem> first, second;
  for (int i = 0; i < 10; ++i) first.push_back(homeTestTask(i));
  for (int i = 10; i < 20; ++i) second.push_back(homeTestTask(i));
  test.tasks->answer(homeTestPage(first, 25, 0));
  HomeTestRoot::drain();

  page->searchNext();
  page->searchNext();  // the same filter is in flight: no second request
  ASSERT_EQ(test.tasks->requests.size(), 2u);
  EXPECT_EQ(test.tasks->requests[1].offset, 10);
  EXPECT_EQ(test.tasks->requests[1].limit, 10);
  test.tasks->answer(homeTestPage(second, 25, 0, 10, 10));
  HomeTestRoot::drain();
  EXPECT_EQ(page->searchState.get().count(), 20);

  page->searchRefresh();
  ASSERT_EQ(test.tasks->requests.size(), 3u);
  EXPECT_EQ(test.tasks->requests[2].offset, 0);
  EXPECT_EQ(test.tasks->requests[2].limit, 30);
  // The rows stay on screen until the answer replaces them.
  EXPECT_EQ(page->searchState.get().count(), 20);
}

TEST(TasksListPageViewModel, AFailedPageEmptiesTheListAndShowsTheToast) {
  HomeTestRoot test;
  test.recordToasts();
  auto page = test.root->createTasksListPageViewModel(1, test.today());
  HomeTestRoot::drain();
  test.tasks->answer(homeTestPage({homeTestTask(1)}, 11, 0));
  HomeTestRoot::drain();
  page->searchNext();
  test.tasks->answers.back()->sendFailure(NetworkError::badNetwork());
  HomeTestRoot::drain();
  EXPECT_TRUE(std::holds_alternative<TasksSearchState::none>(page->searchState.get().value));
  EXPECT_EQ(test.toasts.size(), 1u);
  EXPECT_FALSE(page->isBusy.get());
}

TEST(TasksListPageViewModel, ARowToggleRunsTheCompletionAndReloadsWithoutSearching) {
  HomeTestRoot test;
  auto page = test.root->createTasksListPageViewModel(1, test.today());
  HomeTestRoot::drain();
  test.tasks->answer(homeTestPage({homeTestTask(7), homeTestTask(8)}, 2, 0));
  HomeTestRoot::drain();
  auto row = *page->searchState.get().recordInSection(0, 0);

  std::vector<std::any> posted;
  auto observation = NotificationCenter::defaultCenter()->addObserver(
      AppNotifications::taskCompletion(),
      [&](const Notification& notification) { posted.push_back(notification.object); });
  std::optional<bool> told;
  row->toggleCompletion([&](bool completed) { told = completed; });
  EXPECT_TRUE(row->isCompleted.get());
  EXPECT_EQ(told, true);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(std::any_cast<std::shared_ptr<TasksItemViewModel>>(posted[0]), row.shared());
  ASSERT_EQ(test.tasks->completions.size(), 1u);
  EXPECT_EQ(test.tasks->completions[0], (std::pair<std::int64_t, bool>{7, true}));

  test.tasks->completionAnswers[0]->send(UpdateUserTaskCompletion{});
  test.tasks->completionAnswers[0]->sendFinished();
  HomeTestRoot::drain();
  ASSERT_EQ(test.tasks->requests.size(), 2u);
  EXPECT_EQ(test.tasks->requests[1].offset, 0);
  EXPECT_EQ(test.tasks->requests[1].limit, 12);
  EXPECT_FALSE(page->searchState.get().isSearching());

  // The reload moves the task to the completed section.
  test.tasks->answer(homeTestPage({homeTestTask(8), homeTestTask(7, true)}, 1, 1, 0, 12));
  HomeTestRoot::drain();
  EXPECT_EQ(tasksPageIds(page->searchState.get(), 0), (std::vector<std::int64_t>{8}));
  EXPECT_EQ(tasksPageIds(page->searchState.get(), 1), (std::vector<std::int64_t>{7}));
}

// What the list shows: each section's tasks with their flags, and whether
// it is searching.
std::string tasksPageShown(const TasksSearchState& state) {
  std::string shown = state.isSearching() ? "searching" : "";
  for (std::int64_t section = 0; section < 2; ++section) {
    shown += " |";
    for (std::int64_t row = 0; row < state.numberOfRecordsInSection(section); ++row) {
      const auto task = *state.recordInSection(section, row);
      shown += " " + std::to_string(task->id.get()) + (task->isCompleted.get() ? "x" : "");
    }
  }
  return shown;
}

// The day's first page: tasks 1-9 open and 50 done, of 24 open and 1 done.
TasksByDateRange tasksDayFirstPage(std::int64_t limit = 10) {
  std::vector<TaskItem> tasks;
  for (int id = 1; id <= 9; ++id) tasks.push_back(homeTestTask(id));
  tasks.push_back(homeTestTask(50, true));
  return homeTestPage(tasks, 24, 1, 0, limit);
}

// A completion, a reopening and a deletion, from the row or from the task's
// detail screen, asked for whatever the page is doing: each reaches the
// service once, after the change before it is answered; a page that was on
// its way meanwhile is never shown (it may hold the task as it was), and
// once the change is answered the list is loaded again.
TEST(TasksListPageViewModel, ATaskChangeIsSentOnceWhateverThePageIsDoing) {
  enum class Moment {
    idle,
    nextPage,
    nextPageNotShownYet,
    refresh,
    reload,
    anotherChange,
    twoOtherChanges
  };
  enum class Change { complete, reopen, remove, completeFromDetail, removeFromDetail };
  const char* momentNames[] = {"idle",   "next page",      "next page not shown yet", "refresh",
                               "reload", "another change", "two other changes"};
  const char* changeNames[] = {"complete", "reopen", "delete", "complete from detail",
                               "delete from detail"};
  // With one page shown and with two: the reload asks for the rows shown
  // and a page more, not for a set number of pages.
  for (const int shown : {10, 20}) {
    for (auto moment :
         {Moment::idle, Moment::nextPage, Moment::nextPageNotShownYet, Moment::refresh,
          Moment::reload, Moment::anotherChange, Moment::twoOtherChanges}) {
      for (auto change : {Change::complete, Change::reopen, Change::remove,
                          Change::completeFromDetail, Change::removeFromDetail}) {
        SCOPED_TRACE(std::to_string(shown) + " rows shown, " +
                     momentNames[static_cast<int>(moment)] + ", " +
                     changeNames[static_cast<int>(change)]);
        HomeTestRoot test;
        auto page = test.root->createTasksListPageViewModel(1, test.today());
        HomeTestRoot::drain();
        test.tasks->answer(tasksDayFirstPage());
        HomeTestRoot::drain();
        if (shown == 20) {
          std::vector<TaskItem> second;
          for (int id = 11; id <= 20; ++id) second.push_back(homeTestTask(id));
          page->searchNext();
          test.tasks->answer(homeTestPage(second, 24, 1, 10, 10));
          HomeTestRoot::drain();
        }
        const auto& state = page->searchState;
        ASSERT_EQ(state.get().count(), shown);
        const std::size_t loaded = test.tasks->requests.size();
        auto open = *state.get().recordInSection(0, 0);
        auto other = *state.get().recordInSection(0, 1);
        auto third = *state.get().recordInSection(0, 2);
        auto done = *state.get().recordInSection(1, 0);
        // The page after those shown, as it was.
        const auto nextPage =
            homeTestPage({homeTestTask(shown + 1), homeTestTask(shown + 2)}, 24, 1, shown, 10);

        // The task's detail screen, open before the moment comes.
        std::shared_ptr<TaskDetailViewModel> detail;
        if (change == Change::completeFromDetail || change == Change::removeFromDetail) {
          detail = page->createTaskDetailViewModel(open.shared());
          HomeTestRoot::drain();
        }

        std::vector<std::pair<std::int64_t, bool>> completions;
        std::vector<std::int64_t> deletions;
        switch (moment) {
          case Moment::idle:
            break;
          case Moment::nextPage:
            page->searchNext();
            break;
          case Moment::nextPageNotShownYet:
            page->searchNext();
            test.tasks->answer(nextPage);
            break;
          case Moment::refresh:
            page->searchRefresh();
            break;
          case Moment::reload:
            page->searchReset();
            break;
          case Moment::anotherChange:
            other->toggleCompletion();
            completions.emplace_back(2, true);
            break;
          case Moment::twoOtherChanges:
            other->toggleCompletion();
            third->toggleCompletion();
            completions.emplace_back(2, true);
            completions.emplace_back(3, true);
            break;
        }
        const bool pageInFlight = test.tasks->requests.size() == loaded + 1;
        const std::size_t requestsAsked = test.tasks->requests.size();
        const std::size_t changesBefore = completions.size();

        switch (change) {
          case Change::complete:
            open->toggleCompletion();
            break;
          case Change::reopen:
            done->toggleCompletion();
            break;
          case Change::remove:
            open->deleteAction([] {});
            break;
          case Change::completeFromDetail:
            detail->toggleCompletion();
            break;
          case Change::removeFromDetail:
            detail->deleteTaskAction();
            test.root->alertController()->dismiss();
            break;
        }
        if (change == Change::remove || change == Change::removeFromDetail) {
          deletions.push_back(1);
        } else {
          completions.emplace_back(change == Change::reopen ? 50 : 1, change != Change::reopen);
        }
        const std::string shownBefore = tasksPageShown(state.get());
        // The row shows the change at once.
        if (change == Change::reopen) {
          EXPECT_FALSE(done->isCompleted.get());
        } else if (change != Change::remove && change != Change::removeFromDetail) {
          EXPECT_TRUE(open->isCompleted.get());
        }
        EXPECT_TRUE(page->isBusy.get());

        // The page on its way lands late, holding the tasks as they were.
        if (pageInFlight && moment != Moment::nextPageNotShownYet) {
          test.tasks->answer(moment == Moment::nextPage
                                 ? nextPage
                                 : tasksDayFirstPage(moment == Moment::refresh ? shown + 10 : 10));
        }
        HomeTestRoot::drain();
        EXPECT_EQ(tasksPageShown(state.get()), shownBefore);

        // One change on its way at a time, in the order asked: each sent
        // once the one before it is answered.
        for (std::size_t answered = 0; answered < changesBefore; ++answered) {
          EXPECT_EQ(test.tasks->completions,
                    decltype(completions)(completions.begin(),
                                          completions.begin() + static_cast<long>(answered) + 1));
          EXPECT_TRUE(test.tasks->deletions.empty());
          test.tasks->completionAnswers[answered]->send(UpdateUserTaskCompletion{});
          test.tasks->completionAnswers[answered]->sendFinished();
          HomeTestRoot::drain();
        }
        ASSERT_EQ(test.tasks->completions, completions);
        ASSERT_EQ(test.tasks->deletions, deletions);
        EXPECT_EQ(test.tasks->requests.size(), requestsAsked);

        if (deletions.empty()) {
          test.tasks->completionAnswers.back()->send(UpdateUserTaskCompletion{});
          test.tasks->completionAnswers.back()->sendFinished();
        } else {
          test.tasks->deletionAnswers.back()->send(DeleteUserTask{});
          test.tasks->deletionAnswers.back()->sendFinished();
        }
        HomeTestRoot::drain();
        // Loaded again, once: as far as shown and a page more, or the day's
        // first page where none was shown.
        ASSERT_EQ(test.tasks->requests.size(), requestsAsked + 1);
        EXPECT_EQ(test.tasks->requests.back().offset, 0);
        EXPECT_EQ(test.tasks->requests.back().limit, moment == Moment::reload ? 10 : shown + 10);
        EXPECT_EQ(test.tasks->completions, completions);
        EXPECT_EQ(test.tasks->deletions, deletions);
      }
    }
  }
}

// A refresh, a load from scratch or another day asked for while a change
// is on its way cancels nothing: the change is answered, and the load asked
// for then follows, once.
TEST(TasksListPageViewModel, ALoadAskedWhileAChangeIsOnItsWayWaitsForIt) {
  enum class Load { refresh, reset, anotherDay };
  for (auto load : {Load::refresh, Load::reset, Load::anotherDay}) {
    SCOPED_TRACE(static_cast<int>(load));
    HomeTestRoot test;
    auto page = test.root->createTasksListPageViewModel(1, test.today());
    HomeTestRoot::drain();
    test.tasks->answer(tasksDayFirstPage());
    HomeTestRoot::drain();
    auto open = *page->searchState.get().recordInSection(0, 0);
    open->toggleCompletion();
    const Date tomorrow = nextDay(test.today(), test.root->dateController()->calendar);
    switch (load) {
      case Load::refresh:
        page->searchRefresh();
        break;
      case Load::reset:
        page->searchReset();
        break;
      case Load::anotherDay:
        page->updateDate(tomorrow);
        break;
    }
    HomeTestRoot::drain();
    EXPECT_EQ(test.tasks->requests.size(), 1u);
    test.tasks->completionAnswers[0]->send(UpdateUserTaskCompletion{});
    test.tasks->completionAnswers[0]->sendFinished();
    HomeTestRoot::drain();
    ASSERT_EQ(test.tasks->requests.size(), 2u);
    const auto& request = test.tasks->requests[1];
    EXPECT_EQ(request.offset, 0);
    EXPECT_EQ(request.limit, load == Load::refresh ? 20 : 10);
    EXPECT_EQ(tasksPageIso(request.start),
              tasksPageIso(load == Load::anotherDay ? tomorrow : test.today()));
    EXPECT_EQ(test.tasks->completions, (std::vector<std::pair<std::int64_t, bool>>{{1, true}}));
  }
}

// A change the service refuses shows the toast, a change behind it is
// still sent, and once the last change is answered, refused or not, the
// reload shows the task as the service holds it (the refused completion's
// row open again).
TEST(TasksListPageViewModel, ARefusedChangeIsToldAndTheListShowsWhatTheServiceHolds) {
  enum class Refused { firstOfTwo, lastOfTwo, theOnlyOne };
  for (auto refused : {Refused::firstOfTwo, Refused::lastOfTwo, Refused::theOnlyOne}) {
    SCOPED_TRACE(refused == Refused::firstOfTwo  ? "the first of two refused"
                 : refused == Refused::lastOfTwo ? "the last of two refused"
                                                 : "the only change refused");
    HomeTestRoot test;
    test.recordToasts();
    auto page = test.root->createTasksListPageViewModel(1, test.today());
    HomeTestRoot::drain();
    test.tasks->answer(tasksDayFirstPage());
    HomeTestRoot::drain();
    auto open = *page->searchState.get().recordInSection(0, 0);
    auto other = *page->searchState.get().recordInSection(0, 1);
    // The completion of task 1 is refused; task 2 is deleted before or
    // after it.
    if (refused == Refused::lastOfTwo) other->deleteAction([] {});
    open->toggleCompletion();
    if (refused == Refused::firstOfTwo) other->deleteAction([] {});
    EXPECT_TRUE(open->isCompleted.get());
    if (refused == Refused::lastOfTwo) {
      test.tasks->deletionAnswers[0]->send(DeleteUserTask{});
      test.tasks->deletionAnswers[0]->sendFinished();
      HomeTestRoot::drain();
      EXPECT_EQ(test.tasks->requests.size(), 1u);
    }
    ASSERT_EQ(test.tasks->completions.size(), 1u);
    test.tasks->completionAnswers[0]->sendFailure(NetworkError::badNetwork());
    HomeTestRoot::drain();
    EXPECT_EQ(test.toasts.size(), 1u);
    if (refused == Refused::firstOfTwo) {
      ASSERT_EQ(test.tasks->deletions, (std::vector<std::int64_t>{2}));
      EXPECT_EQ(test.tasks->requests.size(), 1u);
      test.tasks->deletionAnswers[0]->send(DeleteUserTask{});
      test.tasks->deletionAnswers[0]->sendFinished();
      HomeTestRoot::drain();
    }
    ASSERT_EQ(test.tasks->requests.size(), 2u);
    EXPECT_EQ(test.tasks->requests[1].offset, 0);
    EXPECT_EQ(test.tasks->requests[1].limit, 20);
    std::vector<TaskItem> held;
    for (int id = 1; id <= 9; ++id) {
      if (id != 2 || refused == Refused::theOnlyOne) held.push_back(homeTestTask(id));
    }
    held.push_back(homeTestTask(50, true));
    test.tasks->answer(homeTestPage(held, refused == Refused::theOnlyOne ? 24 : 23, 1, 0, 20));
    HomeTestRoot::drain();
    EXPECT_EQ(tasksPageShown(page->searchState.get()), refused == Refused::theOnlyOne
                                                           ? " | 1 2 3 4 5 6 7 8 9 | 50x"
                                                           : " | 1 3 4 5 6 7 8 9 | 50x");
    EXPECT_FALSE(page->isBusy.get());
    EXPECT_EQ(test.toasts.size(), 1u);
  }
}

TEST(TasksListPageViewModel, TheFilterPickerStoresTheChoiceAndSearchesAgain) {
  HomeTestRoot test;
  auto page = test.root->createTasksListPageViewModel(1, test.today());
  HomeTestRoot::drain();
  test.tasks->answer(homeTestPage({homeTestTask(1)}, 1, 0));
  HomeTestRoot::drain();
  auto selector = test.root->selectorController();
  page->trailingTitleTapped(0);
  ASSERT_TRUE(selector->selectorMessage.get().has_value());

  const TaskFilter chosen{.viewOverdue = false, .viewCompleted = true};
  selector->choose(SelectorChoice{SelectorChoice::taskFilter{chosen}});
  HomeTestRoot::drain();
  EXPECT_EQ(test.root->settingsController()->taskFilter(), chosen);
  ASSERT_EQ(test.tasks->requests.size(), 2u);
  EXPECT_TRUE(test.tasks->requests[1].includeCompleted);
  EXPECT_FALSE(test.tasks->requests[1].includeOverdue);
  EXPECT_EQ(page->trailingTitleTexts.get()[0], uppercased(chosen.filterTitle(), Locale::current()));
}

TEST(TasksListPageViewModel, AnAddedTaskOnTheDayReloadsFromScratch) {
  HomeTestRoot test;
  auto page = test.root->createTasksListPageViewModel(1, test.today());
  HomeTestRoot::drain();
  test.tasks->answer(homeTestPage({homeTestTask(1)}, 1, 0));
  HomeTestRoot::drain();

  // No task input: a reload of the list as it is.
  NotificationCenter::defaultCenter()->post(AppNotifications::taskAdded());
  EXPECT_FALSE(page->searchState.get().isSearching());
  EXPECT_EQ(test.tasks->requests.back().limit, 11);
  test.tasks->answer(homeTestPage({homeTestTask(1)}, 1, 0));
  HomeTestRoot::drain();

  VellomarAPI::UserTaskInput input{InputDict{}};
  input.setStartAt(
      Formatting::iso8601FractionalSeconds()->string(test.root->dateController()->now()));
  NotificationCenter::defaultCenter()->post(AppNotifications::taskAdded(), input);
  EXPECT_TRUE(page->searchState.get().isSearching());
  EXPECT_EQ(test.tasks->requests.back().limit, 10);
}

// A task saved while the day's list loads: that load may have been asked
// for before the task was saved, so the day is asked for again, and the
// answer to the last request is what the list shows. A refresh in the
// meantime leaves the load to go on.
TEST(TasksListPageViewModel, ATaskSavedWhileTheDayLoadsIsInTheListThatFollows) {
  enum class Loading { firstPage, reloadAfterAnAddedTask };
  for (const auto loading : {Loading::firstPage, Loading::reloadAfterAnAddedTask}) {
    SCOPED_TRACE(loading == Loading::firstPage ? "first page" : "reload after an added task");
    HomeTestRoot test;
    auto page = test.root->createTasksListPageViewModel(1, test.today());
    HomeTestRoot::drain();
    VellomarAPI::UserTaskInput input{InputDict{}};
    input.setStartAt(
        Formatting::iso8601FractionalSeconds()->string(test.root->dateController()->now()));
    if (loading == Loading::reloadAfterAnAddedTask) {
      test.tasks->answer(homeTestPage({homeTestTask(1)}, 1, 0));
      HomeTestRoot::drain();
      NotificationCenter::defaultCenter()->post(AppNotifications::taskAdded(), input);
    }
    const auto asked = test.tasks->requests.size();
    ASSERT_TRUE(page->searchState.get().isSearching());

    page->searchRefresh();
    EXPECT_EQ(test.tasks->requests.size(), asked);
    NotificationCenter::defaultCenter()->post(AppNotifications::taskAdded(), input);
    HomeTestRoot::drain();
    ASSERT_EQ(test.tasks->requests.size(), asked + 1);
    const TasksRequest& request = test.tasks->requests.back();
    EXPECT_EQ(tasksPageIso(request.start), tasksPageIso(test.today()));
    EXPECT_EQ(request.offset, 0);
    EXPECT_EQ(request.limit, 10);
    EXPECT_TRUE(page->searchState.get().isSearching());

    test.tasks->answer(homeTestPage({homeTestTask(1), homeTestTask(2)}, 2, 0));
    HomeTestRoot::drain();
    EXPECT_EQ(tasksPageIds(page->searchState.get(), 0), (std::vector<std::int64_t>{1, 2}));
    EXPECT_FALSE(page->isBusy.get());
  }
}

// The day's rows hold their tasks and make a row's model when it is first
// read: a row read again, and after the next page is added, is the same
// model; a row first read after a reload shows the reload's task, and goes
// to the section of its flag there.
TEST(TasksListPageViewModel, ARowIsMadeWhenFirstReadAndKeptFromThen) {
  HomeTestRoot test;
  auto page = test.root->createTasksListPageViewModel(1, test.today());
  HomeTestRoot::drain();
  std::vector<TaskItem> first, second;
  for (int id = 1; id <= 10; ++id) first.push_back(homeTestTask(id));
  for (int id = 11; id <= 20; ++id) second.push_back(homeTestTask(id));
  test.tasks->answer(homeTestPage(first, 20, 0));
  HomeTestRoot::drain();
  const auto madeRows = [&] {
    std::vector<std::int64_t> made;
    for (const auto& row : page->searchState.get().results()) {
      if (row.source()->isMade()) made.push_back(row.source()->item()->id.get());
    }
    return made;
  };
  EXPECT_TRUE(madeRows().empty());
  const auto row = (*page->searchState.get().recordInSection(0, 2)).shared();
  EXPECT_EQ((*page->searchState.get().recordInSection(0, 2)).shared(), row);
  EXPECT_EQ(madeRows(), std::vector<std::int64_t>{3});

  page->searchNext();
  test.tasks->answer(homeTestPage(second, 20, 0, 10, 10));
  HomeTestRoot::drain();
  EXPECT_EQ((*page->searchState.get().recordInSection(0, 2)).shared(), row);
  EXPECT_EQ(madeRows(), std::vector<std::int64_t>{3});

  // Task 15 changed elsewhere, task 3 completed: the reload's rows.
  NotificationCenter::defaultCenter()->post(AppNotifications::taskUpdated());
  ASSERT_EQ(test.tasks->requests.back().limit, 30);
  std::vector<TaskItem> reloaded;
  for (int id = 1; id <= 20; ++id) {
    if (id != 3) reloaded.push_back(homeTestTask(id));
  }
  reloaded[13].title = "Call the client back";
  reloaded.push_back(homeTestTask(3, true));
  test.tasks->answer(homeTestPage(reloaded, 19, 1, 0, 30));
  HomeTestRoot::drain();
  const auto& state = page->searchState.get();
  EXPECT_TRUE(madeRows().empty());
  EXPECT_EQ((*state.recordInSection(0, 13))->title.get(), "Call the client back");
  EXPECT_EQ(tasksPageIds(state, 1), std::vector<std::int64_t>{3});
  EXPECT_TRUE((*state.recordInSection(1, 0))->isCompleted.get());
}

// The service's offsets and totals are 32-bit: a page whose numbers it cannot
// mean keeps its rows, shows one error and asks for no further page.
TEST(TasksListPageViewModel, APageOutsideThePagingRangeEndsThePagingWithAnError) {
  struct Case {
    std::int64_t open, completed, offset;
  };
  const Case cases[] = {{2147483647, 5, 0}, {25, 0, 2147483640}, {-1, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.open << " " << c.completed << " " << c.offset);
    HomeTestRoot test;
    test.recordToasts();
    auto page = test.root->createTasksListPageViewModel(1, test.today());
    HomeTestRoot::drain();
    test.tasks->answer(homeTestPage({homeTestTask(1)}, c.open, c.completed, c.offset));
    HomeTestRoot::drain();
    EXPECT_EQ(tasksPageIds(page->searchState.get(), 0), std::vector<std::int64_t>{1});
    EXPECT_TRUE(page->searchState.get().finishedLoading());
    EXPECT_EQ(test.toasts.size(), 1u);
    page->searchNext();
    EXPECT_EQ(test.tasks->requests.size(), 1u);
  }
}

}  // namespace
