// The day's task page on screen: the footer's looks and when it hides, the
// section titles over the rows, and pictures of the page and of the sample
// rows, kept next to the test program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Home/HomeTestRoot.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/HomeViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemCellViewPreviews.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewController.h"

namespace {

std::string tasksPagePicture(const std::string& name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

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
  EXPECT_TRUE(fixture.footer->isHidden());  // until the first state arrives
  EXPECT_EQ(fixture.footer->titleView->text(), "DUMMY");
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
  int taps = 0;
  fixture.model->handleFooterViewActionButtonTapped = [&] { ++taps; };
  fixture.footer->actionButton->sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(taps, 1);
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
  std::string error;
  EXPECT_TRUE(
      ViewRenderer::writePNG(*fixture.window, tasksPagePicture("tasks-page.png"), 2, &error))
      << error;
}

TEST(TasksItemCellView, TheSampleRowsAsPictures) {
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
    EXPECT_TRUE(ViewRenderer::writePNG(
        *window, tasksPagePicture("task-rows-" + std::to_string(pane++) + ".png"), 2));
  }
}

TEST(HomeViewController, ThePicture) {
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
  EXPECT_TRUE(ViewRenderer::writePNG(*window, tasksPagePicture("home-tasks.png"), 2));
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
