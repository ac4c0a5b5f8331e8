// The app's home screen with a day of 200 tasks, drawn as the desktop window
// draws it: the real root and home controllers over the tests' scripted
// facade, whose first task request is answered with the whole day at once
// (long titles, linked records, times and priorities in turn).
//   BM_HomeFirstFrame         the home screen made, its day loaded, laid out
//                             and drawn once
//   BM_HomeScrollByOneScreen  the day's list moves down by one screen per
//                             frame (every row on screen is new), back to the
//                             top at the end; the second argument is the
//                             number of screens scrolled before the timing
//                             (0 and 20: rows met for the first time; 40:
//                             round to the top again)
//   BM_HomeSteadyFrame        a turn of the main loop with nothing changed,
//                             and the frame the window host makes of it
//                             (none: nothing is drawn again)
//   BM_HomeRedrawnFrame       the same screen drawn again whole
//   BM_HomeLabelChangedFrame  one label's text changed, and the frame drawn
//   BM_HomeSelectorSheet      the create-new selector sheet opened over the
//                             screen and drawn (first_ms: its first opening
//                             in the process)
//   BM_TaskEditorFirstFrame   the task editor pushed from the sheet's task
//                             command and drawn
// Each prints its budget beside its figure (`budget_ms`, Benchmarks/
// WindowFrames.h): a first frame has 100 ms, a frame 8 ms at 2x and 12 ms
// at 3x (smooth at 120 Hz), a turn with nothing changed 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Benchmarks/WindowFrames.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Home/HomeTestRoot.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Screens/Home/HomeViewController.h"
#include "VellomarMobile/Screens/Home/HomeViewModel.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemCellViewPreviews.h"

namespace {

constexpr int kTasks = 200;

// A day of `kTasks` tasks, each one of the sample rows with a long title of
// its own.
std::vector<TaskItem> benchmarkDay(Date today) {
  const std::vector<TaskItem> samples = TaskItemPreviews::all(today);
  std::vector<TaskItem> day;
  for (int i = 0; i < kTasks; ++i) {
    TaskItem task = samples[static_cast<std::size_t>(i) % samples.size()];
    task.id = i + 1;
    task.title = "Task " + std::to_string(i + 1) +
                 ": call the client back about the outstanding invoices and agree on a date";
    task.isCompleted = false;
    day.push_back(std::move(task));
  }
  return day;
}

// The scripted facade answering every task request at once: the first with
// the whole day, later pages with nothing more; the Interviews tab's
// request with a day of none (unanswered, it failed, and the screen timed
// showed the error's toast over its bar).
class DayOfTasksAPIController : public TasksAPIController {
 public:
  using TasksAPIController::TasksAPIController;

  std::vector<TaskItem> day;

  AnyPublisher<InterviewsByDateRange, NetworkError> interviewsPublisher(Date, Date, int offset,
                                                                        int limit) override {
    return Just(InterviewsByDateRange{.offset = offset, .limit = limit, .total = 0})
        .setFailureType<NetworkError>();
  }

  AnyPublisher<TasksByDateRange, NetworkError> tasksPublisher(Date, Date, Date, bool, bool,
                                                              VellomarAPI::UserTaskSort, int offset,
                                                              int) override {
    std::vector<TaskItem> items;
    if (offset == 0) items = day;
    const auto total = static_cast<std::int64_t>(day.size());
    return Just(homeTestPage(std::move(items), total, 0, offset, total))
        .setFailureType<NetworkError>();
  }
};

// The home screen under the window's root controller, as the app shows it
// once signed in, with the day loaded and laid out.
struct HomeScreen {
  ScreensTestRoot test;
  std::shared_ptr<DayOfTasksAPIController> tasks =
      std::make_shared<DayOfTasksAPIController>(test.root->unowned());
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
  std::shared_ptr<RootViewController> root;
  std::shared_ptr<HomeViewModel> model;

  HomeScreen() {
    tasks->day = benchmarkDay(test.root->dateController()->today());
    test.root->setAPIController(tasks);
    root = std::make_shared<RootViewController>(test.root->createRootViewModel(), test.root);
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    RunLoop::main().runUntilIdle();
  }
  ~HomeScreen() {
    window->setRootViewController(nullptr);
    RunLoop::main().runUntilIdle();
    RunLoop::main().reset();
  }

  void show() {
    model = test.root->createHomeViewModel();
    root->viewModel()->rootState = {RootState::ShowingHome{model}};
    settle();
  }
  static void settle() { RunLoop::main().runUntilIdle(); }

  HomeViewController& home() {
    return dynamic_cast<HomeViewController&>(*root->childViewController());
  }

  // The day's list: the table on screen with the most rows.
  std::shared_ptr<DetailPageTableView> dayList() {
    std::shared_ptr<DetailPageTableView> best;
    for (const auto& table : UITesting::findViews<DetailPageTableView>(window)) {
      if (!table->window() || table->isHidden()) continue;
      if (!best || table->numberOfRows(0) > best->numberOfRows(0)) best = table;
    }
    return best;
  }
};

void BM_HomeFirstFrame(benchmark::State& state) {
  drawFirstFrames(
      state, [] { return std::make_unique<HomeScreen>(); },
      [](HomeScreen& screen) -> UIWindow& {
        screen.show();
        return *screen.window;
      });
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_HomeFirstFrame)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_HomeScrollByOneScreen(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  const auto list = screen.dayList();
  if (!list || list->numberOfRows(0) < kTasks / 2) return state.SkipWithError("no day on screen");
  UITableView& table = *list;
  const CGFloat page = table.bounds().height();
  // Down the list a screen at a time, then back to the top; each frame is
  // drawn after a turn of the main loop, as the window host draws it.
  auto step = [&] {
    CGFloat y = table.contentOffset().y + page;
    if (y > table.maximumContentOffset().y) y = table.minimumContentOffset().y;
    table.setContentOffset({0, y});
    HomeScreen::settle();
  };
  for (std::int64_t i = 0; i < state.range(1); ++i) {
    step();
    screen.window->layoutIfNeeded();
  }
  hostWindowFrames(state, *screen.window, step);
  setBudget(state, frameBudget(state));
  // The day's 200 tasks are some 43 screens: from the top and from screen
  // 20 every timed frame shows rows met for the first time, and those two
  // depths are to be flat. From screen 40 the list comes round to its top,
  // to rows that keep their layouts from the way down, which cost less: a
  // second visit, not a deeper one, so it has its budget but no place in
  // the depths compared.
  const auto screens = static_cast<std::int64_t>(table.maximumContentOffset().y / page) + 1;
  if (state.range(1) + static_cast<std::int64_t>(state.iterations()) <= screens) {
    setFlatOverDepths(state);
  }
}
BENCHMARK(BM_HomeScrollByOneScreen)
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({2, 20})
    ->Args({3, 20})
    ->Args({2, 40})
    ->Args({3, 40})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_HomeSteadyFrame(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  hostWindowFrames(state, *screen.window, [] { HomeScreen::settle(); });
  // A turn with nothing to show costs next to nothing.
  setBudget(state, 2);
}
BENCHMARK(BM_HomeSteadyFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_HomeRedrawnFrame(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  drawWindowFrames(state, *screen.window, [] { HomeScreen::settle(); });
  setBudget(state, frameBudget(state));
}
BENCHMARK(BM_HomeRedrawnFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_HomeLabelChangedFrame(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  // The first label on screen that shows a text, given another one and back.
  std::shared_ptr<UILabel> label;
  for (const auto& candidate : UITesting::findViews<UILabel>(screen.window)) {
    if (candidate->window() && !candidate->isHidden() && candidate->text() &&
        !candidate->text()->empty()) {
      label = candidate;
      break;
    }
  }
  if (!label) return state.SkipWithError("no label on screen");
  const std::string shown = *label->text();
  bool changed = false;
  hostWindowFrames(state, *screen.window, [&] {
    changed = !changed;
    label->setText(changed ? shown + "." : shown);
    HomeScreen::settle();
  });
  setBudget(state, frameBudget(state));
}
BENCHMARK(BM_HomeLabelChangedFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_HomeSelectorSheet(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  const auto selector = screen.test.root->selectorController();
  // The first opening in the process, apart from the timed ones (counter
  // first_ms): what the sheet makes on first use shows here alone.
  const auto firstStart = std::chrono::steady_clock::now();
  screen.model->menuActionButtonTapped();
  HomeScreen::settle();
  drawWindowFrame(*screen.window, target, scale);
  state.counters["first_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - firstStart)
          .count();
  selector->cancel();
  HomeScreen::settle();
  screen.window->layoutIfNeeded();
  for (auto _ : state) {
    screen.model->menuActionButtonTapped();
    HomeScreen::settle();
    drawWindowFrame(*screen.window, target, scale);
    state.PauseTiming();
    selector->cancel();
    HomeScreen::settle();
    screen.window->layoutIfNeeded();
    state.ResumeTiming();
  }
  cairo_surface_destroy(target);
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_HomeSelectorSheet)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TaskEditorFirstFrame(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  const auto selector = screen.test.root->selectorController();
  auto* navigation = screen.home().currentNavigationController();
  for (auto _ : state) {
    state.PauseTiming();
    screen.model->menuActionButtonTapped();
    HomeScreen::settle();
    screen.window->layoutIfNeeded();
    state.ResumeTiming();
    selector->choose(SelectorChoice{SelectorChoice::command{CreateNewCommand::task}});
    HomeScreen::settle();
    drawWindowFrame(*screen.window, target, scale);
    state.PauseTiming();
    if (!dynamic_cast<TaskEntryViewController*>(navigation->topViewController())) {
      state.SkipWithError("no task editor on screen");
      break;
    }
    screen.model->reset();
    HomeScreen::settle();
    screen.window->layoutIfNeeded();
    state.ResumeTiming();
  }
  cairo_surface_destroy(target);
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_TaskEditorFirstFrame)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWindowFrameBenchmarks(argc, argv);
}
